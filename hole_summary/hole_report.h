// The hole summary as a report: printed pages or CSV rows from the same blocks. The program
// runs it from its screen, `parscribe report hole-summary` from the command line.
#pragma once

#include <string>
#include <vector>

#include "hole_summary/hole_blocks.h"
#include "shared/course_file.h"
#include "shared/report_printer.h"
#include "shared/report_run.h"
#include "shared/round_selection.h"

namespace hole_summary {

// Prints the hole summary of |criteria| through |printer| from page 1 (the end line is the
// caller's). |course| supplies the names of the page heading.
void PrintHoleSummary(shared::RunObserver& observer, const shared::StatsFiles& files,
                      shared::ReportPrinter& printer, const shared::CourseRecord& course,
                      const HoleCriteria& criteria);

// The CSV columns of the hole summary.
inline constexpr const char* kCsvHeader[] = {
    "member_id",   "member_name", "tee_area",     "hole",        "par",
    "played",      "avg_score",   "avg_to_par",   "avg_putts",   "fairway_pct",
    "gir_pct",     "penalties",   "eagles_or_better", "birdies", "pars",
    "bogeys",      "double_bogeys_or_worse"};

// The rows of one block: one per hole 1-18, with the figures of the printed hole lines
// (member ID as n-s and the name, both empty for the club; an
// average to par without its "+").
std::vector<std::vector<std::string>> CsvRows(const HoleBlock& block);

}  // namespace hole_summary
