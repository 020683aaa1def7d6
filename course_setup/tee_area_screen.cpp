// Painting the course setup screen for one tee area.
#include "course_setup/tee_area_screen.h"

#include <string>

#include "course_setup/field_cursor.h"
#include "shared/edit_pattern.h"
#include "shared/screen_frame.h"
#include "shared/tee_area_name.h"

namespace course_setup {
namespace {

constexpr int kFrontGridLine = 10;  // holes 1-9: grid lines 10-14
constexpr int kBackGridLine = 16;   // holes 10-18: grid lines 16-20
constexpr int kNineParCol = 73;

// The five lines of one par grid from |first_line|: top, hole numbers, middle, pars, bottom.
void DrawParGrid(platform::Terminal& terminal, int first_line) {
  using shared::GridLine;
  constexpr GridLine kLines[] = {GridLine::kTop, GridLine::kSide, GridLine::kMiddle,
                                 GridLine::kSide, GridLine::kBottom};
  for (int i = 0; i < 5; ++i) shared::DrawGridLine(terminal, first_line + i, kLines[i]);
}

// The labels of one nine: "HOLE #", the hole numbers above the par fields, "TOTAL", "PAR".
void DrawNineLabels(platform::Terminal& terminal, int first_line, int first_hole) {
  const int hole_line = first_line + 1;
  terminal.Display(hole_line, 3, "HOLE #");
  for (int i = 0; i < 9; ++i) {
    const int hole = first_hole + i;
    // Each number is two characters, one column left of the par field, so its last digit sits over
    // the par: hole 1 shows " 1" at column 15 over column 16, and hole 10 shows "10" there.
    const std::string number = (hole < 10 ? " " : "") + std::to_string(hole);
    terminal.Display(hole_line, HoleParField(hole).col - 1, number);
  }
  // TOTAL starts at 71 so that the nine pars at column 73 sit under it.
  terminal.Display(hole_line, 71, "TOTAL");
  terminal.Display(first_line + 3, 3, "PAR");
}

}  // namespace

void ShowNinePars(platform::Terminal& terminal, const shared::CourseRecord& record) {
  // The line comes from the par field of hole 1 (and of hole 10 below), so each nine's par stays
  // on its par row.
  terminal.Display(HoleParField(1).line, kNineParCol,
                   shared::LeadingZerosAsSpaces(record.front_nine_par));
  terminal.Display(HoleParField(10).line, kNineParCol,
                   shared::LeadingZerosAsSpaces(record.back_nine_par));
}

void ShowTeeArea(shared::Program& program, shared::CourseRecord* current) {
  platform::Terminal& terminal = program.terminal();
  shared::PaintScreenFrame(terminal, program.colours(), program.working_date(),
                           shared::kBannerCourseSetup, current->course_name, current->group_name);
  terminal.Display(5, 28, ">>> GOLF COURSE SETUP <<<");
  terminal.Display(7, 30, "TEE AREA:");
  terminal.Display(7, 40, current->tee_area, true);
  // An empty tee area has no first character, so a blank is passed to TeeAreaName instead.
  terminal.Display(7, 43, shared::TeeAreaName(current->tee_area.empty() ? ' ' : current->tee_area[0]));
  DrawParGrid(terminal, kFrontGridLine);
  DrawParGrid(terminal, kBackGridLine);
  DrawNineLabels(terminal, kFrontGridLine, 1);
  DrawNineLabels(terminal, kBackGridLine, 10);
  for (int hole = 1; hole <= 18; ++hole) {
    const ModifyField& field = HoleParField(hole);
    terminal.Display(field.line, field.col, std::string(1, current->par_of(hole)), true);
  }
  // The totals are recomputed from the pars just drawn and stored into *current, which is why it
  // takes a pointer; ShowNinePars then shows the fresh values.
  shared::UpdateParTotals(current);
  ShowNinePars(terminal, *current);
  shared::ShowMessage(terminal, kBrowseLegend);
}

}  // namespace course_setup
