// The modify step of the course setup: the course and group names and the 18 hole pars of
// the shown tee area entered field by field, then saved or discarded.
#pragma once

#include <string_view>

#include "course_setup/tee_area_screen.h"
#include "shared/program.h"

namespace course_setup {

inline constexpr std::string_view kEnterParMessage = "Enter 3, 4, OR 5";

// Runs the modify loop over the 21 field positions on the current tee area of |*tee_area|:
// Enter accepts a field (a hole par must be 3, 4 or 5), F1 and the previous-field key go
// back, F4 and Esc ask to quit (Q restores the record as last read), and the save prompt
// saves (see SaveTeeArea) or goes back to hole 18. Ends with the current tee area shown
// again with the browse key legend.
void ModifyTeeArea(shared::Program& program, TeeArea* tee_area);

}  // namespace course_setup
