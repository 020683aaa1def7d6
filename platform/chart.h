// A chart a report asks a drawing print device (a PDF) to draw in the room it leaves for it on
// the page: a box of print lines and columns, below the last line printed. The device draws
// it as vector graphics in colours that keep apart in grey; a device that cannot draw takes
// no charts, and the report then leaves no room for them.
#pragma once

#include <cmath>
#include <string>
#include <vector>

namespace platform {

struct Chart {
  enum class Kind {
    kBars,    // one bar per value from a zero line: up for positive, down for negative
    kLine,    // the values as points joined by a line, with |reference| as a level line
    kShares,  // the values as the parts of one bar across the box, with a legend
  };
  Kind kind = Kind::kBars;
  std::string title;                   // at the top left of the box
  std::vector<double> values;
  std::vector<std::string> labels;     // kBars: under each bar; kShares: the parts' names
  std::vector<std::string> sublabels;  // kBars: a second row under the labels (may be empty)
  double reference = NAN;              // kLine: the level line (NAN: none)
  int first_col = 1;                   // the box: print columns first_col..last_col,
  int last_col = 80;
  int lines = 10;                      // and this many print lines below the last one printed
};

}  // namespace platform
