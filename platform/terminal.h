// The terminal: an 80 x 25 text screen of cells with colours and emphasis, a keyboard that
// yields the Key vocabulary, and the hand-over of the terminal to a child program.
// Screens write through this interface only; the curses and in-memory terminals implement it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keys.h"

namespace platform {

// PC text-mode palette numbers: 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta,
// 6 brown, 7 white.
struct Cell {
  char32_t ch = U' ';
  int fg = 7;
  int bg = 0;
  bool emphasised = false;
  bool operator==(const Cell&) const = default;
};

// A copy of the whole screen (cells and cursor), for save and restore.
struct ScreenImage {
  std::vector<Cell> cells;  // kLines * kColumns, line by line
  int cursor_line = 1;
  int cursor_col = 1;
  int fg = 7;  // colours in force for later writes
  int bg = 0;
  bool operator==(const ScreenImage&) const = default;
};

class Terminal {
 public:
  static constexpr int kLines = 25;
  static constexpr int kColumns = 80;

  virtual ~Terminal() = default;

  // Blank screen in plain white on black (no colour set yet).
  virtual void Clear() = 0;
  // Blank screen in foreground |fg| on background |bg|; later writes use these colours.
  virtual void ColourClear(int fg, int bg) = 0;
  // Writes UTF-8 |text| from (line, col), both counted from 1; each code point takes one
  // cell; what passes column 80 is cut off. Emphasised text uses the same colours with the
  // emphasis attribute.
  virtual void Display(int line, int col, std::string_view text, bool emphasised = false) = 0;
  virtual void Bell() = 0;
  virtual void SetCursor(int line, int col) = 0;
  // Shows everything written so far at once. ReadKey does this by itself before it waits;
  // a program calls it before it pauses without reading a key (the clock pause), so that the
  // message it left is on the screen during the pause.
  virtual void Flush() {}

  virtual Cell CellAt(int line, int col) const = 0;
  // The text of |length| cells from (line, col), as UTF-8.
  virtual std::string TextAt(int line, int col, int length) const = 0;
  virtual ScreenImage SaveScreen() const = 0;
  virtual void RestoreScreen(const ScreenImage& image) = 0;

  // Returns the next key, waiting for it. Unless KeyWaiting has just reported it, it first
  // runs the idle hook (which commits the data files, so that nothing the user is told is
  // saved waits in memory) and then shows everything written. Keys typed ahead are kept,
  // each in its turn. Escape sequences the terminal layer does not know are dropped whole
  // with the bell.
  // A resize is handled inside (the screen is repainted) and never returned; while the
  // terminal is smaller than 80 x 24 it shows only a notice to enlarge it, and keys typed
  // meanwhile are kept until it is large enough again. When input has ended (hang-up), the
  // terminal runs the idle hook, restores the terminal and ends the process with return
  // code 9.
  virtual Key ReadKey() = 0;
  // True when a key is waiting; never waits. The halt check calls it once per record and
  // reads the key with ReadKey. The keyboard itself is looked at no more often than every
  // few milliseconds, and every key found there is kept, so that each call uses up one key
  // typed ahead, however fast the records go; a key typed before the run is seen by the
  // first call.
  virtual bool KeyWaiting() = 0;
  // Throws away every key typed ahead (waiting and not yet read) and returns how many there
  // were; never waits. A refused value uses it, so that keys typed for later fields land
  // nowhere.
  virtual int DiscardTypedAhead() = 0;

  // Runs |hook| before every wait for a key (see ReadKey).
  virtual void SetIdleHook(std::function<void()> hook) = 0;

  // Hands the terminal to a child program (normal tty modes, screen left) and takes it back
  // (program modes restored, the screen repainted from its cells).
  virtual void Suspend() = 0;
  virtual void Resume() = 0;
  // Restores the terminal for good before the program ends. Safe to call more than once.
  virtual void Shutdown() = 0;
};

// The real terminal on stdin/stdout through ncursesw. Returns nullptr and sets |error| to a
// message for the user when the terminal cannot be used (not a terminal, smaller than
// 80 x 24); nothing has been written to the screen then.
std::unique_ptr<Terminal> NewCursesTerminal(std::string* error);

}  // namespace platform
