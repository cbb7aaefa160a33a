// Decoding a JPEG picture held in memory into RGB pixels, with libjpeg. A picture that cannot be
// decoded gives false and no pixels; the decoder's errors never end the program or print.
#pragma once

#include <cstddef>
#include <vector>

struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;  // rows top to bottom, three bytes a pixel
};

// Pictures larger than this on either side are refused rather than decoded.
constexpr int kMaxPictureSide = 8192;

bool decodeJpeg(const unsigned char* data, std::size_t size, DecodedPicture& picture);
