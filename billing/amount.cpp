// Reading and showing money amounts in cents.
#include "billing/amount.h"

#include "shared/report_frame.h"

namespace billing {
namespace {

// Expects 0..99 and always gives two digits: 7 becomes "07".
std::string TwoDigits(long long value) {
  return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
}

}  // namespace

bool ParseAmount(std::string_view text, long long* cents) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) {
    *cents = 0;
    return true;
  }
  // Trims the trailing blanks; a blank inside the amount later falls to the refusal branch.
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  long long whole = 0;
  long long fraction = 0;
  int whole_digits = 0;
  int decimals = -1;  // -1 before the point
  for (char c : text) {
    // Only the first point is taken; a second one falls through to the refusal.
    if (c == '.' && decimals < 0) {
      decimals = 0;
    } else if (c >= '0' && c <= '9' && decimals < 0) {
      ++whole_digits;
      whole = whole * 10 + (c - '0');
      // Checked after each digit, so leading zeros pass ("0999") but a fourth significant digit
      // fails.
      if (whole > 999) return false;
    } else if (c >= '0' && c <= '9' && decimals < 2) {
      fraction = fraction * 10 + (c - '0');
      ++decimals;
    } else {
      return false;
    }
  }
  // A point alone is no amount.
  if (whole_digits == 0 && decimals <= 0) return false;
  // One decimal means tenths: "12.5" reads 5, which becomes 50 cents; "12." keeps 0.
  if (decimals == 1) fraction *= 10;
  *cents = whole * 100 + fraction;
  return true;
}

std::string EditAmount(long long cents, std::string_view whole_pattern) {
  return shared::EditCount(cents / 100, whole_pattern) + "." + TwoDigits(cents % 100);
}

std::string CsvAmount(long long cents) {
  return std::to_string(cents / 100) + "." + TwoDigits(cents % 100);
}

}  // namespace billing
