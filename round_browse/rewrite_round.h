// The rewrite of the current round to GOLFSTAT.DAT, shared by the save of a modify and by a
// new accounting date.
#pragma once

#include <string_view>

#include "round_browse/browse_context.h"

namespace round_browse {

inline constexpr std::string_view kRoundChanged = "Round Changed!";

// The current round becomes the stored copy and is rewritten; then "Round Changed!" with
// the clock pause (which commits it first). A rewrite status other than "00" or "02" is a
// fatal "GOLFSTAT FILE REWRITE ERROR = ".
void RewriteRound(BrowseContext& context);

}  // namespace round_browse
