// The field sequence: a numbered list of input fields walked with Enter (check, then on),
// F1 and the previous-field key (back, no check), Esc/F4 (the quit prompt) and F7 (the
// caller's toggle). The handlers of the fields belong to the caller.
#pragma once

#include <functional>
#include <string_view>

#include "platform/keys.h"
#include "platform/terminal.h"

namespace scorecard {

// Where the cursor goes after a field ended with Enter.
enum class FieldMove { kNext, kStay, kPrevious, kJump };

// What a field handler reports: either the function key that ended its input (the
// sequence acts on it), or, for an entry ended with Enter, the move its check decided.
struct FieldOutcome {
  platform::KeyStatus key;  // class '0' Enter; class '1' or '2' is handled by the sequence
  FieldMove move = FieldMove::kNext;
  int jump_to = 0;  // the field for kJump

  static FieldOutcome Next() { return {}; }
  static FieldOutcome Stay() { return {{}, FieldMove::kStay, 0}; }
  static FieldOutcome Previous() { return {{}, FieldMove::kPrevious, 0}; }
  static FieldOutcome JumpTo(int field) { return {{}, FieldMove::kJump, field}; }
  static FieldOutcome Key(platform::KeyStatus status) { return {status, FieldMove::kStay, 0}; }
};

// The quit prompt's question on the message line, the column of its answer on line 23,
// and the key legend shown again after "R".
struct QuitPrompt {
  std::string_view question;  // e.g. "Quit ADD?  Q=Quit, R=Resume"
  int answer_col;             // e.g. 31
  std::string_view key_legend;
};

// Asks |prompt| until the answer is Q or R in either case (anything else, function keys
// included, asks again). True for Q. For R the key legend is shown again.
bool AskQuit(platform::Terminal& terminal, const QuitPrompt& prompt);

enum class SequenceEnd {
  kCompleted,  // the cursor moved past the last field
  kQuit,       // Q at the quit prompt
};

struct FieldSequence {
  int last_field;     // fields are 1..last_field
  QuitPrompt quit;
  // F7: called with the current field, the cursor stays. Empty: F7 does nothing.
  std::function<void(int field)> toggle;
};

// Runs |sequence| from |first_field|, calling |handler| with the current field number
// until the cursor passes the last field or the user quits. Enter moves as the outcome
// says; F1 and the previous-field key go back one field (never before field 1); Esc and
// F4 ask the quit prompt; F7 calls the toggle; F2, F3, F5 and F6 leave the cursor.
// A kJump outside 1..last_field stays on the field.
SequenceEnd RunFieldSequence(platform::Terminal& terminal, const FieldSequence& sequence,
                             int first_field, const std::function<FieldOutcome(int field)>& handler);

}  // namespace scorecard
