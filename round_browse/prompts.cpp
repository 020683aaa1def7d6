// Message-line steps of VORNGS02.
#include "round_browse/prompts.h"

#include "shared/screen_frame.h"

namespace round_browse {

void Tell(platform::Terminal& terminal, std::string_view message, std::string_view key_legend) {
  shared::MessageAndPause(terminal, message);
  shared::ShowMessage(terminal, key_legend);
}

char AskChoice(platform::Terminal& terminal, std::string_view question, int answer_col,
               std::string_view choices) {
  shared::ShowMessage(terminal, question);
  for (;;) {
    char answer = shared::OneCharacterEntry(terminal, shared::kMessageLine, answer_col);
    // Lower-case letters are folded to upper case, so "y" matches a choice of "Y".
    if (answer >= 'a' && answer <= 'z') answer = static_cast<char>(answer - 'a' + 'A');
    // A blank answer is never accepted, even when |choices| holds a blank, so a key that types no
    // character asks again.
    if (answer != ' ' && choices.find(answer) != std::string_view::npos) return answer;
  }
}

}  // namespace round_browse
