// The two control files: COLOR.CTL (the colour set, one of five) and DATE.CTL (the working
// date in entry form MMDDYYYY), read once at start and written through atomic replacement.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/file_status.h"
#include "platform/text_file.h"

namespace shared {

inline constexpr std::string_view kColourControlFile = "COLOR.CTL";
inline constexpr std::string_view kDateControlFile = "DATE.CTL";

// One colour set of the colour table: PC palette numbers (0 black ... 7 white).
struct ColourSet {
  int number;  // 1-5
  int foreground;
  int background;
  // The colour record, e.g. "701": foreground digit, background digit, set number.
  std::string record() const;
  bool operator==(const ColourSet&) const = default;
};

// The colour table; set 1 ("701", white on black) is the default.
inline constexpr std::array<ColourSet, 5> kColourSets{
    {{1, 7, 0}, {2, 7, 1}, {3, 7, 2}, {4, 7, 3}, {5, 7, 7}}};
inline constexpr const ColourSet& kDefaultColours = kColourSets[0];

// The colour set whose record is |record|, or the default set for anything else.
const ColourSet& ColourSetFromRecord(std::string_view record);

// Reads COLOR.CTL. Never fails: a missing, empty or unreadable file, or a first line other
// than exactly one of the five colour records, gives colour set 1. Shows nothing, writes nothing.
ColourSet ReadColours(platform::TextFiles& files);

// Replaces COLOR.CTL with the record of |colours|. "00" or the failure status.
platform::FileStatus WriteColours(platform::TextFiles& files, const ColourSet& colours);

// Reads DATE.CTL into |*date| (8 characters, MMDDYYYY). "00" on success; the read's status
// on failure ("35" missing, "10" empty, "30" unreadable); "39" when the line is not exactly
// 8 characters forming a valid date (a damaged file). |*date| is set only on "00".
platform::FileStatus ReadWorkingDateFile(platform::TextFiles& files, std::string* date);

// Replaces DATE.CTL with the 8 characters of |date| (entry form). "00" or the failure status.
// The replacement is atomic, so after a failure the earlier DATE.CTL (if any) is still there:
// reading it back then gives the earlier date, not a read error, and the caller has to act
// on the failure status itself.
platform::FileStatus WriteWorkingDateFile(platform::TextFiles& files, std::string_view date);

}  // namespace shared
