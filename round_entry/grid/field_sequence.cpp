// The field sequence's navigation and the quit prompt.
#include "round_entry/grid/field_sequence.h"

#include "shared/screen_frame.h"

namespace scorecard {

// The question is shown again on every pass, so a rejected answer is overwritten. Q returns
// without restoring the legend, because the sequence then ends.
bool AskQuit(platform::Terminal& terminal, const QuitPrompt& prompt) {
  for (;;) {
    shared::ShowMessage(terminal, prompt.question);
    // The answer is read on the message line at the caller's column.
    const char answer = shared::OneCharacterEntry(terminal, shared::kMessageLine, prompt.answer_col);
    if (answer == 'Q' || answer == 'q') return true;
    if (answer == 'R' || answer == 'r') {
      shared::ShowMessage(terminal, prompt.key_legend);
      return false;
    }
  }
}

SequenceEnd RunFieldSequence(platform::Terminal& terminal, const FieldSequence& sequence,
                             int first_field,
                             const std::function<FieldOutcome(int field)>& handler) {
  int field = first_field;
  // Clamps at 1, so going back from field 1 calls field 1 again.
  const auto back = [&field] { field = field > 1 ? field - 1 : 1; };
  // The loop ends once the field passes last_field. A first_field below 1 or above last_field runs
  // no handler and returns kCompleted.
  while (field >= 1 && field <= sequence.last_field) {
    const FieldOutcome outcome = handler(field);
    const platform::KeyStatus key = outcome.key;
    if (key.enter()) {
      switch (outcome.move) {
        case FieldMove::kNext: ++field; break;
        case FieldMove::kStay: break;
        case FieldMove::kPrevious: back(); break;
        case FieldMove::kJump:
          // An out-of-range jump leaves the field unchanged, so the same handler is called again.
          if (outcome.jump_to >= 1 && outcome.jump_to <= sequence.last_field) {
            field = outcome.jump_to;
          }
          break;
      }
    } else if (key.function(1) || key.previous_field()) {
      back();
    } else if (key.esc() || key.function(4)) {
      // On R the loop continues with the same field.
      if (AskQuit(terminal, sequence.quit)) return SequenceEnd::kQuit;
    } else if (key.function(7)) {
      // An empty std::function is skipped, so F7 then only repeats the field.
      if (sequence.toggle) sequence.toggle(field);
    }
    // F2, F3, F5 and F6 leave the cursor on the field.
  }
  return SequenceEnd::kCompleted;
}

}  // namespace scorecard
