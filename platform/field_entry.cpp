// Field entry: the editing model of one input field over the Terminal interface.
#include "platform/field_entry.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/ascii_form.h"

namespace platform {
namespace {

// The key status of a key that ends an entry; nothing for keys that do not end it.
std::optional<KeyStatus> TerminatingStatus(KeyCode code) {
  switch (code) {
    case KeyCode::kEnter: return KeyStatus{'0', 0};
    case KeyCode::kEsc: return KeyStatus{'1', 0};
    case KeyCode::kF1: return KeyStatus{'1', 1};
    case KeyCode::kF2: return KeyStatus{'1', 2};
    case KeyCode::kF3: return KeyStatus{'1', 3};
    case KeyCode::kF4: return KeyStatus{'1', 4};
    case KeyCode::kF5: return KeyStatus{'1', 5};
    case KeyCode::kF6: return KeyStatus{'1', 6};
    case KeyCode::kF7: return KeyStatus{'1', 7};
    case KeyCode::kUp: return KeyStatus{'2', 5};
    default: return std::nullopt;
  }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// What a key of |ch| types into a field of |kind|: digits into numbers; into text the
// character's ASCII form (records hold ASCII only); nothing when the field refuses it.
std::optional<std::string_view> Typed(FieldKind kind, char32_t ch) {
  if (kind == FieldKind::kText) return AsciiForm(ch);
  if (ch >= U'0' && ch <= U'9') return AsciiForm(ch);
  return std::nullopt;
}

// The value as the entry leaves it: numbers keep their digits right-aligned behind
// leading zeros (an empty number is all zeros), text is padded with blanks.
std::string Normalise(FieldKind kind, const std::string& buffer) {
  if (kind == FieldKind::kText) return buffer;
  std::string digits;
  for (char c : buffer) {
    if (IsDigit(c)) digits.push_back(c);
  }
  return std::string(buffer.size() - digits.size(), '0') + digits;
}

class FieldEditor {
 public:
  // The terminal must outlive the editor.
  FieldEditor(Terminal& terminal, const Field& field, const std::string& value)
      : terminal_(terminal), field_(field), length_(std::max(field.length, 1)) {
    buffer_ = value.substr(0, static_cast<size_t>(length_));
    buffer_.resize(static_cast<size_t>(length_), ' ');
  }

  KeyStatus Run() {
    Show();
    for (;;) {
      const Key key = terminal_.ReadKey();
      if (const auto status = TerminatingStatus(key.code)) {
        buffer_ = Normalise(field_.kind, buffer_);
        cursor_ = 0;
        Show();
        return *status;
      }
      if (Edit(key)) Show();
    }
  }

  const std::string& value() const { return buffer_; }

 private:
  // Applies one key; false when it changed nothing.
  bool Edit(const Key& key) {
    switch (key.code) {
      case KeyCode::kChar: {
        const std::optional<std::string_view> typed = Typed(field_.kind, key.ch);
        const int from = fresh_ ? 0 : cursor_;
        // A character the field does not take, or one that does not fit in what is left of
        // the field, is refused with the bell and changes nothing: no auto-skip, and the
        // last position is not typed over.
        if (!typed || from + static_cast<int>(typed->size()) > length_) {
          terminal_.Bell();
          return false;
        }
        if (fresh_) std::fill(buffer_.begin(), buffer_.end(), ' ');
        cursor_ = from;
        for (char c : *typed) buffer_[static_cast<size_t>(cursor_++)] = c;
        break;
      }
      case KeyCode::kBackspace:
        if (cursor_ == 0) return false;
        --cursor_;
        DeleteAtCursor();
        break;
      case KeyCode::kDelete:
        if (cursor_ == length_) return false;
        DeleteAtCursor();
        break;
      case KeyCode::kLeft: cursor_ = std::max(cursor_ - 1, 0); break;
      case KeyCode::kRight: cursor_ = std::min(cursor_ + 1, length_); break;
      case KeyCode::kHome: cursor_ = 0; break;
      case KeyCode::kEnd: {
        const size_t last = buffer_.find_last_not_of(' ');
        cursor_ = last == std::string::npos ? 0 : static_cast<int>(last) + 1;
        break;
      }
      default:  // F8 and above, Down and every other key do nothing in a field
        return false;
    }
    fresh_ = false;
    return true;
  }

  void DeleteAtCursor() {
    buffer_.erase(static_cast<size_t>(cursor_), 1);
    buffer_.push_back(' ');
  }

  // Draws the value and puts the cursor on its position (past a full field it stays on
  // the last position).
  void Show() {
    terminal_.Display(field_.line, field_.col, buffer_, field_.emphasised);
    terminal_.SetCursor(field_.line, field_.col + std::min(cursor_, length_ - 1));
  }

  Terminal& terminal_;
  const Field& field_;
  const int length_;
  std::string buffer_;
  int cursor_ = 0;     // 0 .. length_; length_ is just past the last position
  bool fresh_ = true;  // no key has edited the field yet: the first character replaces all
};

}  // namespace

KeyStatus AcceptField(Terminal& terminal, const Field& field, std::string* value) {
  FieldEditor editor(terminal, field, *value);
  const KeyStatus status = editor.Run();
  *value = editor.value();
  return status;
}

}  // namespace platform
