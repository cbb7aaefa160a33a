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
