// The VORNGS03 criteria screen.
#include "rounds_added/criteria_screen.h"

#include <string>
#include <string_view>

#include "shared/date_check.h"
#include "shared/period_fields.h"
#include "shared/screen_frame.h"
#include "shared/screen_texts.h"

namespace rounds_added {
namespace {

constexpr shared::PeriodPlace kPeriod{14, 26, 49};

constexpr shared::ScreenText kTexts[] = {
    {8, 28, "*** LIST ROUNDS ADDED ***"},
    {13, 10, "ACCOUNTING PERIOD:"},
    {14, 15, "BEGIN DATE"},
    {14, 40, "END DATE"},
    {16, 15, "(BLANK BEGIN DATE = WORKING DATE, BLANK END DATE = BEGIN DATE)"},
    {20, 20, "[Please Enter Selection Criteria At Cursor]"},
};

}  // namespace

CriteriaScreen::CriteriaScreen(shared::Program& program, Period& period)
    : program_(program), period_(period) {}

void CriteriaScreen::Paint(const shared::CourseRecord& course) {
  platform::Terminal& terminal = program_.terminal();
  shared::PaintScreenFrame(program_, shared::kBannerMembersAndReports, course);
  shared::DisplayTexts(terminal, kTexts);
  // The dates are kept in entry form MMDDYYYY and shown with slashes.
  terminal.Display(kPeriod.line, kPeriod.begin_col, shared::EntryToDisplay(period_.begin_date),
                   true);
  terminal.Display(kPeriod.line, kPeriod.end_col, shared::EntryToDisplay(period_.end_date), true);
}

std::vector<shared::CriteriaField> CriteriaScreen::Fields() {
  // The working date is passed by address, so a blank begin date can take it.
  return shared::PeriodFields(program_.terminal(), shared::kLegendPreviousQuit, kPeriod, 1,
                              &period_.begin_date, &period_.end_date, &program_.working_date());
}

void CriteriaScreen::ShowProcessing() {
  platform::Terminal& terminal = program_.terminal();
  // The hint at column 20 is 43 characters long; 50 blanks clear it before the shorter text is
  // written two columns further in.
  terminal.Display(20, 20, std::string(50, ' '));
  terminal.Display(20, 22, "Processing...");
}

}  // namespace rounds_added
