#include "platform/FileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/TextFile.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A name beside the target that nothing holds yet, created exclusively ("x": the open fails on
// any name that exists, a link included, without following it) so that no file of the user's and
// no link is ever written through.
std::FILE* createBeside(const std::string& target, std::string& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = target + ".saving" + (attempt == 0 ? std::string() : std::to_string(attempt));
    if (std::FILE* file = std::fopen(name.c_str(), "wbx")) return file;
  }
  return nullptr;
}

// Where a name lands when it is opened: its links followed, a link that leads nowhere to the
// name it points to. Empty for a loop of links (the system gives up after as many) or a link
// that cannot be read.
fs::path landingPlace(const std::string& name) {
  constexpr int kMaxLinks = 40;
  fs::path place = name;
  std::error_code error;
  for (int link = 0; link <= kMaxLinks; ++link) {
    if (!fs::is_symlink(fs::symlink_status(place, error))) return place;
    const fs::path next = fs::read_symlink(place, error);
    if (error) return {};
    place = next.is_absolute() ? next : place.parent_path() / next;
  }
  return {};
}

bool reachesNothing(const fs::path& place) {
  std::error_code error;
  return fs::status(place, error).type() == fs::file_type::not_found;
}

fs::path folderOf(const fs::path& place) {
  return place.has_parent_path() ? place.parent_path() : fs::path(".");
}

}  // namespace

bool isWritableTarget(const std::string& path) {
  if (!isFaithfulPath(path) || path.empty()) return false;
  const PathKind kind = pathKind(path);
  return kind == PathKind::none || kind == PathKind::regularFile;
}

bool openForWriting(std::ofstream& out, const std::string& path, std::ios::openmode mode) {
  if (out.is_open()) out.close();
  if (!isWritableTarget(path)) return false;
  out.open(path, mode | std::ios::out | std::ios::trunc);
  return out.is_open();
}

bool isWriteProtected(const std::string& path) {
  if (!isFaithfulPath(path) || path.empty()) return false;
  // The effective user, as the open of the file would be judged. A name that reaches nothing is
  // not protected: creating it is the folder's question.
  if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0) return false;
  return errno != ENOENT && errno != ENOTDIR;
}

bool isSameFile(const std::string& a, const std::string& b) {
  if (!isFaithfulPath(a) || !isFaithfulPath(b)) return false;
  std::error_code error;
  const bool same = fs::equivalent(a, b, error);
  return !error && same;
}

bool wouldWrite(const std::string& path, const std::string& target) {
  if (path.empty() || target.empty()) return false;
  if (isSameFile(path, target)) return true;
  if (!isFaithfulPath(path) || !isFaithfulPath(target)) return false;
  const fs::path written = landingPlace(path);
  const fs::path named = landingPlace(target);
  if (written.empty() || named.empty() || !reachesNothing(written) || !reachesNothing(named))
    return false;
  return !written.filename().empty() && written.filename() == named.filename() &&
         isSameFile(folderOf(written).string(), folderOf(named).string());
}

std::string absolutePath(const std::string& path) {
  if (!isFaithfulPath(path)) return path;
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error);
  return error ? path : absolute.string();
}

Replacement replaceFile(const std::string& path, const std::string& bytes) {
  if (!isWritableTarget(path) || isWriteProtected(path)) return Replacement::notCreated;
  std::error_code error;
  // Through a link the file it points to is replaced, and the link stays.
  std::string target = path;
  if (fs::is_symlink(fs::symlink_status(path, error))) {
    const fs::path resolved = fs::weakly_canonical(path, error);
    if (error) return Replacement::notCreated;
    target = resolved.string();
  }
  std::string temporary;
  std::FILE* file = createBeside(target, temporary);
  if (file == nullptr) return Replacement::notCreated;
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  written = std::fflush(file) == 0 && written;
  written = std::fclose(file) == 0 && written;
  if (written) {
    const fs::file_status old = fs::status(target, error);
    if (!error && fs::is_regular_file(old)) fs::permissions(temporary, old.permissions(), error);
    fs::rename(temporary, target, error);
    written = !error;
  }
  if (written) return Replacement::done;
  fs::remove(temporary, error);
  return Replacement::notWritten;
}

}  // namespace platform
