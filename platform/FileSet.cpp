#include "platform/FileSet.h"

#include <filesystem>

#include "platform/FileWriter.h"
#include "platform/TextFile.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

void removeQuietly(const std::string& path) {
  std::error_code ignored;
  fs::remove(path, ignored);
}

void removeWritten(const std::vector<FileReplacement>& set, size_t from) {
  for (size_t i = from; i < set.size(); ++i) removeQuietly(set[i].written);
}

void setError(std::string* error, const std::string& text) {
  if (error != nullptr) *error = text;
}

// A hard link where the file system has them, else a copy: the old version stays as it is.
std::error_code keepOldVersion(const std::string& target, const std::string& backup) {
  std::error_code code;
  fs::remove(backup, code);  // a backup left by a replacement that was killed
  if (code) return code;
  fs::create_hard_link(target, backup, code);
  if (!code) return code;
  code.clear();
  fs::copy_file(target, backup, fs::copy_options::overwrite_existing, code);
  return code;
}

}  // namespace

std::string backupName(const std::string& target) {
  return target + ".previous";
}

bool replaceFileSet(const std::vector<FileReplacement>& set, std::string* error,
                    const RenameStep& rename) {
  const RenameStep move = rename ? rename : [](const std::string& from, const std::string& to) {
    std::error_code code;
    fs::rename(from, to, code);
    return code;
  };

  // Every target is either absent or a regular file the user may write before the first one is
  // replaced.
  std::vector<bool> hadOld(set.size(), false);
  for (size_t i = 0; i < set.size(); ++i) {
    std::error_code code;
    const PathKind kind = pathKind(set[i].target, &code);
    if (kind == PathKind::unknown) {
      setError(error, set[i].target + ": cannot be examined (" + code.message() + ")");
      removeWritten(set, 0);
      return false;
    }
    if (kind == PathKind::other) {
      setError(error, set[i].target + ": is in the way, not a regular file");
      removeWritten(set, 0);
      return false;
    }
    if (kind == PathKind::regularFile && isWriteProtected(set[i].target)) {
      setError(error, set[i].target + ": is write-protected");
      removeWritten(set, 0);
      return false;
    }
    hadOld[i] = kind == PathKind::regularFile;
    // A backup left by a replacement that was killed goes now.
    if (!hadOld[i]) removeQuietly(backupName(set[i].target));
  }

  auto removeBackups = [&](size_t count) {
    for (size_t i = 0; i < count; ++i)
      if (hadOld[i]) removeQuietly(backupName(set[i].target));
  };
  for (size_t i = 0; i < set.size(); ++i) {
    if (!hadOld[i]) continue;
    if (std::error_code code = keepOldVersion(set[i].target, backupName(set[i].target))) {
      setError(error, backupName(set[i].target) + ": cannot be written (" + code.message() + ")");
      removeBackups(i);
      removeWritten(set, 0);
      return false;
    }
  }

  for (size_t i = 0; i < set.size(); ++i) {
    const std::error_code code = move(set[i].written, set[i].target);
    if (!code) continue;
    std::string reason = set[i].target + ": cannot be replaced (" + code.message() + ")";
    // Undo the replacements already made, last first.
    for (size_t j = i; j-- > 0;) {
      std::error_code undo;
      if (hadOld[j]) {
        fs::rename(backupName(set[j].target), set[j].target, undo);
        if (undo) {
          reason += "; " + set[j].target +
                    " could not be given back its old version, which is in " +
                    backupName(set[j].target);
        }
      } else {
        fs::remove(set[j].target, undo);
      }
    }
    // The targets not reached are untouched: their backups go.
    for (size_t j = i; j < set.size(); ++j)
      if (hadOld[j]) removeQuietly(backupName(set[j].target));
    removeWritten(set, i);
    setError(error, reason);
    return false;
  }
  removeBackups(set.size());
  return true;
}

}  // namespace platform
