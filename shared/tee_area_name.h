// The names of tee areas and round types: beside a tee area digit on the screens ("[Front] ",
// "[Middle]", "[Back]  ") and on the printed reports ("MIDDLE", "18-HOLE").
#pragma once

#include <string>

namespace shared {

// "[Front] ", "[Middle]" or "[Back]  " for tee area '1', '2' or '3'; 8 spaces for anything
// else. Always 8 characters, so it replaces the previous name completely.
std::string TeeAreaName(char tee_area);

// On the reports: "FRONT" for tee area "1", "MIDDLE" for "2", "BACK" for any other value.
std::string TeeAreaPrintName(const std::string& tee_area);
// On the reports: "FRONT-9" for round type "1", "BACK-9" for "2", "18-HOLE" for "3", blank
// otherwise.
std::string RoundTypePrintName(const std::string& round_type);

}  // namespace shared
