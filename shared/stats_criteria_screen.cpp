// The criteria screen of the statistics reports and the checks of its fields.
#include "shared/stats_criteria_screen.h"

#include <string>

#include "platform/field_entry.h"
#include "shared/date_check.h"
#include "shared/member_range_fields.h"
#include "shared/period_fields.h"
#include "shared/screen_frame.h"
#include "shared/screen_texts.h"

namespace shared {
namespace {

constexpr MemberRangePlace kRange{11, 28, 35, 52, 59};
constexpr PeriodPlace kPeriod{14, 26, 49};
constexpr int kTeeLine = 17;
constexpr int kTypeLine = 18;
constexpr int kFlagCols[3] = {38, 52, 68};
constexpr int kChoiceCol = 68;

// Each single-character entry of this screen goes through here, and the key status comes back to
// the walk unchanged.
platform::KeyStatus Accept(platform::Terminal& terminal, int line, int col, int length,
                           platform::FieldKind kind, std::string* value) {
  return platform::AcceptField(terminal, platform::Field{line, col, length, kind, true}, value);
}

}  // namespace

StatsCriteriaScreen::StatsCriteriaScreen(Program& program, const StatsScreenLayout& layout,
                                         StatsCriteria& criteria)
    : program_(program), terminal_(program.terminal()), layout_(layout), criteria_(criteria) {}

// The frame and the fixed texts come first, then the current values with emphasis on. With
// |round_types| false, the round-type texts and flags 3 to 5 are never painted.
void StatsCriteriaScreen::Paint(const CourseRecord& course) {
  PaintScreenFrame(program_, kBannerMembersAndReports, course);
  terminal_.Display(8, layout_.title_col, layout_.title);
  DisplayTexts(terminal_, kRoundCriteriaTexts);
  if (layout_.round_types) DisplayTexts(terminal_, kRoundTypeTexts);
  terminal_.Display(layout_.choice_line, 15, layout_.choice_label);
  terminal_.Display(layout_.choice_line, 30, layout_.choice_options);
  ShowMemberRange(terminal_, kRange, RangeValues(), /*open_ends=*/true);
  terminal_.Display(kPeriod.line, kPeriod.begin_col, EntryToDisplay(criteria_.begin_date), true);
  terminal_.Display(kPeriod.line, kPeriod.end_col, EntryToDisplay(criteria_.end_date), true);
  for (size_t flag = 0; flag < (layout_.round_types ? 6u : 3u); ++flag) ShowFlag(flag);
  terminal_.Display(layout_.choice_line, kChoiceCol, criteria_.choice, true);
}

void StatsCriteriaScreen::ShowProcessing() {
  terminal_.Display(kStatsMemberPlace.line, 20, std::string(50, ' '));
  terminal_.Display(kStatsMemberPlace.line, 22, "Processing...");
}

// These are pointers into |criteria_|, so the shared range fields write straight into the
// criteria. They stay valid only while the criteria outlive the screen.
MemberRangeValues StatsCriteriaScreen::RangeValues() {
  return {&criteria_.start_number, &criteria_.start_suffix, &criteria_.stop_number,
          &criteria_.stop_suffix};
}

void StatsCriteriaScreen::ShowFlag(size_t flag) {
  terminal_.Display(flag < 3 ? kTeeLine : kTypeLine, kFlagCols[flag % 3], criteria_.flags[flag],
                    true);
}

// The message and its pause come first, then the legend is put back. Returning |next| tells the
// walk which field to enter next; the callers pass their own number, so the same field is asked
// again.
int StatsCriteriaScreen::Refuse(std::string_view message, int next) {
  MessageAndPause(terminal_, message);
  ShowMessage(terminal_, kLegendPreviousQuit);
  return next;
}

// |number| is the field's place in the walk. The check returns number + 1 to move on, or number
// (through Refuse) to repeat the field.
CriteriaField StatsCriteriaScreen::FlagField(int number, size_t flag) {
  std::string* value = &criteria_.flags[flag];
  const int line = flag < 3 ? kTeeLine : kTypeLine;
  const int col = kFlagCols[flag % 3];
  CriteriaField field;
  field.enter = [this, line, col, value] {
    return Accept(terminal_, line, col, 1, platform::FieldKind::kText, value);
  };
  field.check = [this, number, flag, value] {
    if (*value == "Y" || *value == "y") {
      *value = "Y";
    } else if (*value == "N" || *value == "n") {
      *value = "N";
    } else {
      // Anything else (a blank too) stores "Y" and asks again.
      *value = "Y";
      // The forced "Y" is shown before the refusal, so the field displays the value now held while
      // the message pauses.
      ShowFlag(flag);
      return Refuse(kMustBeYOrN, number);
    }
    return number + 1;
  };
  field.show = [this, flag] { ShowFlag(flag); };
  return field;
}

CriteriaField StatsCriteriaScreen::ChoiceField(int number) {
  std::string* value = &criteria_.choice;
  CriteriaField field;
  field.enter = [this, value] {
    return Accept(terminal_, layout_.choice_line, kChoiceCol, 1, platform::FieldKind::kText,
                  value);
  };
  field.check = [this, number, value] {
    // Only ASCII a to z are folded to upper case. For example, with letters "AB", a typed 'b' is
    // stored as "B" and the walk moves on, while 'c' is refused and stays in the field as typed.
    const char typed = (*value)[0] >= 'a' && (*value)[0] <= 'z'
                           ? static_cast<char>((*value)[0] - 'a' + 'A')
                           : (*value)[0];
    // The character typed stays in the field when it is not one of the answers.
    if (typed == ' ' || layout_.letters.find(typed) == std::string_view::npos) {
      return Refuse(layout_.choice_message, number);
    }
    *value = std::string(1, typed);
    return number + 1;
  };
  field.show = [this, value] {
    terminal_.Display(layout_.choice_line, kChoiceCol, *value, true);
  };
  return field;
}

// The flags are numbered from 7, after the six range and period fields. The choice takes the next
// number: 13 with round types (6 + 6 fields) and 10 without (6 + 3).
std::vector<CriteriaField> StatsCriteriaScreen::Fields() {
  std::vector<CriteriaField> fields =
      RangeAndPeriodFields(terminal_, kLegendPreviousQuit, kRange, RangeValues(), kPeriod,
                           &criteria_.begin_date, &criteria_.end_date, /*open_ends=*/true);
  const size_t flags = layout_.round_types ? 6 : 3;
  for (size_t flag = 0; flag < flags; ++flag) {
    fields.push_back(FlagField(7 + static_cast<int>(flag), flag));
  }
  fields.push_back(ChoiceField(static_cast<int>(fields.size()) + 1));
  return fields;
}

}  // namespace shared
