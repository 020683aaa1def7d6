// The curses terminal's translations, kept apart so they can be tested without a terminal:
// curses key codes to the Key vocabulary, palette numbers to curses colours, how a cell is
// drawn (colours and boldness), and the line-drawing fallback for box characters.
#pragma once

#include <span>

#include "platform/keys.h"
#include "platform/terminal.h"

namespace platform {

// The Key of what wget_wch gave: a key code (KEY_UP, KEY_F(3), ...) when |function_key|
// (its result was KEY_CODE_YES), a character otherwise.
Key TranslateCursesKey(bool function_key, unsigned code);

// A key's escape sequence as one of the common terminals sends it, and the curses key code
// it stands for.
struct KeySequence {
  const char* bytes;
  int curses_key;
};
// The sequences of the xterm, VT220, Linux console and rxvt families for F1-F12, the arrows,
// Home, End, Insert, Delete, Page Up and Page Down. Curses is taught them all, so these keys
// work whatever the terminal type says.
std::span<const KeySequence> CommonKeySequences();

// The bytes of a control sequence after its ESC [ or ESC O: parameter and intermediate bytes
// go on (0x20-0x3F), a final byte ends it (0x40-0x7E); anything else is no part of it.
inline bool ContinuesSequence(unsigned code) { return code >= 0x20 && code <= 0x3F; }
inline bool EndsSequence(unsigned code) { return code >= 0x40 && code <= 0x7E; }

// The length of the UTF-8 sequence that byte |lead| begins (2 to 4), 0 for a byte that begins
// none; and whether |code| is a byte that carries a sequence on.
inline int Utf8SequenceLength(unsigned code) {
  if (code >= 0xC2 && code <= 0xDF) return 2;
  if (code >= 0xE0 && code <= 0xEF) return 3;
  if (code >= 0xF0 && code <= 0xF4) return 4;
  return 0;
}
inline bool ContinuesUtf8(unsigned code) { return (code & 0xC0) == 0x80; }

// The curses colour (COLOR_BLACK ...) of PC palette number |pc| (0-7; other values wrap).
short CursesColour(int pc);

// How a cell is drawn: palette colours and the bold attribute.
struct CellLook {
  int fg = 7;
  int bg = 0;
  bool bold = false;
  bool operator==(const CellLook&) const = default;
};
CellLook LookOf(const Cell& cell);

// The line-drawing (ACS) letter that stands for a double-line box character where the
// terminal cannot show Unicode ('l' for the top left corner, ...); 0 for other characters.
char LineDrawingLetter(char32_t ch);

}  // namespace platform
