// Reads any bytes as the settings file, the way the program reads it at start-up, and writes a
// value into it.
#include "fuzz/FuzzSupport.h"
#include "platform/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  std::string path = fuzzing::writeScratchFile("tessavon.ini", fuzzing::asText(data, size));
  platform::SettingsFile settings(path);
  settings.readBool("StartUp", "FirstUse", true);
  settings.readString("Help", "HelpURL", "about:blank");
  settings.writeBool("StartUp", "FirstUse", false);
  return 0;
}
