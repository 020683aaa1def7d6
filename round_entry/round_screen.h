// The screen of a round: the frame with the course banner, the round type, the labels of
// the round header, the empty grid frame, the key legend and the prompt box; and the small
// texts the header fields show.
#pragma once

#include <string>
#include <string_view>

#include "round_entry/round_context.h"

namespace round_entry {

inline constexpr std::string_view kKeyLegend = "F1=PREV-F   F4=QUIT   F7=TOGGLE";

// "[FRONT-9]", "[BACK-9]" or "[18-HOLE]".
std::string_view RoundTypeLabel(char round_type);

// Draws the whole screen of a new round from |context| (working date, colours, course
// names, round type, the record's member number and suffix) with the prompt box over the
// grid frame.
void DrawRoundScreen(RoundContext& context);

// The member number at 7/20 with leading zeros as spaces, emphasised.
void ShowMemberNumber(RoundContext& context);

}  // namespace round_entry
