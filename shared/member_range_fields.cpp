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
  // The message and pause come first, then the legend rewrites the message line; |next| is the
  // field number the walk enters next.
  MessageAndPause(terminal, message);
  ShowMessage(terminal, legend);
  return next;
}

// The member number as shown; with |open_ends| a blank number (0000) is all blank.
std::string NumberShown(const std::string& number, bool open_ends) {
  // Without |open_ends| a number of 0000 shows as "   0"; with it, as four blanks.
  return open_ends && number == "0000" ? std::string(4, ' ') : MemberNumberDisplay(number);
}

// With |open_ends| the suffix 0 of a blank number is shown blank too.
std::string SuffixShown(const std::string& number, const std::string& suffix, bool open_ends) {
  // The suffix is blanked only when both the number is 0000 and the suffix is 0; "0000" with "3"
  // still shows "3".
  return open_ends && number == "0000" && suffix == "0" ? " " : suffix;
}

CriteriaField NumberField(platform::Terminal& terminal, std::string_view legend, int line, int col,
                          int number, std::string* value, bool open_ends) {
  CriteriaField field;
  // The value is replaced by its shown form before entry, so the field opens on what the screen
  // shows; the tests expect "12" typed to come back as "0012".
  field.enter = [&terminal, line, col, value, open_ends] {
    // The number is offered with its leading zeros blank and taken right-aligned.
    *value = NumberShown(*value, open_ends);
    return platform::AcceptField(
        terminal, platform::Field{line, col, 4, platform::FieldKind::kNumber, true}, value);
  };
  field.check = [&terminal, legend, number, value, open_ends] {
    // A refusal returns |number|, so the same field is entered again; any other value moves to the
    // next field.
    return *value == "0000" && !open_ends ? Refuse(terminal, legend, kMustNotBeZero, number)
                                          : number + 1;
  };
  field.show = [&terminal, line, col, value, open_ends] {
    terminal.Display(line, col, NumberShown(*value, open_ends), true);
  };
  return field;
}

// |values| is set for the stop suffix, which completes the range and goes back to |first|
// when it runs backwards. |own_number| is the member number the suffix belongs to.
CriteriaField SuffixField(platform::Terminal& terminal, std::string_view legend, int line, int col,
                          int number, std::string* value, const std::string* own_number,
                          const MemberRangeValues* values, int first, bool open_ends) {
  CriteriaField field;
  field.enter = [&terminal, line, col, value] {
    return platform::AcceptField(
        terminal, platform::Field{line, col, 1, platform::FieldKind::kDigit, true}, value);
  };
  // The range struct is copied by value, which copies its four pointers, so the check still
  // reaches the strings after the caller's MemberRangeValues is gone while reading them as they
  // are when the check runs.
  const MemberRangeValues range = values != nullptr ? *values : MemberRangeValues{};
  const bool completes = values != nullptr;
  field.check = [&terminal, legend, number, value, own_number, range, completes, first,
                 open_ends] {
    // With open ends a blank member number stands for the lowest or highest member,
    // whatever its suffix.
    const bool blank_member = open_ends && *own_number == "0000";
    // A suffix of 0 is allowed only when its own member number is blank under |open_ends|.
    if (*value == "0" && !blank_member) return Refuse(terminal, legend, kMustNotBeZero, number);
    if (completes) {
      // Both IDs are five-character strings of four digits and one digit, so string order matches
      // numeric order, e.g. start 0005/1 and stop 0004/9 compare "00051" > "00049" and are
      // refused.
      const std::string start = open_ends ? OpenStartId(*range.start_number, *range.start_suffix)
                                          : *range.start_number + *range.start_suffix;
      const std::string stop = open_ends ? OpenStopId(*range.stop_number, *range.stop_suffix)
                                         : *range.stop_number + *range.stop_suffix;
      // The walk is sent back to |first|, the start member number, not to the stop suffix that was
      // just entered.
      if (start > stop) return Refuse(terminal, legend, kStartAfterStop, first);
    }
    return number + 1;
  };
  return field;
}

}  // namespace

std::vector<CriteriaField> MemberRangeFields(platform::Terminal& terminal, std::string_view legend,
                                             const MemberRangePlace& place, int first,
                                             const MemberRangeValues& values, bool open_ends) {
  // Only the stop suffix gets |values|, so the range is checked once, after all four parts are in;
  // both suffix fields name |first| as their way back.
  return {NumberField(terminal, legend, place.line, place.start_number_col, first,
                      values.start_number, open_ends),
          SuffixField(terminal, legend, place.line, place.start_suffix_col, first + 1,
                      values.start_suffix, values.start_number, nullptr, first, open_ends),
          NumberField(terminal, legend, place.line, place.stop_number_col, first + 2,
                      values.stop_number, open_ends),
          SuffixField(terminal, legend, place.line, place.stop_suffix_col, first + 3,
                      values.stop_suffix, values.stop_number, &values, first, open_ends)};
}

std::string OpenStartId(const std::string& number, const std::string& suffix) {
  // A blank number ignores its suffix, so "0000" with any suffix is the lowest ID.
  return number == "0000" ? "00000" : number + suffix;
}

std::string OpenStopId(const std::string& number, const std::string& suffix) {
  return number == "0000" ? "99999" : number + suffix;
}

std::vector<CriteriaField> RangeAndPeriodFields(platform::Terminal& terminal,
                                                std::string_view legend,
                                                const MemberRangePlace& range_place,
                                                const MemberRangeValues& values,
                                                const PeriodPlace& period_place, std::string* begin,
                                                std::string* end, bool open_ends) {
  // The member range always takes fields 1-4, so the period continues the numbering at 5.
  std::vector<CriteriaField> fields =
      MemberRangeFields(terminal, legend, range_place, 1, values, open_ends);
  for (CriteriaField& field : PeriodFields(terminal, legend, period_place, 5, begin, end)) {
    fields.push_back(std::move(field));
  }
  return fields;
}

// The same shown forms as the fields use, so a redrawn screen matches what each entry offers.
void ShowMemberRange(platform::Terminal& terminal, const MemberRangePlace& place,
                     const MemberRangeValues& values, bool open_ends) {
  terminal.Display(place.line, place.start_number_col,
                   NumberShown(*values.start_number, open_ends), true);
  terminal.Display(place.line, place.start_suffix_col,
                   SuffixShown(*values.start_number, *values.start_suffix, open_ends), true);
  terminal.Display(place.line, place.stop_number_col, NumberShown(*values.stop_number, open_ends),
                   true);
  terminal.Display(place.line, place.stop_suffix_col,
                   SuffixShown(*values.stop_number, *values.stop_suffix, open_ends), true);
}

}  // namespace shared
