#include "platform/Characters.h"

namespace platform {

bool sameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lowerLatin(a[i]) != lowerLatin(b[i])) return false;
  return true;
}

bool endsWithIgnoringCase(const std::string& text, const std::string& ending) {
  return text.size() >= ending.size() &&
         sameIgnoringCase(text.substr(text.size() - ending.size()), ending);
}

std::string_view trimmed(std::string_view text, bool (*isBlank)(char)) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

}  // namespace platform
