// The printed lines of one round in the detail report: the column headings of both formats,
// the one-line round of the standard format and the six-line blocks of the expanded format.
#pragma once

#include <string>
#include <vector>

#include "shared/course_file.h"
#include "shared/report_printer.h"
#include "shared/round_file.h"

namespace detail_report {

// True for a round that covers both nines (round type "3"; any type but "1" and "2").
bool IsEighteenHoleRound(const shared::RoundRecord& round);

// Lines 9 and 10 of the page heading for the standard or the expanded format.
shared::PrintText ColumnHeading1(bool expanded);
shared::PrintText ColumnHeading2(bool expanded);

// The standard line of |round|, with the pars of |course| (the course record of its tee area).
shared::PrintText StandardRoundLine(const shared::RoundRecord& round,
                                    const shared::CourseRecord& course);

// The expanded lines of |round|: the front block (front-nine round), the back block
// (back-nine round) or both (eighteen-hole round), six lines each; the first line of each
// block is printed after 2, the others after 1.
std::vector<shared::PrintText> ExpandedRoundLines(const shared::RoundRecord& round,
                                                  const shared::CourseRecord& course);

}  // namespace detail_report
