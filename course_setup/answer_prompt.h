// The one-character answer prompts of the modify step ("Save Changes?", "Quit MODIFY?").
#pragma once

#include <string_view>

#include "platform/terminal.h"

namespace course_setup {

inline constexpr std::string_view kSavePrompt = "Save Changes?  S=Save, R=Revise";
inline constexpr std::string_view kQuitPrompt = "Quit MODIFY?  Q=Quit, R=Resume";
inline constexpr int kSaveAnswerCol = 35;
inline constexpr int kQuitAnswerCol = 34;

// Writes |prompt| as the message line and repeats a one-character entry at line 23 column
// |answer_col| until an answer in |answers| (upper-case letters; lower case is taken as
// upper) ends with a key other than a function key. Returns the answer in upper case.
char AskAnswer(platform::Terminal& terminal, std::string_view prompt, int answer_col,
               std::string_view answers);

}  // namespace course_setup
