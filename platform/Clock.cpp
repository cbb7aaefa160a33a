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

std::function<std::int64_t()>& calendarOverride() {
  static std::function<std::int64_t()> clock;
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

std::int64_t calendarMilliseconds() {
  if (calendarOverride()) return calendarOverride()();
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::time_t calendarTime() {
  const std::int64_t milliseconds = calendarMilliseconds();
  // Whole seconds, rounded down also before 1970.
  return static_cast<std::time_t>(milliseconds / 1000 - (milliseconds % 1000 < 0 ? 1 : 0));
}

void setMillisecondClock(std::function<std::uint32_t()> clock) {
  millisecondOverride() = std::move(clock);
}

void setCalendarClock(std::function<std::int64_t()> clock) {
  calendarOverride() = std::move(clock);
}

}  // namespace platform
