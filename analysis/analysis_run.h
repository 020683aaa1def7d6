// The run of the system analysis: the rounds of the play period counted from the round
// file, then every member counted by status. The program runs it from its screen (the
// counts on the run display), `parscribe report analysis` from the command line (the
// counts as lines of text or CSV rows).
#pragma once

#include <string>

#include "analysis/count_table.h"
#include "analysis/round_path.h"
#include "shared/member_file.h"
#include "shared/report_printer.h"
#include "shared/report_run.h"
#include "shared/round_file.h"

namespace analysis {

// Counts into |table| (which shows each count through its observer): the frame of the round
// counts, the rounds dated from |begin_stored| to |end_stored| (YYYYMMDD), the frame of the
// member counts, every member. The halt check comes between records; a file status the run
// cannot handle ("GOLFSTAT FILE READ ERROR = ", "MEMBER FILE READ ERROR = ") goes to
// observer.FileError. |path| says how the rounds are read; kChoose looks up the first and
// last date played in the file first and picks by ReadWholeFile. Every path gives the same
// counts.
void CountAnalysis(shared::RunObserver& observer, shared::RoundFile& rounds,
                   shared::MemberFile& members, CountTable& table, const std::string& begin_stored,
                   const std::string& end_stored, RoundPath path = RoundPath::kChoose);

// The counts as the command line prints them: the title, the play period (|begin_date| and
// |end_date| in entry form MMDDYYYY) and the table's lines.
void PrintCountLines(shared::ReportPrinter& printer, const CountTable& table,
                     const std::string& begin_date, const std::string& end_date);

// The counts as CSV rows: tee_area, round_type, rounds for each of the nine cells (tee areas
// and round types named as the detail report prints them), then "members,active,N" and
// "members,inactive,N".
void WriteCountRows(shared::ReportPrinter& printer, const CountTable& table);

}  // namespace analysis
