// The run of the detail report: the members of the range read in member ID order, each
// active member's rounds of the period selected by the include flags, printed as the
// report's pages (criteria footer after each member, criteria page at the end) or written
// as CSV rows. The program runs it from its screen, `parscribe report detail` from the
// command line.
#pragma once

#include "detail_report/criteria.h"
#include "shared/course_file.h"
#include "shared/member_file.h"
#include "shared/report_printer.h"
#include "shared/report_run.h"
#include "shared/round_file.h"

namespace detail_report {

// The data files the run reads; they must outlive it.
struct DetailFiles {
  shared::RoundFile& rounds;
  shared::MemberFile& members;
  shared::CourseFile& course;
};

// Prints the report through |printer| up to its criteria page (the end line is the
// caller's). |course| is the course record in the record area at the start (tee area "3"
// after the course check). Each member is shown to |observer| (line 20 of the run display),
// each selected round counted; the halt check comes between records; a file status the
// report cannot handle goes to observer.FileError.
void PrintDetailReport(shared::RunObserver& observer, const DetailFiles& files,
                       shared::ReportPrinter& printer, const Criteria& criteria,
                       shared::CourseRecord course);

// The CSV header of the detail report.
inline constexpr const char* kCsvHeader[] = {
    "member_id", "member_name", "date_played", "tee_area",  "round_type", "round_number",
    "score",     "putts",       "penalties",   "fairways",  "greens",     "fairway_chances"};
// The same rounds as PrintDetailReport as CSV rows through |printer|: a header, then per
// round the member ID (nnnn-s) and name, the date played (MM/DD/YYYY), tee area, round type
// and round number as printed, and the totals of the nine the round covers (the eighteen-hole
// totals for an eighteen-hole round).
void WriteDetailCsv(shared::RunObserver& observer, const DetailFiles& files,
                    shared::ReportPrinter& printer, const Criteria& criteria,
                    shared::CourseRecord course);

}  // namespace detail_report
