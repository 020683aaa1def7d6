// The name shown beside a tee area digit on the screens: "[Front] ", "[Middle]", "[Back]  ".
#pragma once

#include <string>

namespace shared {

// "[Front] ", "[Middle]" or "[Back]  " for tee area '1', '2' or '3'; 8 spaces for anything
// else. Always 8 characters, so it replaces the previous name completely.
std::string TeeAreaName(char tee_area);

}  // namespace shared
