// The run of the member list once the start prompt was answered Y: every member read in the
// list order, shown on the run display and printed, then the end of report.
#pragma once

#include "member_list/member_pages.h"
#include "shared/course_file.h"
#include "shared/report_frame.h"

namespace member_list {

// Runs the list through |frame| (which holds the program and its printer) up to the end of
// report ("DONE!" and the enter pause). |course| supplies the names of the page heading.
// A halt with H, a cancel at the printer retry and a member file status the list cannot
// handle ("MEMBER FILE READ ERROR = ") stop the program inside with return code 9.
void RunMemberList(shared::ReportFrame& frame, const shared::CourseRecord& course, ListOrder order,
                   bool expanded);

}  // namespace member_list
