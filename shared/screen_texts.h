// Fixed texts of a screen kept as a table of places and texts, and the step that writes
// them, so a screen's layout reads as data.
#pragma once

#include <span>
#include <string_view>

#include "platform/terminal.h"

namespace shared {

struct ScreenText {
  int line;
  int col;
  std::string_view text;
};

// Writes every text of |texts| at its place, plain.
inline void DisplayTexts(platform::Terminal& terminal, std::span<const ScreenText> texts) {
  for (const ScreenText& text : texts) terminal.Display(text.line, text.col, text.text);
}

}  // namespace shared
