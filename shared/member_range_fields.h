// The member range of a report's criteria screen: the start and stop member ID, each entered
// as a member number and a member suffix, with the checks that neither part is zero and
// that the range does not run backwards.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal.h"
#include "shared/period_fields.h"
#include "shared/report_walk.h"
#include "shared/screen_texts.h"

namespace shared {

inline constexpr std::string_view kMustNotBeZero = "MUST NOT BE ZERO";
inline constexpr std::string_view kStartAfterStop =
    "Start Member Must Not Be Greater Than Stop Member!";

// The texts of the round criteria screens (the detail report and the statistics reports)
// around their fields: the member range on lines 10-11, the play period on 13-14, the tee
// areas to include on 16-17, the prompt on 20; and the round types to include on line 18.
inline constexpr ScreenText kRoundCriteriaTexts[] = {
    {10, 10, "MEMBER RANGE:"},
    {11, 15, "START MEMBER"},
    {11, 33, "-"},
    {11, 40, "STOP MEMBER"},
    {11, 57, "-"},
    {13, 10, "PLAY PERIOD:"},
    {14, 15, "BEGIN DATE"},
    {14, 40, "END DATE"},
    {16, 10, "INCLUDE (Y/N):"},
    {17, 15, "TEE AREAS  :"},
    {17, 30, "FRONT"},
    {17, 45, "MIDDLE"},
    {17, 60, "BACK"},
    {20, 20, "[Please Enter Selection Criteria At Cursor]"},
};
inline constexpr ScreenText kRoundTypeTexts[] = {
    {18, 15, "TYPE ROUNDS:"},
    {18, 30, "FRONT-9"},
    {18, 45, "BACK-9"},
    {18, 60, "18-HOLE"},
};

// Where the four parts stand on the criteria screen (one line).
struct MemberRangePlace {
  int line;
  int start_number_col;
  int start_suffix_col;
  int stop_number_col;
  int stop_suffix_col;
};

// The four parts the fields enter: member numbers of 4 digits, suffixes of 1.
struct MemberRangeValues {
  std::string* start_number;
  std::string* start_suffix;
  std::string* stop_number;
  std::string* stop_suffix;
};

// The four parts as fields |first| to |first| + 3 of a criteria walk whose key legend is
// |legend|. A member number is offered with its leading zeros blank and taken right-aligned;
// a suffix takes one digit. On Enter a number of 0000 or a suffix of 0 shows "MUST NOT BE
// ZERO" with the enter pause and the legend, and the same field is entered again; once the
// stop suffix is in, a start member ID above the stop member ID shows "Start Member Must
// Not Be Greater Than Stop Member!" with the pause and the legend, and the walk goes back
// to the start member number. With |open_ends| a member number may be left blank (0000,
// shown as four blanks): a blank start member is the lowest member ID, a blank stop member
// the highest, and a blank number's suffix may be 0. The terminal and the values must
// outlive the fields.
std::vector<CriteriaField> MemberRangeFields(platform::Terminal& terminal, std::string_view legend,
                                             const MemberRangePlace& place, int first,
                                             const MemberRangeValues& values,
                                             bool open_ends = false);

// The member IDs of a range whose blank member numbers (0000) stand for the lowest ("00000")
// and the highest ("99999") member ID.
std::string OpenStartId(const std::string& number, const std::string& suffix);
std::string OpenStopId(const std::string& number, const std::string& suffix);

// The member range as fields 1-4 and the period (PeriodFields) as fields 5 and 6: the
// criteria the reports over members and a period start with (|open_ends| as above).
std::vector<CriteriaField> RangeAndPeriodFields(platform::Terminal& terminal,
                                                std::string_view legend,
                                                const MemberRangePlace& range_place,
                                                const MemberRangeValues& values,
                                                const PeriodPlace& period_place, std::string* begin,
                                                std::string* end, bool open_ends = false);

// The four parts as the criteria screen shows them, emphasised: the numbers with their
// leading zeros blank (with |open_ends| a blank number all blank), the suffixes as they are.
void ShowMemberRange(platform::Terminal& terminal, const MemberRangePlace& place,
                     const MemberRangeValues& values, bool open_ends = false);

}  // namespace shared
