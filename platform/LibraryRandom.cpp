/*
 * Sends seeding and drawing through one process-wide pair of replaceable functions. Each falls
 * back on its own, so a source with only draw set still seeds std::srand.
 */
#include "platform/LibraryRandom.h"

#include <cstdlib>
#include <utility>

namespace platform {
namespace {

LibraryRandomSource& source() {
  static LibraryRandomSource current;
  return current;
}

}  // namespace

void seedLibraryRandom(unsigned seed) {
  if (source().seed) {
    source().seed(seed);
    return;
  }
  std::srand(seed);
}

int libraryRandom() {
  if (source().draw) return source().draw();
  return std::rand();
}

void setLibraryRandomSource(LibraryRandomSource next) { source() = std::move(next); }

}  // namespace platform
