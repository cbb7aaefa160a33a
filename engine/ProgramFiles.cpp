/*
 * Compares the path with the running program, then with each kept name appended to the folder,
 * stopping at the first match.
 */
#include "engine/ProgramFiles.h"

#include "engine/DataFiles.h"
#include "platform/FileWriter.h"
#include "platform/ProgramFolder.h"

bool isProgramFile(const std::string& folder, const std::string& path) {
  if (platform::isRunningProgram(path)) return true;
  for (const char* name : {platform::kSettingsFileName, platform::kManualFileName})
    if (platform::wouldWrite(path, folder + name)) return true;
  // Every language's files are tried, whichever language is loaded.
  for (const dataFiles::LanguageFiles& files : dataFiles::kLanguages)
    for (const char* name : {files.lexicon, files.bigrams, files.positional})
      if (platform::wouldWrite(path, folder + name)) return true;
  return false;
}
