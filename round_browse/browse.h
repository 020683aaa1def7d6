// Browsing: the round a search found on the round screen, F1 and F2 paging through
// GOLFSTAT.DAT in primary-key order across members, F3 switching the halves of an
// eighteen-hole round, and F5, F6 and F7 handing the round to modify, delete and re-dating.
#pragma once

#include <string_view>

#include "round_browse/browse_context.h"

namespace round_browse {

inline constexpr std::string_view kNoMoreRecords = "No More Records In The Direction You Are Going!";
inline constexpr std::string_view kNoRoundsLeft = "No Golf Rounds Now Exist In The File!";

// Shows the current round (grid half 1-9, deleted flag off) and takes keys at 23/76 until
// Esc or F4 (back to a new search) or until no round is left in the file ("No Golf Rounds
// Now Exist In The File!", which sets the quit flag). Typed characters do nothing.
// REQUIRES: the current round was just read from GOLFSTAT.DAT, which is positioned after it.
void Browse(BrowseContext& context);

// F1: the round before the current one in key order. At the first round of the file "No
// More Records In The Direction You Are Going!", and the current round (or, when it was
// deleted, the one after it) is read again.
void PreviousRound(BrowseContext& context);
// F2: the round after the current one. At the last round the message, and the current round
// (or, when it was deleted, the one before it) is read again.
void NextRound(BrowseContext& context);

}  // namespace round_browse
