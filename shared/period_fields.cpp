// The begin and end date fields of the report criteria screens.
#include "shared/period_fields.h"

#include "platform/field_entry.h"
#include "shared/date_check.h"
#include "shared/screen_frame.h"

namespace shared {
namespace {

constexpr int kDateLength = 8;
constexpr int kDisplayLength = 10;

bool Blank(const std::string& date) { return date.find_first_not_of(' ') == std::string::npos; }

// |begin| is set for the end date. |blank_value| (may be null) is what a blank entry takes.
CriteriaField DateField(platform::Terminal& terminal, std::string_view legend, int line, int col,
                        int number, std::string* value, const std::string* begin,
                        const std::string* blank_value) {
  CriteriaField field;
  field.enter = [&terminal, line, col, value] {
    terminal.Display(line, col, std::string(kDisplayLength, ' '));
    return platform::AcceptField(
        terminal, platform::Field{line, col, kDateLength, platform::FieldKind::kText, true}, value);
  };
  field.check = [&terminal, legend, number, value, begin, blank_value] {
    if (blank_value != nullptr && Blank(*value)) *value = *blank_value;
    if (DateCheck(terminal, *value) != kDateValid) {
      ShowMessage(terminal, legend);
      return number;
    }
    // Only the end date has a begin date to compare with; the comparison is on the stored
    // form, where the year leads.
    if (begin != nullptr && EntryToStored(*value) < EntryToStored(*begin)) {
      MessageAndPause(terminal, kEndBeforeBeginDate);
      return number - 1;
    }
    return number + 1;
  };
  field.show = [&terminal, line, col, value] {
    terminal.Display(line, col, EntryToDisplay(*value), true);
  };
  return field;
}

}  // namespace

std::vector<CriteriaField> PeriodFields(platform::Terminal& terminal, std::string_view legend,
                                        const PeriodPlace& place, int first, std::string* begin,
                                        std::string* end, const std::string* blank_begin) {
  return {DateField(terminal, legend, place.line, place.begin_col, first, begin, nullptr,
                    blank_begin),
          DateField(terminal, legend, place.line, place.end_col, first + 1, end, begin,
                    blank_begin != nullptr ? begin : nullptr)};
}

CriteriaField DateField(platform::Terminal& terminal, std::string_view legend, int line, int col,
                        int number, std::string* date) {
  return DateField(terminal, legend, line, col, number, date, nullptr, nullptr);
}

}  // namespace shared
