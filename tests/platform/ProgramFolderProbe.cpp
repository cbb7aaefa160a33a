// A program that says where it finds its own folder, for ProgramFolderTest: "folder:" and the
// folder's bytes, or "not found:" and the reason, then a newline; exit status 0 or 1.
#include <iostream>
#include <string>

#include "platform/ProgramFolder.h"

int main() {
  std::string reason;
  const std::string folder = platform::findProgramFolder(reason);
  if (folder.empty()) {
    std::cout << "not found:" << reason << "\n";
    return 1;
  }
  std::cout << "folder:" << folder << "\n";
  return 0;
}
