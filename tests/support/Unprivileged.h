// Running a piece of a test as an ordinary user, so that file permissions hold for it as they do
// for the program's users; a test run as root would pass every permission check. The piece runs
// in a child process, which reports only what it returns: a failed gtest assertion there would
// never reach the test.
#pragma once

#include <functional>
#include <string>

namespace testing_support {

// The user and group the piece runs as when the tests run as root (nobody, nogroup).
constexpr unsigned kUnprivilegedId = 65534;

struct UnprivilegedRun {
  bool ran = false;     // false when the process could not become that user: report says why
  bool result = false;  // what the body returned
  std::string report;   // what the body wrote into its report, for the test's failure message
};

// Runs body as kUnprivilegedId in a child process when this process is root, else here, as the
// user the tests run as. A child that dies or throws counts as a body that returned false.
UnprivilegedRun runAsUnprivilegedUser(const std::function<bool(std::string& report)>& body);

// Gives the folder and everything in it (links themselves, not what they point to) to the user
// runAsUnprivilegedUser runs as, so that the body works in it as in a folder of its own; does
// nothing when this process is not root. False, with the reason in *error, when a chown fails.
bool giveToUnprivilegedUser(const std::string& folder, std::string* error);

}  // namespace testing_support
