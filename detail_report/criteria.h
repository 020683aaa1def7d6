// The criteria of the golf round detail report: the member range, the play period, the six
// include flags and the report format, with the tests the selection makes with them.
#pragma once

#include <array>
#include <string>

#include "shared/round_file.h"

namespace detail_report {

// The include flags in entry order.
enum IncludeFlag { kFrontTee, kMiddleTee, kBackTee, kFrontNine, kBackNine, kEighteenHole };
inline constexpr int kIncludeFlags = 6;

struct Criteria {
  std::string start_number = "0000";   // member number, 4 digits
  std::string start_suffix = "0";      // member suffix, 1 digit
  std::string stop_number = "0000";
  std::string stop_suffix = "0";
  std::string begin_date = "        ";  // entry form MMDDYYYY
  std::string end_date = "        ";
  std::array<std::string, kIncludeFlags> flags{" ", " ", " ", " ", " ", " "};  // "Y"/"N" once entered
  std::string format = " ";  // "S" standard, "E" expanded

  std::string start_id() const { return start_number + start_suffix; }
  std::string stop_id() const { return stop_number + stop_suffix; }
  std::string begin_stored() const;  // YYYYMMDD
  std::string end_stored() const;
  bool expanded() const { return format == "E"; }

  // The include test: a round is excluded when the flag of its tee area ("1", "2", "3") or
  // of its round type ("1", "2", "3") is "N"; only "N" excludes.
  bool Includes(const shared::RoundRecord& round) const;
};

}  // namespace detail_report
