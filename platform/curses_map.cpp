// The curses terminal's translations of keys, colours, cell looks and box characters.
#include "platform/curses_map.h"

#include <curses.h>

namespace platform {
namespace {

struct FunctionKey {
  int curses_key;
  KeyCode code;
};

// Every curses key code the system knows; all others (shifted arrows, Insert, Page Up, ...)
// are kOther. Home and End come as the vt220 Find/Select codes or keypad corners on some
// terminals.
const FunctionKey kFunctionKeys[] = {
    {KEY_F(1), KeyCode::kF1},      {KEY_F(2), KeyCode::kF2},      {KEY_F(3), KeyCode::kF3},
    {KEY_F(4), KeyCode::kF4},      {KEY_F(5), KeyCode::kF5},      {KEY_F(6), KeyCode::kF6},
    {KEY_F(7), KeyCode::kF7},      {KEY_UP, KeyCode::kUp},        {KEY_DOWN, KeyCode::kDown},
    {KEY_LEFT, KeyCode::kLeft},    {KEY_RIGHT, KeyCode::kRight},  {KEY_HOME, KeyCode::kHome},
    {KEY_FIND, KeyCode::kHome},    {KEY_A1, KeyCode::kHome},      {KEY_END, KeyCode::kEnd},
    {KEY_SELECT, KeyCode::kEnd},   {KEY_C1, KeyCode::kEnd},       {KEY_ENTER, KeyCode::kEnter},
    {KEY_BACKSPACE, KeyCode::kBackspace}, {KEY_DC, KeyCode::kDelete},
    {KEY_RESIZE, KeyCode::kResize},
};

const KeySequence kCommonKeySequences[] = {
    // The arrows: xterm, VT220, Linux console and rxvt, in normal and application mode.
    {"\x1b[A", KEY_UP}, {"\x1b[B", KEY_DOWN}, {"\x1b[C", KEY_RIGHT}, {"\x1b[D", KEY_LEFT},
    {"\x1bOA", KEY_UP}, {"\x1bOB", KEY_DOWN}, {"\x1bOC", KEY_RIGHT}, {"\x1bOD", KEY_LEFT},
    // Home and End: xterm (both modes), VT220 and the Linux console (Find, Select), rxvt.
    {"\x1b[H", KEY_HOME}, {"\x1bOH", KEY_HOME}, {"\x1b[1~", KEY_HOME}, {"\x1b[7~", KEY_HOME},
    {"\x1b[F", KEY_END}, {"\x1bOF", KEY_END}, {"\x1b[4~", KEY_END}, {"\x1b[8~", KEY_END},
    {"\x1b[2~", KEY_IC}, {"\x1b[3~", KEY_DC}, {"\x1b[5~", KEY_PPAGE}, {"\x1b[6~", KEY_NPAGE},
    {"\x1bOM", KEY_ENTER},
    // F1-F5: xterm and VT220 (SS3 P-S), rxvt and older xterms (CSI 11-15 ~), Linux console.
    {"\x1bOP", KEY_F(1)}, {"\x1bOQ", KEY_F(2)}, {"\x1bOR", KEY_F(3)}, {"\x1bOS", KEY_F(4)},
    {"\x1b[11~", KEY_F(1)}, {"\x1b[12~", KEY_F(2)}, {"\x1b[13~", KEY_F(3)},
    {"\x1b[14~", KEY_F(4)}, {"\x1b[15~", KEY_F(5)},
    {"\x1b[[A", KEY_F(1)}, {"\x1b[[B", KEY_F(2)}, {"\x1b[[C", KEY_F(3)},
    {"\x1b[[D", KEY_F(4)}, {"\x1b[[E", KEY_F(5)},
    // F6-F12: the same in all four.
    {"\x1b[17~", KEY_F(6)}, {"\x1b[18~", KEY_F(7)}, {"\x1b[19~", KEY_F(8)},
    {"\x1b[20~", KEY_F(9)}, {"\x1b[21~", KEY_F(10)}, {"\x1b[23~", KEY_F(11)},
    {"\x1b[24~", KEY_F(12)},
};

// F8 to F12 and their shifted, Ctrl and Alt forms, as curses numbers them (up to F63).
constexpr int kLastFunctionKey = 63;

struct BoxLetter {
  char32_t box;
  char letter;
};

const BoxLetter kBoxLetters[] = {
    {U'╔', 'l'}, {U'═', 'q'}, {U'╗', 'k'}, {U'║', 'x'}, {U'╠', 't'}, {U'╣', 'u'},
    {U'╚', 'm'}, {U'╝', 'j'}, {U'╦', 'w'}, {U'╬', 'n'}, {U'╩', 'v'},
};

}  // namespace

Key TranslateCursesKey(bool function_key, unsigned code) {
  if (function_key) {
    for (const FunctionKey& k : kFunctionKeys) {
      if (static_cast<unsigned>(k.curses_key) == code) return Key{k.code, 0};
    }
    if (code >= static_cast<unsigned>(KEY_F(8)) &&
        code <= static_cast<unsigned>(KEY_F(kLastFunctionKey))) {
      return Key{KeyCode::kFOther, 0};
    }
    return Key{KeyCode::kOther, 0};
  }
  switch (code) {
    case '\n':
    case '\r': return Key{KeyCode::kEnter, 0};
    case 27: return Key{KeyCode::kEsc, 0};
    case 8:
    case 127: return Key{KeyCode::kBackspace, 0};
    default: break;
  }
  // Other control characters (C0 and C1) and what is no Unicode character are no keys.
  if (code < 0x20 || (code >= 0x80 && code < 0xA0) || code > 0x10FFFF) {
    return Key{KeyCode::kOther, 0};
  }
  return Key{KeyCode::kChar, static_cast<char32_t>(code)};
}

std::span<const KeySequence> CommonKeySequences() { return kCommonKeySequences; }

short CursesColour(int pc) {
  static constexpr short kColours[] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                       COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
  return kColours[pc & 7];
}

CellLook LookOf(const Cell& cell) {
  CellLook look{cell.fg & 7, cell.bg & 7, cell.emphasised};
  // Bright white on white (colour set 5) is unreadable on most terminals, so emphasised
  // text whose colours are equal is drawn in bold blue (bold white on blue).
  if (cell.emphasised && look.fg == look.bg) look.fg = look.bg == 1 ? 7 : 1;
  return look;
}

char LineDrawingLetter(char32_t ch) {
  for (const BoxLetter& b : kBoxLetters) {
    if (b.box == ch) return b.letter;
  }
  return 0;
}

}  // namespace platform
