// The tee area names.
#include "shared/tee_area_name.h"

namespace shared {

std::string TeeAreaName(char tee_area) {
  switch (tee_area) {
    case '1': return "[Front] ";
    case '2': return "[Middle]";
    case '3': return "[Back]  ";
    default: return std::string(8, ' ');
  }
}

}  // namespace shared
