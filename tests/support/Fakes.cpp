/*
 * Swaps process-wide state in constructors and puts it back in destructors. The message, clock and
 * random fakes install lambdas that capture this, so calls through the seam work on the living
 * object's fields. Their destructors clear the seam instead of bringing back an earlier handler,
 * so two fakes of one kind must not overlap. The folder and file size fakes save the previous
 * state and can be nested if they end in reverse order.
 */
#include "tests/support/Fakes.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/Clock.h"
#include "platform/LibraryRandom.h"
#include "platform/MessageBox.h"

namespace testing_support {

RecordingMessageBox::RecordingMessageBox() {
  platform::setMessageHandler([this](const std::string& text) {
    messages_.push_back(text);
    if (whileShown_) whileShown_();
  });
}

RecordingMessageBox::~RecordingMessageBox() {
  platform::setMessageHandler(nullptr);
}

FakeClock::FakeClock(std::uint32_t milliseconds, std::time_t calendar)
    : milliseconds_(milliseconds), calendarMilliseconds_(std::int64_t{calendar} * 1000) {
  platform::setMillisecondClock([this] {
    ++readings_;
    // The reading is taken before the step: starting at 100 with a step of 5, calls return 100,
    // 105, 110. The unsigned counter wraps to 0 after 4294967295.
    std::uint32_t now = milliseconds_;
    milliseconds_ += step_;
    return now;
  });
  platform::setCalendarClock([this] { return calendarMilliseconds_; });
}

FakeClock::~FakeClock() {
  platform::setMillisecondClock(nullptr);
  platform::setCalendarClock(nullptr);
}

ScriptedRandom::ScriptedRandom(std::vector<int> draws) : script_(draws.begin(), draws.end()) {
  // The first function takes seeds, the second gives draws. A seed is only recorded; it changes
  // neither the script nor the fallback sequence.
  platform::setLibraryRandomSource({[this](unsigned seed) { seeds_.push_back(seed); },
                                    [this] {
                                      ++taken_;
                                      if (!script_.empty()) {
                                        int next = script_.front();
                                        script_.pop_front();
                                        return next;
                                      }
                                      // Unsigned arithmetic wraps by design here. Bits 16 to 30
                                      // form the draw, so it lies in 0 to 32767; the first one
                                      // from the starting value 12345 is 21468.
                                      fallback_ = fallback_ * 1103515245u + 12345u;
                                      return static_cast<int>((fallback_ >> 16) & 0x7FFF);
                                    }});
}

ScriptedRandom::~ScriptedRandom() {
  platform::setLibraryRandomSource({});
}

void ScriptedRandom::script(std::vector<int> draws) {
  // Replaces whatever is left of the old script; the draw count and the fallback's position carry
  // on.
  script_.assign(draws.begin(), draws.end());
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tessavon-XXXXXX").string();
  // mkdtemp writes the chosen name over the six X's in place, so pattern must be writable, end in
  // them, and get its separator only afterwards.
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern + "/";
}

TempDir::~TempDir() {
  // With an error code remove_all reports failure without throwing a filesystem error, which would
  // end the process if it left a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempDir::write(const std::string& name, const std::string& bytes) const {
  std::ofstream out(file(name), std::ios::binary);
  out << bytes;
}

std::string TempDir::read(const std::string& name) const {
  return readFileBytes(file(name));
}

bool TempDir::exists(const std::string& name) const {
  return std::filesystem::exists(file(name));
}

CurrentFolder::CurrentFolder(const std::string& folder)
    : saved_(std::filesystem::current_path().string()) {
  std::filesystem::current_path(folder);
}

CurrentFolder::~CurrentFolder() {
  std::error_code ignored;
  std::filesystem::current_path(saved_, ignored);
}

FileSizeLimit::FileSizeLimit(std::uint64_t bytes) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  savedCurrent_ = limit.rlim_cur;
  savedMaximum_ = limit.rlim_max;
  // Ignored before the limit takes effect, since the signal's default action ends the process;
  // once ignored, an oversized write returns an error.
  savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the soft one
  // again without privileges.
  limit.rlim_cur = static_cast<rlim_t>(bytes);
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("cannot limit file sizes");
}

FileSizeLimit::~FileSizeLimit() {
  rlimit limit{static_cast<rlim_t>(savedCurrent_), static_cast<rlim_t>(savedMaximum_)};
  // The limit goes back before the signal handler, so the lowered limit is never in force with the
  // signal active.
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, savedHandler_);
}

std::uint64_t peakMemoryKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux reports ru_maxrss in kilobytes already, so no conversion is needed.
  return static_cast<std::uint64_t>(usage.ru_maxrss);
}

void writeRepeated(const std::string& path, const std::string& piece, std::uint64_t bytes) {
  // The block grows to at least 1 MiB in whole pieces; piece must not be empty, or the loop would
  // not end.
  std::string block;
  while (block.size() < (1u << 20)) block += piece;
  // Append mode keeps what the file already holds, so bytes counts only what this call adds.
  std::ofstream out(path, std::ios::binary | std::ios::app);
  for (std::uint64_t left = bytes; left > 0;) {
    // The last write is cut to what remains: 2500000 bytes with a block of 1048576 take two full
    // writes and one of 402848, which may end inside a piece.
    const std::uint64_t n = left < block.size() ? left : block.size();
    out.write(block.data(), static_cast<std::streamsize>(n));
    left -= n;
  }
}

std::string readFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::string();
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace testing_support
