// The colour selection screen: the screen frame and the sample texts painted in one colour
// set, with that set's number and the key legend.
#pragma once

#include <string_view>

#include "shared/control_files.h"
#include "shared/course_file.h"
#include "shared/program.h"

namespace colours {

inline constexpr std::string_view kColourLegend = "F1=PREV-C   F2=NEXT-C   F3=SAVE   F4=QUIT";

// Makes |colours| the program's colour set and paints the whole colour screen in it: the
// screen frame with the course banner of |course|, the title, the three emphasised sample
// lines, "Color#" with the set number, the monitor hint and the key legend.
void PaintColourScreen(shared::Program& program, const shared::ColourSet& colours,
                       const shared::CourseRecord& course);

}  // namespace colours
