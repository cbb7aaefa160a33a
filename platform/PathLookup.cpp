#include "platform/PathLookup.h"

#include <filesystem>
#include <system_error>

#include "platform/Characters.h"

namespace platform {

std::string findPathIgnoringCase(const std::string& folder, const std::string& relative) {
  namespace fs = std::filesystem;
  std::string base = folder;
  if (!base.empty() && base.back() != '/') base += '/';
  const std::string asWritten = base + relative;

  fs::path found = base.empty() ? fs::path(".") : fs::path(base);
  size_t start = 0;
  while (start <= relative.size()) {
    size_t end = relative.find('/', start);
    if (end == std::string::npos) end = relative.size();
    const std::string part = relative.substr(start, end - start);
    // For the last part this moves start past the end of relative, which ends the loop.
    start = end + 1;
    // Doubled, leading or trailing slashes give empty parts, which are skipped.
    if (part.empty()) continue;
    std::error_code error;
    if (fs::exists(found / part, error)) {
      found /= part;
      continue;
    }
    bool matched = false;
    for (fs::directory_iterator it(found, error), last; !error && it != last; it.increment(error)) {
      const std::string name = it->path().filename().string();
      if (sameIgnoringCase(name, part)) {
        found /= name;
        matched = true;
        break;
      }
    }
    if (!matched) return asWritten;
  }
  // With no folder the search began at ".", which is taken off again here.
  if (base.empty()) return found.lexically_relative(".").string();
  return found.string();
}

}  // namespace platform
