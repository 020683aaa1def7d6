// The 80 x 25 cell grid shared by the in-memory and curses terminals.
#include "platform/screen_grid.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int kLines = Terminal::kLines;
constexpr int kColumns = Terminal::kColumns;
constexpr char32_t kReplacement = U'\uFFFD';

bool OnScreen(int line, int col) {
  return line >= 1 && line <= kLines && col >= 1 && col <= kColumns;
}

// Row-major order: (1, 1) maps to 0, (2, 1) to 80, and (25, 80) to 1999.
size_t Index(int line, int col) { return static_cast<size_t>((line - 1) * kColumns + (col - 1)); }

// Length of the UTF-8 sequence starting at text[i] and its code point; 0 when the bytes
// there do not form a valid, shortest-form sequence.
int DecodeOne(std::string_view text, size_t i, char32_t* ch) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  int length;
  char32_t value;
  char32_t minimum;
  if (lead < 0x80) {
    *ch = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    // The lead byte gives the sequence length, the payload bits it carries, and the smallest value
    // that length may encode.
    length = 2, value = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07, minimum = 0x10000;
  } else {
    // A stray continuation byte or an invalid lead byte is rejected here.
    return 0;
  }
  // A sequence cut off by the end of the text is invalid.
  if (i + length > text.size()) return 0;
  for (int k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits; for example, C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
    value = (value << 6) | (byte(i + k) & 0x3F);
  }
  // Rejects overlong forms (C0 80 gives 0, below 0x80), values past U+10FFFF and UTF-16
  // surrogates.
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  *ch = value;
  return length;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    char32_t ch;
    const int length = DecodeOne(text, i, &ch);
    if (length == 0) {
      out.push_back(kReplacement);
      // Only one byte is consumed, so a bad sequence gives one U+FFFD per byte and decoding picks
      // up again at the next byte.
      ++i;
    } else {
      out.push_back(ch);
      i += length;
    }
  }
  return out;
}

void AppendUtf8(char32_t ch, std::string* out) {
  // Chooses 1 to 4 bytes by the code point's range, the lead byte taking the top bits and each
  // following byte six more.
  if (ch < 0x80) {
    out->push_back(static_cast<char>(ch));
  } else if (ch < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (ch >> 6)));
    out->push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else if (ch < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (ch >> 12)));
    out->push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (ch >> 18)));
    out->push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  }
}

ScreenGrid::ScreenGrid() { Clear(7, 0); }

void ScreenGrid::Clear(int fg, int bg) {
  image_.fg = fg;
  image_.bg = bg;
  // Every cell takes the new colours, and later Display calls use them too.
  image_.cells.assign(static_cast<size_t>(kLines * kColumns), Cell{U' ', fg, bg, false});
  image_.cursor_line = 1;
  image_.cursor_col = 1;
}

ScreenSpan ScreenGrid::Display(int line, int col, std::string_view text, bool emphasised) {
  ScreenSpan span{line, col, 0};
  if (line < 1 || line > kLines) return span;
  int c = col;
  // Characters before column 1 still advance |c| without being written. For example, col -1 with
  // "abcd" writes "cd" at columns 1 and 2, and the span is (line, 1, 2).
  for (char32_t ch : DecodeUtf8(text)) {
    if (c > kColumns) break;
    if (c >= 1) {
      // A control character would move the real terminal's cursor; it gets a visible cell.
      if (ch < 0x20 || ch == 0x7F) ch = kReplacement;
      image_.cells[Index(line, c)] = Cell{ch, image_.fg, image_.bg, emphasised};
      // span.col becomes the first column actually written, which is not |col| when the text
      // starts off the left edge.
      if (span.count == 0) span.col = c;
      ++span.count;
    }
    ++c;
  }
  return span;
}

void ScreenGrid::SetCursor(int line, int col) {
  image_.cursor_line = std::clamp(line, 1, kLines);
  image_.cursor_col = std::clamp(col, 1, kColumns);
}

Cell ScreenGrid::At(int line, int col) const {
  if (!OnScreen(line, col)) return Cell{};
  return image_.cells[Index(line, col)];
}

std::string ScreenGrid::TextAt(int line, int col, int length) const {
  std::string out;
  for (int c = col; c < col + length; ++c) {
    // Columns off the screen are skipped, so the result can cover fewer than |length| cells.
    if (OnScreen(line, c)) AppendUtf8(image_.cells[Index(line, c)].ch, &out);
  }
  return out;
}

std::string ScreenGrid::Dump() const {
  std::string out;
  for (int line = 1; line <= kLines; ++line) {
    if (line > 1) out.push_back('\n');
    out += TextAt(line, 1, kColumns);
  }
  return out;
}

void ScreenGrid::Restore(const ScreenImage& image) {
  // An image whose cell count is not 25 × 80 would break Index, so it is replaced by a blank
  // screen in its colours.
  if (image.cells.size() != static_cast<size_t>(kLines * kColumns)) {
    Clear(image.fg, image.bg);
    return;
  }
  image_ = image;
  // The cursor is clamped again, because the restored image may hold positions off the screen.
  SetCursor(image.cursor_line, image.cursor_col);
}

}  // namespace platform
