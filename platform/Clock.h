// The two clocks the engine reads: milliseconds since the program started (search times and
// progress marks) and the calendar time (seeding, which must differ from one start to the next).
// Tests replace either.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>

namespace platform {

std::uint32_t millisecondsSinceStart();
// Milliseconds since 1970, and the same time in whole seconds.
std::int64_t calendarMilliseconds();
std::time_t calendarTime();

// An empty function restores the real clock. The calendar clock gives milliseconds since 1970.
void setMillisecondClock(std::function<std::uint32_t()> clock);
void setCalendarClock(std::function<std::int64_t()> clock);

}  // namespace platform
