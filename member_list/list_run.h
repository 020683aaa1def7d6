// The run of the member list: every member read in the list order and reported to the run
// observer, printed as the list's pages or written as CSV rows. The program runs it from its
// screen, `parscribe report member-list` from the command line.
#pragma once

#include "member_list/member_pages.h"
#include "shared/course_file.h"
#include "shared/member_file.h"
#include "shared/report_printer.h"
#include "shared/report_run.h"

namespace member_list {

// Prints the list of every member of |members| in |order| through |printer| (from page 1;
// the end line is the caller's). |course| supplies the names of the page heading. Each
// member is shown to |observer| (lines 17 and 18 of the run display) and counted; the halt
// check comes between two members; a member file status the list cannot handle goes to
// observer.FileError ("MEMBER FILE READ ERROR = ").
void PrintMemberList(shared::RunObserver& observer, shared::MemberFile& members,
                     shared::ReportPrinter& printer, const shared::CourseRecord& course,
                     ListOrder order, bool expanded);

// The CSV header of the member list and the row of one member.
inline constexpr const char* kCsvHeader[] = {"member_id",      "member_name", "account_number",
                                            "status",         "comment_1",   "comment_2"};
// The same members as PrintMemberList, as CSV rows through |printer|: a header, then per
// member its ID (nnnn-s), name, account number, "ACTIVE" or "INACTIVE" and both comments.
void WriteMemberListCsv(shared::RunObserver& observer, shared::MemberFile& members,
                        shared::ReportPrinter& printer, ListOrder order);

}  // namespace member_list
