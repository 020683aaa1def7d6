// The VORNGS12 criteria screen.
#include "purge/criteria_screen.h"

#include "platform/field_entry.h"
#include "shared/date_check.h"
#include "shared/period_fields.h"
#include "shared/screen_frame.h"
#include "shared/screen_texts.h"

namespace purge {
namespace {

// The screen lines of the two fields; both values stand at kValueCol.
constexpr int kCutOffLine = 11;
constexpr int kInactiveLine = 13;
constexpr int kValueCol = 45;

constexpr shared::ScreenText kTexts[] = {
    {8, 31, "*** PURGE ROUNDS ***"},
    {10, 10, "PURGE CRITERIA:"},
    {kCutOffLine, 15, "ROUNDS PLAYED BEFORE"},
    {kInactiveLine, 15, "INACTIVE MEMBERS ONLY (Y/N):"},
    {20, 21, "[Please Enter Selection Criteria At Cursor]"},
};

}  // namespace

CriteriaScreen::CriteriaScreen(shared::Program& program) : program_(program) {}

void CriteriaScreen::Paint(const shared::CourseRecord& course) {
  platform::Terminal& terminal = program_.terminal();
  shared::PaintScreenFrame(program_, shared::kBannerMembersAndReports, course);
  shared::DisplayTexts(terminal, kTexts);
  // The cut-off date is held in its eight-character entry form and shown in display form, blank
  // until entered.
  terminal.Display(kCutOffLine, kValueCol, shared::EntryToDisplay(cut_off_date_), true);
  terminal.Display(kInactiveLine, kValueCol, inactive_only_, true);
}

std::vector<shared::CriteriaField> CriteriaScreen::Fields() {
  platform::Terminal& terminal = program_.terminal();
  shared::CriteriaField cut_off = shared::DateField(terminal, shared::kLegendPreviousQuit,
                                                    kCutOffLine, kValueCol, 1, &cut_off_date_);
  // After the date check: rounds of days still to come are no one's to purge.
  cut_off.check = [this, &terminal, date_check = cut_off.check] {
    // A check returns the field to go to next; only when the date check passes (2) is the working
    // date compared, other results go through unchanged.
    const int next = date_check();
    if (next != 2) return next;
    // Both dates go to stored form first; compared as MMDDYYYY, 12122020 would sort after
    // 01012021.
    if (shared::EntryToStored(cut_off_date_) > shared::EntryToStored(program_.working_date())) {
      shared::MessageAndPause(terminal, kCutOffAfterWorkingDate);
      shared::ShowMessage(terminal, shared::kLegendPreviousQuit);
      // 1 keeps the cursor on the date after the message.
      return 1;
    }
    return 2;
  };

  shared::CriteriaField inactive;
  inactive.enter = [this, &terminal] {
    return platform::AcceptField(
        terminal, platform::Field{kInactiveLine, kValueCol, 1, platform::FieldKind::kText, true},
        &inactive_only_);
  };
  inactive.check = [this, &terminal] {
    // Lower case is taken and made upper, as criteria() tests for exactly "Y".
    if (inactive_only_ == "Y" || inactive_only_ == "y") {
      inactive_only_ = "Y";
    } else if (inactive_only_ == "N" || inactive_only_ == "n") {
      inactive_only_ = "N";
    } else {
      // A bad entry is reset to Y and field 2 entered again; 3 goes on to the walk's start prompt.
      inactive_only_ = "Y";
      shared::MessageAndPause(terminal, kMustBeYOrN);
      shared::ShowMessage(terminal, shared::kLegendPreviousQuit);
      return 2;
    }
    return 3;
  };
  inactive.show = [this, &terminal] {
    terminal.Display(kInactiveLine, kValueCol, inactive_only_, true);
  };
  return {cut_off, inactive};
}

PurgeCriteria CriteriaScreen::criteria() const {
  // Anything but "Y" here means the rounds of every member.
  return {shared::EntryToStored(cut_off_date_), inactive_only_ == "Y"};
}

}  // namespace purge
