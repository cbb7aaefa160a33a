// Numbers as the engine, the batch listing and the window put them into their lines:
// fixed-point floats and unsigned integers left-aligned in a minimum width, with the regional
// decimal separator, and booleans as six-character words.
#pragma once

#include <cstdint>
#include <string>

std::string floatToText3(float value);  // "%-8.3f"
std::string floatToText4(float value);  // "%-9.4f"
std::string floatToText5(float value);  // "%-10.5f"

std::string unsignedToText3(std::uint32_t value);  // "%-3u"
std::string unsignedToText5(std::uint32_t value);  // "%-5u"
std::string unsignedToText7(std::uint32_t value);  // "%-7u"

// "  true" or " false".
std::string boolToText(bool value);
