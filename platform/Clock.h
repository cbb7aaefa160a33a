// The two clocks the engine reads: milliseconds since the program started (search times and
// progress marks) and the calendar time in seconds (seeding). Tests replace either.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>

namespace platform {

std::uint32_t millisecondsSinceStart();
std::time_t calendarTime();

// An empty function restores the real clock.
void setMillisecondClock(std::function<std::uint32_t()> clock);
void setCalendarClock(std::function<std::time_t()> clock);

}  // namespace platform
