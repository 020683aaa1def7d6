// The VORNGS07 criteria screen and the checks of its fields.
#include "detail_report/criteria_screen.h"

#include <string>
#include <utility>

#include "platform/field_entry.h"
#include "shared/date_check.h"
#include "shared/member_range_fields.h"
#include "shared/period_fields.h"
#include "shared/screen_frame.h"
#include "shared/screen_texts.h"

namespace detail_report {
namespace {

// These places are used both for painting and for the field walk, so the values shown and the
// fields entered line up.
constexpr shared::MemberRangePlace kRange{11, 28, 35, 52, 59};
constexpr shared::PeriodPlace kPeriod{14, 26, 49};
constexpr int kFormatLabelCol = 65;

struct FlagPlace {
  int line;
  int col;
};
constexpr FlagPlace kFlagPlaces[kIncludeFlags] = {{17, 38}, {17, 52}, {17, 68},
                                                  {18, 38}, {18, 52}, {18, 68}};

platform::KeyStatus Accept(platform::Terminal& terminal, int line, int col, int length,
                           platform::FieldKind kind, std::string* value) {
  return platform::AcceptField(terminal, platform::Field{line, col, length, kind, true}, value);
}

}  // namespace

CriteriaScreen::CriteriaScreen(shared::Program& program, Criteria& criteria)
    : program_(program), terminal_(program.terminal()), criteria_(criteria) {}

void CriteriaScreen::Paint(const shared::CourseRecord& course) {
  shared::PaintScreenFrame(program_, shared::kBannerMembersAndReports, course);
  terminal_.Display(8, 25, "*** GOLF ROUND DETAIL REPORT ***");
  shared::DisplayTexts(terminal_, shared::kRoundCriteriaTexts);
  shared::DisplayTexts(terminal_, shared::kRoundTypeTexts);
  shared::ShowMemberRange(terminal_, kRange, Range());
  ShowDate(kPeriod.begin_col, criteria_.begin_date);
  ShowDate(kPeriod.end_col, criteria_.end_date);
  for (int flag = 0; flag < kIncludeFlags; ++flag) ShowFlag(flag);
  ShowFormatLabel();
}

shared::MemberRangeValues CriteriaScreen::Range() {
  return {&criteria_.start_number, &criteria_.start_suffix, &criteria_.stop_number,
          &criteria_.stop_suffix};
}

void CriteriaScreen::ShowDate(int col, const std::string& date) {
  terminal_.Display(kPeriod.line, col, shared::EntryToDisplay(date), true);
}

void CriteriaScreen::ShowFlag(int flag) {
  const FlagPlace& place = kFlagPlaces[flag];
  terminal_.Display(place.line, place.col, criteria_.flags[static_cast<size_t>(flag)], true);
}

void CriteriaScreen::ShowFormatLabel() {
  // Eight blanks, the width of "EXPANDED", clear both label lines when the format is neither E nor
  // S.
  std::string_view kind = "        ";
  std::string_view format = "        ";
  if (criteria_.format == "E" || criteria_.format == "S") {
    kind = criteria_.format == "E" ? "EXPANDED" : "STANDARD";
    format = " FORMAT ";
  }
  terminal_.Display(12, kFormatLabelCol, kind);
  terminal_.Display(13, kFormatLabelCol, format);
}

// The caller returns this as the next field number, so passing the refused field's own number
// keeps the walk on it.
int CriteriaScreen::Refuse(std::string_view message, int next) {
  shared::MessageAndPause(terminal_, message);
  shared::ShowMessage(terminal_, shared::kLegendPreviousQuit);
  return next;
}

shared::CriteriaField CriteriaScreen::FlagField(int number, int flag) {
  // The lambdas keep this pointer into criteria_.flags and the screen's this, so the criteria and
  // the screen must outlive the fields.
  std::string* value = &criteria_.flags[static_cast<size_t>(flag)];
  const FlagPlace place = kFlagPlaces[flag];
  shared::CriteriaField field;
  field.enter = [this, place, value] {
    return Accept(terminal_, place.line, place.col, 1, platform::FieldKind::kText, value);
  };
  // Lower-case answers are stored upper-case; an accepted flag moves on to field number + 1.
  field.check = [this, number, value] {
    if (*value == "Y" || *value == "y") {
      *value = "Y";
    } else if (*value == "N" || *value == "n") {
      *value = "N";
    } else {
      *value = "Y";
      // Field numbers are 7 + flag, so number - 7 is this flag: the refused entry is replaced by
      // "Y" and redrawn before the message.
      ShowFlag(number - 7);
      return Refuse(kMustBeYOrN, number);
    }
    return number + 1;
  };
  field.show = [this, flag] { ShowFlag(flag); };
  return field;
}

shared::CriteriaField CriteriaScreen::FormatField(int number) {
  shared::CriteriaField field;
  field.enter = [this] {
    // The label is cleared before the screen is saved, so restoring it later shows no stale label
    // until ShowFormatLabel repaints it.
    terminal_.Display(12, kFormatLabelCol, "        ");
    terminal_.Display(13, kFormatLabelCol, "        ");
    // show restores this image, so enter must have run first for saved_ to hold the screen under
    // the box.
    saved_ = terminal_.SaveScreen();
    shared::DrawPromptBox(terminal_);
    terminal_.Display(13, 32, "Enter Format Type");
    terminal_.Display(17, 29, "(S)tandard ,(E)xpanded");
    // The entry goes straight into criteria_.format, where check then normalises it.
    return Accept(terminal_, 15, 39, 1, platform::FieldKind::kText, &criteria_.format);
  };
  field.check = [this, number] {
    std::string& format = criteria_.format;
    if (format == "E" || format == "e") {
      format = "E";
    } else if (format == "S" || format == "s") {
      format = "S";
    } else {
      // The character typed stays in the field; the box stays up during the message.
      shared::MessageAndPause(terminal_, kMustBeEOrS);
      // Returning the same number keeps the walk on the format field.
      return number;
    }
    return number + 1;
  };
  field.show = [this] {
    // The saved screen takes the box away and puts the key legend back.
    terminal_.RestoreScreen(saved_);
    // Repainted after the restore because the saved image holds the cleared label.
    ShowFormatLabel();
  };
  return field;
}

std::vector<shared::CriteriaField> CriteriaScreen::Fields() {
  std::vector<shared::CriteriaField> fields =
      shared::RangeAndPeriodFields(terminal_, shared::kLegendPreviousQuit, kRange, Range(),
                                   kPeriod, &criteria_.begin_date, &criteria_.end_date);
  // The six range and period fields come first, so the flags are numbered 7 to 12 and the format
  // 13; the checks return these numbers, which must match the field's place in this list.
  for (int flag = 0; flag < kIncludeFlags; ++flag) fields.push_back(FlagField(7 + flag, flag));
  fields.push_back(FormatField(13));
  return fields;
}

}  // namespace detail_report
