// The rounds summary as a report: printed pages or CSV rows from the same entries. The
// program runs it from its screen, `parscribe report rounds-summary` from the command line.
#pragma once

#include <string>
#include <vector>

#include "rounds_summary/rounds_blocks.h"
#include "shared/course_file.h"
#include "shared/report_printer.h"
#include "shared/report_run.h"
#include "shared/round_selection.h"

namespace rounds_summary {

// Prints the rounds summary of |selection| through |printer| from page 1, standard or
// |expanded| (the end line is the caller's). |course| supplies the names of the heading.
void PrintRoundsSummary(shared::RunObserver& observer, const shared::StatsFiles& files,
                        shared::ReportPrinter& printer, const shared::CourseRecord& course,
                        const shared::RoundSelection& selection, bool expanded);

// The CSV columns of the rounds summary.
inline constexpr const char* kCsvHeader[] = {
    "member_id",        "member_name",      "rounds_front9",    "rounds_back9",
    "rounds_18",        "holes_played",     "avg_18",           "best_18",
    "worst_18",         "avg_9",            "to_par_per_18",    "putts_per_18",
    "putts_per_gir",    "fairway_pct",      "gir_pct",          "scrambling_pct",
    "penalties_per_18", "three_putts",      "eagles_or_better_pct", "birdies_pct",
    "pars_pct",         "bogeys_pct",       "double_bogeys_or_worse_pct"};

// The row of one entry, with the figures of the printed pages: member ID as n-s, or "ALL"
// with an empty name for the club; to par per 18 without its "+".
std::vector<std::string> CsvRow(const RoundsEntry& entry);

}  // namespace rounds_summary
