/*
 * Each clock asks its replacement function first and reads the system only when none is set. The
 * replacements live in function-local statics, created on first use, so they exist whenever a
 * setter runs.
 */
#include "platform/Clock.h"

#include <chrono>
#include <utility>

namespace platform {
namespace {

// A steady clock, so changes to the system time do not move the count.
const std::chrono::steady_clock::time_point programStart = std::chrono::steady_clock::now();

std::function<std::uint32_t()>& millisecondOverride() {
  static std::function<std::uint32_t()> clock;
  return clock;
}

std::function<std::time_t()>& calendarOverride() {
  static std::function<std::time_t()> clock;
  return clock;
}

}  // namespace

std::uint32_t millisecondsSinceStart() {
  if (millisecondOverride()) return millisecondOverride()();
  auto elapsed = std::chrono::steady_clock::now() - programStart;
  // The 32-bit count wraps to zero after about 49.7 days.
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

std::time_t calendarTime() {
  if (calendarOverride()) return calendarOverride()();
  return std::time(nullptr);
}

void setMillisecondClock(std::function<std::uint32_t()> clock) {
  millisecondOverride() = std::move(clock);
}

void setCalendarClock(std::function<std::time_t()> clock) { calendarOverride() = std::move(clock); }

}  // namespace platform
