// The last field of a round: "Save Round?  S=Save, R=Revise", and the write of the new
// round to GOLFSTAT.DAT.
#pragma once

#include <string_view>

#include "round_entry/grid/field_sequence.h"
#include "round_entry/round_context.h"

namespace round_entry {

inline constexpr std::string_view kSaveQuestion = "Save Round?  S=Save, R=Revise";
inline constexpr std::string_view kRoundAdded = "New Round Added!";

// Asks the save question at 23/33 until the answer is S or R in either case (function keys
// are ignored, so Esc and F4 do not reach the quit prompt). S writes the round, shows "New
// Round Added!" with the clock pause and gives Next (the sequence ends); R shows the key
// legend and gives Previous (the last grid cell). A write that gives "22" (another terminal
// saved a round under the same number since the search) searches again and writes the
// round under the lowest number still free; when none of 1-9 is, "Too Many Similar Rounds
// Entered This Date!" with the enter pause sends the cursor back to the member number with
// the whole card kept. Any other write status than "00" or "02" is a fatal "GOLFSTAT FILE
// WRITE ERROR = ".
scorecard::FieldOutcome EnterSavePrompt(RoundContext& context);

}  // namespace round_entry
