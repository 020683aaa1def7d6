// Numeric edit patterns and leading-zero suppression.
#include "shared/edit_pattern.h"

namespace shared {

std::string Edit(long long value, std::string_view pattern) {
  int digit_count = 0;
  for (char c : pattern) {
    if (c == 'Z' || c == '9') ++digit_count;
  }
  // The value's digits, right-aligned in the pattern's digit positions; higher digits drop.
  unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                           : static_cast<unsigned long long>(value);
  std::string digits(static_cast<size_t>(digit_count), '0');
  for (int i = digit_count - 1; i >= 0; --i) {
    digits[static_cast<size_t>(i)] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  }
  std::string result;
  result.reserve(pattern.size());
  size_t next = 0;
  bool shown = false;  // a significant digit has been shown to the left
  for (char c : pattern) {
    if (c == 'Z' || c == '9') {
      const char d = digits[next++];
      if (c == '9' || d != '0') shown = true;
      result += shown ? d : ' ';
    } else if (c == ',') {
      result += shown ? ',' : ' ';
    } else {
      result += c;
    }
  }
  return result;
}

std::string LeadingZerosAsSpaces(std::string_view digits) {
  std::string result(digits);
  for (size_t i = 0; i + 1 < result.size() && result[i] == '0'; ++i) result[i] = ' ';
  return result;
}

}  // namespace shared
