// The program's logo, a JPEG picture of our own (a field of tiles under a "T" and a ring),
// compiled into the program so that the About box needs no file beside it.
#pragma once

#include <cstddef>

extern const unsigned char kLogoJpeg[];
extern const std::size_t kLogoJpegSize;
