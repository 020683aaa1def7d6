// The round screen of VORNGS02: the round header (round type, member, date played, round
// number, tee area) and the current round shown with its member, course and grid half.
#pragma once

#include <string>
#include <string_view>

#include "round_browse/browse_context.h"

namespace round_browse {

inline constexpr std::string_view kBrowseLegend =
    "F1=PREV-R  F2=NEXT-R  F3=SCREEN  F4=QUIT  F5=MODIFY  F6=DELETE  F7=DATE";
inline constexpr std::string_view kRecordDeleted = "Record Deleted - Can Not Modify!";

// "[FRONT-9]", "[BACK-9] ", "[18-HOLE]" for '1', '2', '3'; 9 spaces otherwise.
std::string_view RoundTypeLabel(char round_type);

// The round header from the context's round and member records: labels plain, values
// emphasised; a date played that is not all digits shows as 10 spaces, a member status
// other than "A" or "I" as 3 spaces. The search screen shows it for its blank records.
void ShowRoundHeader(BrowseContext& context);

// Shows the current round: reads its member and its tee area's course record (any status
// but "00" is a fatal "MEMBER FILE READ ERROR = " or "COURSE FILE READ ERROR = "),
// prepares the grid values (the fairway applicability pass changes the round in memory),
// shows the header and the browse key legend, and draws the grid half in hole-number mode:
// holes 1-9 for a front-nine round and for an eighteen-hole round whose grid half is 1-9,
// holes 10-18 otherwise.
void ShowCurrentRound(BrowseContext& context);

// On a deleted round: "Record Deleted - Can Not Modify!" with the enter pause and the
// browse key legend again, and true. False (nothing shown) otherwise.
bool RefuseIfDeleted(BrowseContext& context);

}  // namespace round_browse
