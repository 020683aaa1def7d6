// Delete (F6): the current round removed from GOLFSTAT.DAT after "Delete This Record?
// (Y/N): "; the round stays on the screen with the deleted flag on.
#pragma once

#include <string_view>

#include "round_browse/browse_context.h"

namespace round_browse {

inline constexpr std::string_view kDeleteQuestion = "Delete This Record? (Y/N): ";
inline constexpr std::string_view kRecordDeletedMessage = "Record Deleted!";
inline constexpr std::string_view kNoDelete = "No Delete";
inline constexpr std::string_view kCouldNotDelete = "Could Not Delete!";

// Asks at 23/30 until Y or N. Y deletes the current round by its primary key: "00" turns
// the deleted flag on and shows "Record Deleted!" with the clock pause (which commits the
// delete first); any other status shows "Could Not Delete!" with the enter pause and changes
// nothing. N shows "No Delete" with the clock pause. Then the browse key legend again.
void DeleteRound(BrowseContext& context);

}  // namespace round_browse
