// Fakes for the platform seams, shared by every test: a message box that records, clocks that
// stand still until told, a library random generator that plays back a script, a regional decimal
// separator, a temporary folder that removes itself and a file size limit that stands for a full
// disk. Each fake installs itself on construction and restores the real seam when it goes.
#pragma once

#include <cstdint>
#include <ctime>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/NumberFormat.h"

namespace testing_support {

class RecordingMessageBox {
 public:
  RecordingMessageBox();
  ~RecordingMessageBox();
  RecordingMessageBox(const RecordingMessageBox&) = delete;
  RecordingMessageBox& operator=(const RecordingMessageBox&) = delete;

  const std::vector<std::string>& messages() const { return messages_; }
  void clear() { messages_.clear(); }
  // Runs while each message is "shown", after it has been recorded: what a test sees here is
  // the state the user sees in front of the box.
  void whileShown(std::function<void()> look) { whileShown_ = std::move(look); }

 private:
  std::vector<std::string> messages_;
  std::function<void()> whileShown_;
};

// Milliseconds since start and the calendar time, both moved only by the test. With an automatic
// step, each reading of the millisecond clock advances it by that many milliseconds.
class FakeClock {
 public:
  explicit FakeClock(std::uint32_t milliseconds = 0, std::time_t calendar = 1000000000);
  ~FakeClock();
  FakeClock(const FakeClock&) = delete;
  FakeClock& operator=(const FakeClock&) = delete;

  void setMilliseconds(std::uint32_t ms) { milliseconds_ = ms; }
  void advance(std::uint32_t ms) { milliseconds_ += ms; }
  void setStepPerReading(std::uint32_t ms) { step_ = ms; }
  void setCalendar(std::time_t seconds) { calendarMilliseconds_ = std::int64_t{seconds} * 1000; }
  void setCalendarMilliseconds(std::int64_t ms) { calendarMilliseconds_ = ms; }
  int millisecondReadings() const { return readings_; }

 private:
  std::uint32_t milliseconds_;
  std::uint32_t step_ = 0;
  std::int64_t calendarMilliseconds_;
  int readings_ = 0;
};

// Plays back scripted draws; once the script is used up it falls back to a fixed simple
// sequence, so a test that only cares about counting draws need not script them all.
class ScriptedRandom {
 public:
  explicit ScriptedRandom(std::vector<int> draws = {});
  ~ScriptedRandom();
  ScriptedRandom(const ScriptedRandom&) = delete;
  ScriptedRandom& operator=(const ScriptedRandom&) = delete;

  void script(std::vector<int> draws);
  int drawsTaken() const { return taken_; }
  const std::vector<unsigned>& seeds() const { return seeds_; }

 private:
  std::deque<int> script_;
  int taken_ = 0;
  unsigned fallback_ = 12345;
  std::vector<unsigned> seeds_;
};

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The folder, ending in a path separator.
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + name; }
  void write(const std::string& name, const std::string& bytes) const;
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;

 private:
  std::string path_;
};

// Makes a folder the current one for the life of a test, as the program's own folder is when a
// person runs it from there, and goes back to the previous one.
class CurrentFolder {
 public:
  explicit CurrentFolder(const std::string& folder);
  ~CurrentFolder();
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  std::string saved_;
};

// Sets the regional decimal separator for the life of a test and restores the previous one.
class RegionalSeparator {
 public:
  explicit RegionalSeparator(char separator) : saved_(platform::decimalSeparator()) {
    platform::setDecimalSeparator(separator);
  }
  ~RegionalSeparator() { platform::setDecimalSeparator(saved_); }
  RegionalSeparator(const RegionalSeparator&) = delete;
  RegionalSeparator& operator=(const RegionalSeparator&) = delete;

 private:
  char saved_;
};

// For the life of a test, no file of the process can grow beyond the given size: a write past it
// fails as on a full disk (the system's file size limit, with its signal ignored).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::uint64_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  std::uint64_t savedCurrent_ = 0;
  std::uint64_t savedMaximum_ = 0;
  void (*savedHandler_)(int) = nullptr;
};

// The most memory the process has held so far, in kilobytes. Each test case runs in a process of
// its own, so the growth across a call shows what that call held at its peak.
std::uint64_t peakMemoryKilobytes();

// Writes a file of the given size from a repeated piece, a block at a time.
void writeRepeated(const std::string& path, const std::string& piece, std::uint64_t bytes);

// Reads a whole file as bytes; empty when it cannot be opened.
std::string readFileBytes(const std::string& path);

}  // namespace testing_support
