// Replacing a set of files by new versions written beside them, as one step as far as the file
// system allows: every target is checked before the first one is touched, and when a
// replacement still fails, the targets already replaced get their old contents back. A process
// killed in the middle can still leave a mixed set; the old versions then stand beside the
// targets under their backup names until the next replacement of the set.
#pragma once

#include <functional>
#include <string>
#include <system_error>
#include <vector>

namespace platform {

struct FileReplacement {
  std::string written;  // the new version, complete and closed, in the target's folder
  std::string target;   // replaced by it; need not exist yet
};

// The step that moves one file over another; the file system's rename unless a test gives
// another.
using RenameStep = std::function<std::error_code(const std::string& from, const std::string& to)>;

// The name the old version of a target is kept under while its set is replaced.
std::string backupName(const std::string& target);

// True when every target holds its new version. False, with the reason in *error (naming the
// file), when a target is something other than a regular file (a folder, say), is a file the user
// may not write (see isWriteProtected: a rename would replace it all the same), its old version
// cannot be kept, or a replacement fails: the targets are then as they were. The written files
// are gone either way.
bool replaceFileSet(const std::vector<FileReplacement>& set, std::string* error,
                    const RenameStep& rename = {});

}  // namespace platform
