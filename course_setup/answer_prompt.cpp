// Answer prompts: the prompt on the message line and the repeated one-character entry.
#include "course_setup/answer_prompt.h"

#include <string>

#include "platform/field_entry.h"
#include "platform/system.h"
#include "shared/screen_frame.h"

namespace course_setup {

char AskAnswer(platform::Terminal& terminal, std::string_view prompt, int answer_col,
               std::string_view answers) {
  shared::ShowMessage(terminal, prompt);
  const platform::Field field{shared::kMessageLine, answer_col, 1, platform::FieldKind::kText,
                              true};
  std::string answer = " ";
  for (;;) {
    const platform::KeyStatus key = platform::AcceptField(terminal, field, &answer);
    if (key.key_class == '1') continue;  // a function key is no answer
    const char upper = platform::ToUpper(answer)[0];
    if (answers.find(upper) != std::string_view::npos) return upper;
  }
}

}  // namespace course_setup
