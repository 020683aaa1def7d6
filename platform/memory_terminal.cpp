// The in-memory terminal: a scripted keyboard over the shared cell grid.
#include "platform/memory_terminal.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <cstdlib>

namespace platform {
namespace {

// Maps script names to key codes; F8 to F12 all give kFOther, so which of them was scripted is not
// kept.
struct NamedKey {
  std::string_view name;
  KeyCode code;
};

constexpr NamedKey kNamedKeys[] = {
    {"Enter", KeyCode::kEnter}, {"Esc", KeyCode::kEsc},       {"F1", KeyCode::kF1},
    {"F2", KeyCode::kF2},       {"F3", KeyCode::kF3},         {"F4", KeyCode::kF4},
    {"F5", KeyCode::kF5},       {"F6", KeyCode::kF6},         {"F7", KeyCode::kF7},
    {"F8", KeyCode::kFOther},   {"F9", KeyCode::kFOther},     {"F10", KeyCode::kFOther},
    {"F11", KeyCode::kFOther},  {"F12", KeyCode::kFOther},    {"Up", KeyCode::kUp},
    {"Down", KeyCode::kDown},   {"Left", KeyCode::kLeft},     {"Right", KeyCode::kRight},
    {"Home", KeyCode::kHome},   {"End", KeyCode::kEnd},       {"BS", KeyCode::kBackspace},
    {"Del", KeyCode::kDelete},  {"Resize", KeyCode::kResize}, {"Hangup", KeyCode::kHangup},
};

// Used for any malformed script; it exits with 97, the code ReadKey uses when the script runs out,
// and prints the whole script so the bad part can be found.
[[noreturn]] void ScriptError(std::string_view what, std::string_view keys) {
  std::fprintf(stderr, "MemoryTerminal: %.*s in the key script \"%.*s\"\n",
               static_cast<int>(what.size()), what.data(), static_cast<int>(keys.size()),
               keys.data());
  std::fflush(stderr);
  std::exit(97);
}

}  // namespace

MemoryTerminal::MemoryTerminal() = default;

// The text between bracketed names goes through Type, and each name becomes one Press; "12<Left>3"
// gives Type("12"), kLeft, then Type("3").
void MemoryTerminal::Script(std::string_view keys) {
  size_t i = 0;
  while (i < keys.size()) {
    const size_t open = keys.find('<', i);
    Type(keys.substr(i, open == std::string_view::npos ? std::string_view::npos : open - i));
    if (open == std::string_view::npos) return;
    // The search starts two past the '<', so a name is at least one character long; in "<<>" it
    // finds the '>' right after the second '<', and the name is "<".
    const size_t close = keys.find('>', open + 2);
    if (close == std::string_view::npos) ScriptError("an unclosed '<'", keys);
    const std::string_view name = keys.substr(open + 1, close - open - 1);
    i = close + 1;
    if (name == "<") {
      Press(Key{KeyCode::kChar, U'<'});
      continue;
    }
    const auto* named = std::find_if(std::begin(kNamedKeys), std::end(kNamedKeys),
                                     [&](const NamedKey& k) { return k.name == name; });
    if (named == std::end(kNamedKeys)) ScriptError("an unknown key name", keys);
    Press(named->code);
  }
}

// '\n' and '\r' each give an Enter, so "\r\n" gives two Enter keys.
void MemoryTerminal::Type(std::string_view text) {
  for (char32_t ch : DecodeUtf8(text)) {
    if (ch == U'\n' || ch == U'\r') {
      Press(KeyCode::kEnter);
    } else if (ch == U'\x1b') {
      Press(KeyCode::kEsc);
    } else {
      Press(Key{KeyCode::kChar, ch});
    }
  }
}

// Every call takes a new nonzero burst number (1, 2, ...) and resets it afterwards, so keys added
// later by Script, Type or Press are burst 0.
void MemoryTerminal::TypeAhead(std::string_view keys) {
  scripting_burst_ = ++bursts_;
  Script(keys);
  scripting_burst_ = 0;
}

void MemoryTerminal::Press(Key key) { keys_.push_back({key, scripting_burst_}); }

// Drops keys from the front only while they belong to the burst of the key read last; when nothing
// has been read or that key was burst 0, it drops nothing. It never reaches past the first key of
// another burst.
int MemoryTerminal::DiscardTypedAhead() {
  int discarded = 0;
  for (; read_burst_ != 0 && !keys_.empty() && keys_.front().burst == read_burst_; ++discarded) {
    keys_.pop_front();
  }
  return discarded;
}

std::string MemoryTerminal::Dump() const { return screen_.Dump(); }

void MemoryTerminal::Clear() { screen_.Clear(7, 0); }

void MemoryTerminal::ColourClear(int fg, int bg) { screen_.Clear(fg, bg); }

void MemoryTerminal::Display(int line, int col, std::string_view text, bool emphasised) {
  screen_.Display(line, col, text, emphasised);
}

void MemoryTerminal::SetCursor(int line, int col) { screen_.SetCursor(line, col); }

Cell MemoryTerminal::CellAt(int line, int col) const { return screen_.At(line, col); }

std::string MemoryTerminal::TextAt(int line, int col, int length) const {
  return screen_.TextAt(line, col, length);
}

ScreenImage MemoryTerminal::SaveScreen() const { return screen_.image(); }

void MemoryTerminal::RestoreScreen(const ScreenImage& image) { screen_.Restore(image); }

// The hook and the idle count run on each pass, so a skipped kResize costs one extra idle call;
// they also run before the exit on an empty script or a hangup.
Key MemoryTerminal::ReadKey() {
  for (;;) {
    ++idle_calls_;
    if (idle_hook_) idle_hook_();
    if (keys_.empty()) {
      std::fprintf(stderr,
                   "MemoryTerminal: the key script ran out while the program waits for a "
                   "key.\nThe screen:\n%s\n",
                   Dump().c_str());
      std::fflush(stderr);
      std::exit(97);
    }
    const Key key = keys_.front().key;
    // Recorded for every key taken, so after a skipped kResize the burst is that of the key
    // finally returned.
    read_burst_ = keys_.front().burst;
    keys_.pop_front();
    if (key.code == KeyCode::kResize) continue;
    if (key.code == KeyCode::kHangup) std::exit(9);
    return key;
  }
}

}  // namespace platform
