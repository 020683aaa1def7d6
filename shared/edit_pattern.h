// Edit patterns for displayed and printed numbers: "Z" a digit shown as a blank while only
// zeros stand to its left, "9" a digit always shown, "," shown only after a shown digit.
#pragma once

#include <string>
#include <string_view>

namespace shared {

// |value| edited by |pattern|, as many characters as the pattern; digits beyond the
// pattern's are dropped from the left. Edit(1234, "ZZ,ZZ9") == " 1,234",
// Edit(0, "ZZ,ZZ9") == "     0". A negative value is edited by its magnitude.
std::string Edit(long long value, std::string_view pattern);

// A digit text with its leading zeros shown as spaces and its last character always shown:
// "0012" -> "  12", "0000" -> "   0", "05" -> " 5". Other characters are kept.
std::string LeadingZerosAsSpaces(std::string_view digits);

}  // namespace shared
