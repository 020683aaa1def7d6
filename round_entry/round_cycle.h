// One round of the round cycle: the new round record prepared, the screen drawn, and the
// field sequence of header fields, grid cells and save prompt run to its end.
#pragma once

#include <string_view>

#include "round_entry/round_context.h"
#include "shared/round_file.h"

namespace round_entry {

inline constexpr std::string_view kQuitQuestion = "Quit ADD?  Q=Quit, R=Resume";
inline constexpr int kQuitAnswerCol = 31;

// The new round record: member number "0000", suffix "1", tee area "2", |round_type|, the
// accounting date |working_date| (MMDDYYYY) as YYYYMMDD, zero scores and putts, blank flags.
shared::RoundRecord NewRoundRecord(std::string_view working_date, char round_type);

// Runs one round in |context| from a fresh record and screen. Returns true when the user
// quit at the quit prompt (nothing saved), false when the round was saved.
bool RunRound(RoundContext& context);

}  // namespace round_entry
