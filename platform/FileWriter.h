// Writing files without losing what was there. A target that exists must be a regular file: a
// pipe or a device would block the program for good or swallow the text. A file replaced whole is
// first written beside the old one, which stays untouched unless the new text was written and
// closed in full, and never when the user may not write the file itself.
#pragma once

#include <fstream>
#include <string>

namespace platform {

// True when path may be written as a file: it is faithful (see TextFile.h) and names nothing, or
// a regular file (through symbolic links).
bool isWritableTarget(const std::string& path);

// Opens path for writing, creating or emptying it, with the given extra mode flags; false, with
// the stream closed, for a target that isWritableTarget refuses or that cannot be opened.
bool openForWriting(std::ofstream& out, const std::string& path,
                    std::ios::openmode mode = std::ios::binary);

// True when path names an existing file (through symbolic links) that the user the program runs
// as may not write. The file's own permission is how a user protects it; replacing a file renames
// a new one over it, which asks only the folder, so every replacement asks this first.
bool isWriteProtected(const std::string& path);

// True when both paths name one existing file, however each is written (links, "..", another
// current folder at the time the name was taken).
bool isSameFile(const std::string& a, const std::string& b);

// True when opening path for writing would write the file that target names: both reach one
// existing file, or neither reaches a file yet and both land on the same name in the same folder,
// where the name a link that leads nowhere points to is where it lands (a write creates that file).
bool wouldWrite(const std::string& path, const std::string& target);

// The path as an absolute name, so that it keeps naming the same file after the current folder
// changes; the path unchanged when that cannot be made.
std::string absolutePath(const std::string& path);

// Replaces the file at path, or creates it, with bytes: they go to a new file in the same folder,
// which is renamed over path once all of them were written and the file closed; the file keeps
// its mode. On failure path is as it was and no new file is left behind; the result tells whether
// the new file could not be made at all (a refused target, a write-protected file, a missing
// folder) or failed while it was written.
enum class Replacement { done, notCreated, notWritten };
Replacement replaceFile(const std::string& path, const std::string& bytes);

}  // namespace platform
