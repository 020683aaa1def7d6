// The search screen of VORNGS02: the member ID and the date played (which may be blank)
// typed as criteria, and the search for the member's first round on or after that date.
#pragma once

#include <string_view>

#include "round_browse/browse_context.h"
#include "shared/round_file.h"

namespace round_browse {

inline constexpr std::string_view kSearchLegend = "F1=PREV-F   F4=QUIT";
inline constexpr std::string_view kQuitBrowse = "Quit BROWSE?  Q=Quit, R=Resume";
inline constexpr std::string_view kMemberNotFound = "Member Not Found!";
inline constexpr std::string_view kBeginSearch = "Begin Search? (Y/N):";
inline constexpr std::string_view kNoRecordsFound = "No Records Found Meeting Search Criteria!";

// A round record of spaces with |member_number| and |member_suffix|: the search criteria
// before anything is typed.
shared::RoundRecord BlankRoundRecord(std::string_view member_number,
                                     std::string_view member_suffix);

// Clears the criteria, draws the search screen with its prompt box and runs its four fields
// (member number, member suffix with the member read, date played, "Begin Search? (Y/N):").
// Returns true when a round of the member was found: it is then the context's current round
// and stored copy. Returns false, with the quit flag set, when the user quit with "Q" at
// "Quit BROWSE?  Q=Quit, R=Resume". A member read other than "00" or "23" and a failed read
// of GOLFSTAT.DAT are fatal.
bool RunSearch(BrowseContext& context);

}  // namespace round_browse
