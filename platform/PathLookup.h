// Finding a file below a folder when the letter case of its path is not known, as on a CD-ROM
// mounted by a system that shows its names in another case.
#pragma once

#include <string>

namespace platform {

// folder (with or without a trailing "/") joined with relative ("english/efl/EFL.CD"), each part
// of relative matched without regard to letter case; an exact match is preferred. When a part
// cannot be found, the joined path as written, which then fails to open.
std::string findPathIgnoringCase(const std::string& folder, const std::string& relative);

}  // namespace platform
