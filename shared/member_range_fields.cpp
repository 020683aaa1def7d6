// The start and stop member fields of the report criteria screens.
#include "shared/member_range_fields.h"

#include <utility>

#include "platform/field_entry.h"
#include "shared/member_file.h"
#include "shared/screen_frame.h"

namespace shared {
namespace {

// The message and the enter pause, then the key legend; returns |next|.
int Refuse(platform::Terminal& terminal, std::string_view legend, std::string_view message,
           int next) {
  MessageAndPause(terminal, message);
  ShowMessage(terminal, legend);
  return next;
}

CriteriaField NumberField(platform::Terminal& terminal, std::string_view legend, int line, int col,
                          int number, std::string* value) {
  CriteriaField field;
  field.enter = [&terminal, line, col, value] {
    // The number is offered with its leading zeros blank and taken right-aligned.
    *value = MemberNumberDisplay(*value);
    return platform::AcceptField(
        terminal, platform::Field{line, col, 4, platform::FieldKind::kNumber, true}, value);
  };
  field.check = [&terminal, legend, number, value] {
    return *value == "0000" ? Refuse(terminal, legend, kMustNotBeZero, number) : number + 1;
  };
  field.show = [&terminal, line, col, value] {
    terminal.Display(line, col, MemberNumberDisplay(*value), true);
  };
  return field;
}

// |values| is set for the stop suffix, which completes the range and goes back to |first|
// when it runs backwards.
CriteriaField SuffixField(platform::Terminal& terminal, std::string_view legend, int line, int col,
                          int number, std::string* value, const MemberRangeValues* values,
                          int first) {
  CriteriaField field;
  field.enter = [&terminal, line, col, value] {
    return platform::AcceptField(
        terminal, platform::Field{line, col, 1, platform::FieldKind::kDigit, true}, value);
  };
  const MemberRangeValues range = values != nullptr ? *values : MemberRangeValues{};
  const bool completes = values != nullptr;
  field.check = [&terminal, legend, number, value, range, completes, first] {
    if (*value == "0") return Refuse(terminal, legend, kMustNotBeZero, number);
    if (completes &&
        *range.start_number + *range.start_suffix > *range.stop_number + *range.stop_suffix) {
      return Refuse(terminal, legend, kStartAfterStop, first);
    }
    return number + 1;
  };
  return field;
}

}  // namespace

std::vector<CriteriaField> MemberRangeFields(platform::Terminal& terminal, std::string_view legend,
                                             const MemberRangePlace& place, int first,
                                             const MemberRangeValues& values) {
  return {
      NumberField(terminal, legend, place.line, place.start_number_col, first, values.start_number),
      SuffixField(terminal, legend, place.line, place.start_suffix_col, first + 1,
                  values.start_suffix, nullptr, first),
      NumberField(terminal, legend, place.line, place.stop_number_col, first + 2,
                  values.stop_number),
      SuffixField(terminal, legend, place.line, place.stop_suffix_col, first + 3,
                  values.stop_suffix, &values, first)};
}

std::vector<CriteriaField> RangeAndPeriodFields(platform::Terminal& terminal,
                                                std::string_view legend,
                                                const MemberRangePlace& range_place,
                                                const MemberRangeValues& values,
                                                const PeriodPlace& period_place, std::string* begin,
                                                std::string* end) {
  std::vector<CriteriaField> fields = MemberRangeFields(terminal, legend, range_place, 1, values);
  for (CriteriaField& field : PeriodFields(terminal, legend, period_place, 5, begin, end)) {
    fields.push_back(std::move(field));
  }
  return fields;
}

void ShowMemberRange(platform::Terminal& terminal, const MemberRangePlace& place,
                     const MemberRangeValues& values) {
  terminal.Display(place.line, place.start_number_col, MemberNumberDisplay(*values.start_number),
                   true);
  terminal.Display(place.line, place.start_suffix_col, *values.start_suffix, true);
  terminal.Display(place.line, place.stop_number_col, MemberNumberDisplay(*values.stop_number),
                   true);
  terminal.Display(place.line, place.stop_suffix_col, *values.stop_suffix, true);
}

}  // namespace shared
