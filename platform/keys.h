// The keyboard vocabulary: raw terminal keys are translated once, in the terminal layer,
// into these values; screens and the field editor see nothing else.
#pragma once

namespace platform {

enum class KeyCode {
  kChar,       // a printable character, in Key::ch
  kEnter,
  kEsc,
  kF1, kF2, kF3, kF4, kF5, kF6, kF7,
  kFOther,     // F8 and above, shifted/Ctrl/Alt function keys: disabled, ignored by entries
  kUp,         // the previous-field key
  kDown, kLeft, kRight, kHome, kEnd,
  kBackspace, kDelete,
  kResize,     // the terminal changed size; the terminal layer repaints by itself
  kHangup,     // the terminal went away (end of input)
  kOther,      // anything else; ignored
};

struct Key {
  KeyCode code = KeyCode::kOther;
  char32_t ch = 0;  // for kChar
  bool operator==(const Key&) const = default;
};

// The three-character key status of an entry: class '0' Enter, '1' function key
// (number 0 Esc, 1-7 F1-F7), '2' editing key (number 5: the previous-field key).
struct KeyStatus {
  char key_class = '0';
  int key_number = 0;

  bool enter() const { return key_class == '0'; }
  bool function(int n) const { return key_class == '1' && key_number == n; }
  bool esc() const { return function(0); }
  bool previous_field() const { return key_class == '2' && key_number == 5; }
  bool operator==(const KeyStatus&) const = default;
};

}  // namespace platform
