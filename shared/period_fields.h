// The play period of a report's criteria screen: the begin date and end date fields of a
// criteria walk, with the date check and the rule that the period does not run backwards.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal.h"
#include "shared/report_walk.h"

namespace shared {

inline constexpr std::string_view kEndBeforeBeginDate =
    "End Date Must Not Be Less Than Begin Date!";

// Where the two dates stand on the criteria screen (display form, 10 columns each).
struct PeriodPlace {
  int line;
  int begin_col;
  int end_col;
};

// The begin date and the end date as fields |first| and |first| + 1 of a criteria walk whose
// key legend is |legend|. |*begin| and |*end| hold the dates in entry form (8 characters)
// and receive what is typed. Before each entry the date's 10 columns are blanked; afterwards
// (and after a function key) the date is shown again in display form, emphasised.
// On Enter the date check runs: an invalid date shows its message and the enter pause, the
// legend is written again and the same field is entered again. An end date before the begin
// date shows "End Date Must Not Be Less Than Begin Date!" with the enter pause and goes back
// to the begin date, the message left on the message line.
// With |blank_begin| (a date in entry form) a period may be left blank: a blank begin date
// takes |blank_begin| (the working date) and a blank end date the begin date; without it a
// blank date is refused by the date check like any other.
// The terminal, both dates and |blank_begin| must outlive the fields.
std::vector<CriteriaField> PeriodFields(platform::Terminal& terminal, std::string_view legend,
                                        const PeriodPlace& place, int first, std::string* begin,
                                        std::string* end,
                                        const std::string* blank_begin = nullptr);

// One date as field |number| of a walk at (|line|, |col|), entered, checked and shown like
// the begin date above. The terminal and |*date| must outlive the field.
CriteriaField DateField(platform::Terminal& terminal, std::string_view legend, int line, int col,
                        int number, std::string* date);

}  // namespace shared
