// The criteria walk, the start prompt and the quit prompt of the report programs.
#include "shared/report_walk.h"

#include <string>

#include "platform/field_entry.h"
#include "shared/screen_frame.h"

namespace shared {
namespace {

// The answer stands two columns after the prompt, which starts at column 3.
int AnswerCol(std::string_view prompt) { return 3 + static_cast<int>(prompt.size()) + 1; }

// One character entered at (line 23, |col|) into |*value|, whichever key ends it.
void EnterAnswer(platform::Terminal& terminal, int col, std::string* value) {
  (void)platform::AcceptField(
      terminal, platform::Field{kMessageLine, col, 1, platform::FieldKind::kText, true}, value);
}

// The quit prompt; true when the user quits. The quit flag keeps its value between prompts
// and is the entry field's current value.
bool QuitPrompt(platform::Terminal& terminal, std::string_view legend, std::string_view prompt,
                std::string* quit_flag) {
  ShowMessage(terminal, prompt);
  for (;;) {
    EnterAnswer(terminal, AnswerCol(prompt), quit_flag);
    const char c = (*quit_flag)[0];
    if (c == 'Y' || c == 'y') {
      *quit_flag = "Y";
      return true;
    }
    if (c == 'N' || c == 'n') {
      *quit_flag = "N";
      ShowMessage(terminal, legend);
      return false;
    }
    *quit_flag = " ";
  }
}

// The start prompt; true when the report is to run.
bool StartPrompt(platform::Terminal& terminal, std::string_view legend, std::string_view prompt) {
  ShowMessage(terminal, prompt);
  for (;;) {
    std::string answer = " ";
    EnterAnswer(terminal, AnswerCol(prompt), &answer);
    if (answer[0] == 'Y' || answer[0] == 'y') return true;
    if (answer[0] == 'N' || answer[0] == 'n') {
      ShowMessage(terminal, legend);
      return false;
    }
  }
}

}  // namespace

WalkEnd CriteriaWalk(platform::Terminal& terminal, std::string_view legend,
                     const std::vector<CriteriaField>& fields) {
  return CriteriaWalk(terminal, legend, fields, kReportPrompts);
}

WalkEnd CriteriaWalk(platform::Terminal& terminal, std::string_view legend,
                     const std::vector<CriteriaField>& fields, const WalkPrompts& prompts) {
  const int last_field = static_cast<int>(fields.size());
  std::string quit_flag = "N";
  ShowMessage(terminal, legend);
  int cursor = 1;
  for (;;) {
    if (cursor > last_field) {
      if (StartPrompt(terminal, legend, prompts.start)) return WalkEnd::kRun;
      cursor = 1;
      continue;
    }
    const CriteriaField& field = fields[static_cast<size_t>(cursor - 1)];
    const platform::KeyStatus key = field.enter();
    if (key.enter()) {
      const int next = field.check ? field.check() : cursor + 1;
      if (field.show) field.show();
      cursor = next < 1 ? 1 : next;
      continue;
    }
    if (field.show) field.show();
    if (key.previous_field() || key.function(1)) {
      if (cursor > 1) --cursor;
    } else if (key.esc() || key.function(4)) {
      if (QuitPrompt(terminal, legend, prompts.quit, &quit_flag)) return WalkEnd::kQuit;
    }
    // F2, F3, F5, F6, F7: the same field again.
  }
}

}  // namespace shared
