// The four fields of the round header: member number, member suffix (with the member
// look-up), date played and tee area (with the round number assignment that opens the
// scorecard grid). Each is a field handler of the round's field sequence.
#pragma once

#include <string_view>

#include "round_entry/grid/field_sequence.h"
#include "round_entry/round_context.h"

namespace round_entry {

inline constexpr std::string_view kMemberNotActive = "Member Not Active!";
inline constexpr std::string_view kMemberNotFound = "Member Not Found!";
inline constexpr std::string_view kTeeAreaMessage = "1=Front, 2=Middle, 3=Back";
inline constexpr std::string_view kTooManyRounds = "Too Many Similar Rounds Entered This Date!";

// Field 1 at 7/20: four digits; 0000 is refused silently (the cursor stays).
scorecard::FieldOutcome EnterMemberNumber(RoundContext& context);

// Field 2 at 7/27: a 0 becomes 1 and the cursor stays; otherwise MEMBER.DAT is read with
// the member ID. An active member's name is shown and the cursor moves on; an inactive
// member's name is shown with "Member Not Active!", a missing member blanks the name with
// "Member Not Found!", both sending the cursor back to field 1. Another read status is a
// fatal "MEMBER FILE READ ERROR = ".
scorecard::FieldOutcome EnterMemberSuffix(RoundContext& context);

// Field 3 at 9/22: 8 characters MMDDYYYY into the date entry buffer (presented with what it
// holds); a valid date goes into the record as YYYYMMDD, an invalid one gets the date
// message and the cursor stays. The buffer is then shown as MM/DD/YYYY.
scorecard::FieldOutcome EnterDatePlayed(RoundContext& context);

// Field 4 at 9/64: 1-3 takes the tee area, assigns the round number (or answers "Too Many
// Similar Rounds Entered This Date!" and sends the cursor to field 1), reads the tee area's
// course record, prepares and draws the grid and ends the header phase; any other digit
// sets the tee area to 2 with "1=Front, 2=Middle, 3=Back". A failed read of GOLFSTAT.DAT or
// COURSE.DAT is fatal.
scorecard::FieldOutcome EnterTeeArea(RoundContext& context);

}  // namespace round_entry
