// Painting the colour selection screen.
#include "colours/colour_screen.h"

#include <string>

#include "shared/screen_frame.h"

namespace colours {
namespace {

struct ScreenText {
  int line;
  int col;
  std::string_view text;
  bool emphasised;
};

// The sample lines show how an entry field looks in the colour set.
constexpr ScreenText kTexts[] = {
    {8, 26, ">>> COLOR SELECTION SCREEN <<<", false},
    {11, 30, " This is how data will ", true},
    {12, 30, " appear inside a data  ", true},
    {13, 30, "     entry field.      ", true},
    {15, 33, "Color#", false},
    {15, 43, "of 5", false},
    {18, 27, " ADJUST BRIGHTNESS & CONTRAST", false},
    {19, 27, "ON YOUR MONITOR TO DEEPEN COLOR", false},
};

}  // namespace

void PaintColourScreen(shared::Program& program, const shared::ColourSet& colours,
                       const shared::CourseRecord& course) {
  platform::Terminal& terminal = program.terminal();
  program.set_colours(colours);
  shared::PaintScreenFrame(terminal, colours, program.working_date(),
                           shared::kBannerMembersAndReports, course.course_name, course.group_name);
  for (const ScreenText& t : kTexts) terminal.Display(t.line, t.col, t.text, t.emphasised);
  // The set number with its leading zero shown as a blank.
  terminal.Display(15, 40, " " + std::to_string(colours.number), true);
  shared::ShowMessage(terminal, kColourLegend);
}

}  // namespace colours
