// Field entry: the user edits one input field at a line and column, the field shows its
// current value, and the entry ends with Enter, Esc, F1-F7 or the previous-field key.
//
// Editing model: the cursor starts on the first position with the current value shown; the
// first printable key replaces the whole value; Backspace, Delete, Left, Right, Home and End
// edit in place (later printable keys overtype at the cursor); F8 and above do nothing.
// A field ends only on Enter or a terminating key, never by filling its last position; a key
// past the end of a full field is refused with the bell. A text field keeps a letter typed
// with an accent as its ASCII form (ü as u, ß as ss); a character with none, like a
// non-digit in a number, is refused with the bell.
#pragma once

#include <string>

#include "platform/keys.h"
#include "platform/terminal.h"

namespace platform {

enum class FieldKind {
  kText,    // printable ASCII (other letters as their ASCII form); padded with blanks
  kDigit,   // one character, digits only (length 1)
  kNumber,  // digits only; on ending the value is right-aligned with leading zeros
};

struct Field {
  int line = 1;
  int col = 1;
  int length = 1;
  FieldKind kind = FieldKind::kText;
  bool emphasised = true;  // entry fields are shown emphasised
};

// Lets the user edit |*value| in |field| and returns the key status of the key that ended
// the entry (Enter: class '0'; Esc, F1-F7: class '1' with 0-7; Up: class '2' with 5).
// On return |*value| holds exactly field.length characters (text padded with blanks,
// numbers with leading zeros) whichever key ended the entry, and the field shows it.
KeyStatus AcceptField(Terminal& terminal, const Field& field, std::string* value);

}  // namespace platform
