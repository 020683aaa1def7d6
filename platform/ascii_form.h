// The ASCII form of a typed character: records hold ASCII only, so a letter typed with an
// accent or from another alphabet of Latin script is kept as the ASCII letters it stands
// for (ü as u, É as E, ß as ss, Œ as OE) instead of being dropped.
#pragma once

#include <optional>
#include <string_view>

namespace platform {

// |ch| itself for printable ASCII (blank to '~'); its transliteration for the Latin-1 and
// Latin Extended-A letters, the no-break space and the typographic quotes and dashes;
// nothing for every other character (control characters included).
std::optional<std::string_view> AsciiForm(char32_t ch);

}  // namespace platform
