/*
 * Numbers go through one printf-style pattern each, whose width is a minimum: a longer value
 * widens the text instead of being cut.
 */
#include "engine/NumberText.h"

#include "platform/NumberFormat.h"

std::string floatToText3(float value) {
  // With a point as separator, 3.14159 gives "3.142" and three trailing blanks.
  return platform::formatRegional("%-8.3f", value);
}
std::string floatToText4(float value) {
  return platform::formatRegional("%-9.4f", value);
}
std::string floatToText5(float value) {
  return platform::formatRegional("%-10.5f", value);
}

// Whole numbers carry no separator, so the point-based formatter serves them as they are.
std::string unsignedToText3(std::uint32_t value) {
  return platform::formatWithPoint("%-3u", static_cast<unsigned>(value));
}
std::string unsignedToText5(std::uint32_t value) {
  return platform::formatWithPoint("%-5u", static_cast<unsigned>(value));
}
std::string unsignedToText7(std::uint32_t value) {
  return platform::formatWithPoint("%-7u", static_cast<unsigned>(value));
}

std::string boolToText(bool value) {
  // Padded in front, unlike the numbers, so both words end in the same column.
  return value ? "  true" : " false";
}
