// Modify (F5): the hole-by-hole values of the current round corrected in the scorecard
// grid, then saved with "Save Changes?  S=Save, R=Revise" or discarded with the quit prompt.
#pragma once

#include <string_view>

#include "round_browse/browse_context.h"

namespace round_browse {

inline constexpr std::string_view kModifyLegend = "F1=PREV-F   F4=QUIT   F7=TOGGLE";
inline constexpr std::string_view kQuitModify = "Quit MODIFY?  Q=Quit, R=Resume";
inline constexpr std::string_view kSaveChanges = "Save Changes?  S=Save, R=Revise";

// On a deleted round only "Record Deleted - Can Not Modify!". Otherwise runs the field
// sequence of the round type's cells (from SCORE of its first hole; key fields cannot be
// reached) and the save prompt: S rewrites the round ("Round Changed!"), R goes back to the
// last cell; Q at the quit prompt puts the stored copy back. Either way the grid half
// returns to holes 1-9 and the current round is shown again.
void ModifyRound(BrowseContext& context);

}  // namespace round_browse
