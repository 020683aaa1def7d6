// The 80 x 25 grid of cells behind every terminal: writing UTF-8 text with clipping,
// colour clears, the cursor, reading cells and text back, and whole-screen save and restore.
// The in-memory terminal is one of these; the curses terminal keeps one as its shadow screen.
#pragma once

#include <string>
#include <string_view>

#include "platform/terminal.h"

namespace platform {

// The cells of one Display call that landed on the screen: |count| cells from (line, col).
struct ScreenSpan {
  int line = 1;
  int col = 1;
  int count = 0;
};

class ScreenGrid {
 public:
  ScreenGrid();  // blank, white on black, cursor at (1, 1)

  // Blanks every cell in |fg| on |bg| (not emphasised), sets them for later writes and puts
  // the cursor at (1, 1).
  void Clear(int fg, int bg);
  // Writes |text| from (line, col) in the current colours, one code point per cell; what
  // falls outside the screen is cut off. Bytes that are not valid UTF-8 and control
  // characters each take one cell shown as U+FFFD. Returns the cells written.
  ScreenSpan Display(int line, int col, std::string_view text, bool emphasised);
  // Moves the cursor, kept inside the screen.
  void SetCursor(int line, int col);

  // The cell at (line, col); a blank default cell outside the screen.
  Cell At(int line, int col) const;
  // |length| cells from (line, col) as UTF-8, cut off at the screen's edge.
  std::string TextAt(int line, int col, int length) const;
  // The whole screen as 25 lines of 80 characters, joined by '\n'.
  std::string Dump() const;

  const ScreenImage& image() const { return image_; }
  // Takes |image| over; an image of the wrong size leaves a blank screen in its colours.
  void Restore(const ScreenImage& image);

 private:
  ScreenImage image_;
};

// The code points of |text|; each byte that is not part of valid UTF-8 gives U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(char32_t ch, std::string* out);

}  // namespace platform
