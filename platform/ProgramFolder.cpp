#include "platform/ProgramFolder.h"

#include <locale.h>
#include <string.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/FileWriter.h"

namespace platform {
namespace {

const char* const kOwnLink = "/proc/self/exe";

// The system's text for an error, untranslated: the desktop's language may write it in an
// encoding other than ISO 8859-1.
std::string errorText(int error) {
  const locale_t plain = newlocale(LC_ALL_MASK, "C", locale_t{});
  if (plain == locale_t{}) return "error " + std::to_string(error);
  std::string text = strerror_l(error, plain);
  freelocale(plain);
  return text;
}

// The link's text, grown until it fits; false with errno set when the system cannot give it.
bool readOwnLink(std::string& target) {
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t length = readlink(kOwnLink, buffer.data(), buffer.size());
    if (length < 0) return false;
    if (static_cast<size_t>(length) < buffer.size()) {
      target.assign(buffer.data(), static_cast<size_t>(length));
      return true;
    }
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace

std::string findProgramFolder(std::string& reason) {
  reason.clear();
  std::string target;
  if (!readOwnLink(target)) {
    const int error = errno;
    reason = error == ENAMETOOLONG
                 ? "the path of its folder is longer than the system allows (4,096 bytes)"
                 : errorText(error);
    return "";
  }
  const std::string::size_type slash = target.rfind('/');
  if (target.empty() || target[0] != '/' || slash == std::string::npos) {
    reason = "the system gave no folder for it";
    return "";
  }
  return target.substr(0, slash + 1);
}

bool enterFolder(const std::string& folder) {
  return !folder.empty() && chdir(folder.c_str()) == 0;
}

bool isRunningProgram(const std::string& path) {
  return isSameFile(path, kOwnLink);
}

}  // namespace platform
