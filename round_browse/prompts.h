// The small message-line steps of VORNGS02: a message the user confirms, and a question
// asked until the answer is one of its letters.
#pragma once

#include <string_view>

#include "platform/terminal.h"

namespace round_browse {

// |message| on the message line, the enter pause, then |key_legend| on the message line.
void Tell(platform::Terminal& terminal, std::string_view message, std::string_view key_legend);

// |question| on the message line, then one-character answers at line 23 |answer_col| until
// one is a letter of |choices| (upper-case letters) in either case; returns it in upper case.
// Whichever key ends an answer, only the character typed counts, so function keys alone
// just ask again.
char AskChoice(platform::Terminal& terminal, std::string_view question, int answer_col,
               std::string_view choices);

}  // namespace round_browse
