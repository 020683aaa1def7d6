// The VORNGS13 criteria screen.
#include "analysis/criteria_screen.h"

#include <string_view>

#include "shared/date_check.h"
#include "shared/period_fields.h"
#include "shared/screen_frame.h"
#include "shared/screen_texts.h"

namespace analysis {
namespace {

constexpr shared::PeriodPlace kPeriod{11, 26, 49};

constexpr shared::ScreenText kTexts[] = {
    {8, 30, "*** SYSTEM ANALYSIS ***"},
    {10, 10, "PLAY PERIOD:"},
    {11, 15, "BEGIN DATE"},
    {11, 40, "END DATE"},
    {20, 21, "[Please Enter Selection Criteria At Cursor]"},
};

}  // namespace

CriteriaScreen::CriteriaScreen(shared::Program& program) : program_(program) {}

void CriteriaScreen::Paint(const shared::CourseRecord& course) {
  platform::Terminal& terminal = program_.terminal();
  shared::PaintScreenFrame(program_, shared::kBannerMembersAndReports, course);
  shared::DisplayTexts(terminal, kTexts);
  // Each date is kept in entry form MMDDYYYY and shown converted; the blank start value shows as "
  // /  /    ".
  terminal.Display(kPeriod.line, kPeriod.begin_col, shared::EntryToDisplay(begin_date_), true);
  terminal.Display(kPeriod.line, kPeriod.end_col, shared::EntryToDisplay(end_date_), true);
}

std::vector<shared::CriteriaField> CriteriaScreen::Fields() {
  // The fields get the addresses of begin_date_ and end_date_, so what they take in is what Paint
  // shows and what begin_stored and end_stored convert.
  return shared::PeriodFields(program_.terminal(), shared::kLegendPreviousQuit, kPeriod, 1,
                              &begin_date_, &end_date_);
}

// Stored form puts the year first (YYYYMMDD), so dates compare in calendar order.
std::string CriteriaScreen::begin_stored() const { return shared::EntryToStored(begin_date_); }
std::string CriteriaScreen::end_stored() const { return shared::EntryToStored(end_date_); }

}  // namespace analysis
