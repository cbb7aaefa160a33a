// The folder the running program was started from, where it keeps its data files, settings and
// manual, found from the executable's own link in /proc as the file system's bytes, so that any
// folder name works; entering a folder by those bytes; and telling the program's own file.
#pragma once

#include <string>

namespace platform {

// The settings file and the manual, kept in the program's folder beside the program.
inline constexpr char kSettingsFileName[] = "tessavon.ini";
inline constexpr char kManualFileName[] = "manual.html";

// The folder of the running executable with a trailing "/", as the file system's bytes (never
// decoded). Empty when it cannot be found, with the reason in `reason` (ISO 8859-1 text for the
// user, without a final full stop); there is no fallback to "/" or to the working folder, which
// would have the program read and write its files in a place that is not its own.
std::string findProgramFolder(std::string& reason);

// Makes folder (the file system's bytes) the working folder; false when it cannot be entered.
bool enterFolder(const std::string& folder);

// True when path names the running program's own file, however it is written (links, hard
// links, "..").
bool isRunningProgram(const std::string& path);

}  // namespace platform
