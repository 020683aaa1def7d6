// Money amounts of the billing: fees and totals in whole cents (never floating point), read
// from what the user types and shown with an edit pattern.
#pragma once

#include <string>
#include <string_view>

namespace billing {

// The highest fee: 999.99.
inline constexpr long long kMaxFeeCents = 99999;

// Reads a fee typed as digits with an optional decimal point and at most two decimals
// ("12", "12.5", "12.50", ".75"); blanks around it are ignored and a blank entry is 0.00.
// True with |*cents| set for 0.00 to 999.99; false for anything else (a sign, a comma, a
// second point, a third decimal, more than 999.99).
bool ParseAmount(std::string_view text, long long* cents);

// |cents| with the whole part edited by |whole_pattern| ("ZZ9", "Z,ZZZ,ZZ9"), a point and two
// decimals: EditAmount(1250, "ZZ9") == " 12.50". A whole part with more digits than the
// pattern holds is shown whole with its commas, running on to the right.
std::string EditAmount(long long cents, std::string_view whole_pattern);

// |cents| with two decimals and no separators, for CSV: "1234.50", "0.00".
std::string CsvAmount(long long cents);

}  // namespace billing
