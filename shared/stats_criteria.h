// The criteria of the statistics reports (hole summary, rounds summary) as their screens
// hold them: the member range (a blank member number is the lowest or highest member), the
// play period in entry form, the include flags and a one-letter choice; and the selection
// of rounds they make.
#pragma once

#include <array>
#include <string>

#include "shared/round_selection.h"

namespace shared {

struct StatsCriteria {
  std::string start_number = "0000";  // member number, 4 digits; "0000" blank: the lowest
  std::string start_suffix = "0";     // member suffix
  std::string stop_number = "0000";   // "0000" blank: the highest
  std::string stop_suffix = "0";
  std::string begin_date = "        ";  // entry form MMDDYYYY
  std::string end_date = "        ";
  // FRONT, MIDDLE, BACK tee area, then FRONT-9, BACK-9, 18-HOLE rounds: "Y"/"N" once entered.
  std::array<std::string, 6> flags{" ", " ", " ", " ", " ", " "};
  std::string choice = " ";  // the report's one-letter choice (summary by, format)

  // The member IDs of the range: a blank start is "00000", a blank stop "99999".
  std::string start_id() const;
  std::string stop_id() const;
  // The rounds these criteria select (flags not entered include).
  RoundSelection Selection() const;
};

}  // namespace shared
