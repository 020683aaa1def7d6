// The run of the detail report once the start prompt was answered Y: the members of the
// range read in member ID order, each active member's rounds of the period selected by the
// include flags and printed, the criteria footer after each, the criteria page at the end.
#pragma once

#include "detail_report/criteria.h"
#include "shared/course_file.h"
#include "shared/report_frame.h"

namespace detail_report {

// Runs the report through |frame| (which holds the program and its printer) up to the end
// of report ("DONE!" and the enter pause). |course| is the course record in the record area
// at the start (tee area "3" after the course check). A halt with H, a cancel at the
// printer retry and a file status the report cannot handle stop the program inside.
void RunDetailReport(shared::ReportFrame& frame, const Criteria& criteria,
                     shared::CourseRecord course);

}  // namespace detail_report
