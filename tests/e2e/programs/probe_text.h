// Helpers the probe programs share: writing to the terminal and showing key bytes as text.
#pragma once

#include <unistd.h>

#include <string>

namespace probe {

// Writes |bytes| to standard output, all of them.
inline void Out(const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(1, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

// |text| at (line, col), both counted from 1.
inline void At(int line, int col, const std::string& text) {
  Out("\x1b[" + std::to_string(line) + ";" + std::to_string(col) + "H" + text);
}

// Key bytes as readable text: ESC as "\e", DEL as "^?", other control bytes as "^X".
inline std::string Readable(const std::string& bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    if (c == 0x1b) {
      out += "\\e";
    } else if (c == 0x7f) {
      out += "^?";
    } else if (c < 0x20) {
      out += '^';
      out += static_cast<char>(c + '@');
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace probe
