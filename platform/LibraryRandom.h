// The standard library's pseudo-random generator as the engine uses it: seeded with the calendar
// time, each draw a non-negative integer. Tests replace it with scripted draws.
#pragma once

#include <functional>

namespace platform {

void seedLibraryRandom(unsigned seed);
int libraryRandom();

struct LibraryRandomSource {
  std::function<void(unsigned)> seed;
  std::function<int()> draw;
};

// A source with empty functions restores std::srand / std::rand.
void setLibraryRandomSource(LibraryRandomSource source);

}  // namespace platform
