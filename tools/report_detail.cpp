// `parscribe report detail`: the golf round detail report of VORNGS07 for a member range,
// a play period, tee areas and round types, in the standard or the expanded format, or as
// CSV rows.
#include "detail_report/criteria.h"
#include "detail_report/report_run.h"
#include "tools/report_command.h"

namespace tools {
namespace {

// The criteria the screen would hold after the same entries.
detail_report::Criteria CriteriaOf(const ReportOptions& options) {
  detail_report::Criteria criteria;
  options.SetMemberRange(&criteria);
  criteria.begin_date = options.from;
  criteria.end_date = options.to;
  for (int i = 0; i < 3; ++i) {
    const char digit = static_cast<char>('1' + i);
    criteria.flags[static_cast<size_t>(detail_report::kFrontTee + i)] =
        options.TakesTee(digit) ? "Y" : "N";
    criteria.flags[static_cast<size_t>(detail_report::kFrontNine + i)] =
        options.TakesType(digit) ? "Y" : "N";
  }
  criteria.format = options.expanded ? "E" : "S";
  return criteria;
}

}  // namespace

void RegisterDetailReport(ReportCommands& commands) {
  commands.Add(
      "detail",
      "the rounds of the active members of a member range and play period (the golf round "
      "detail report, menu option Q)",
      kDirOption | kMembersOption | kPeriodOption | kTeesOption | kTypesOption | kFormatOption |
          kCsvOption,
      [](ReportSession& session) {
        shared::CourseRecord course;
        if (!session.Begin(&course)) return 1;
        const detail_report::Criteria criteria = CriteriaOf(session.options());
        const detail_report::DetailFiles files{session.rounds(), session.members(),
                                               session.course()};
        if (session.options().csv) {
          detail_report::WriteDetailCsv(session.run(), files, session.printer(), criteria,
                                        course);
        } else {
          detail_report::PrintDetailReport(session.run(), files, session.printer(), criteria,
                                           course);
        }
        return session.Finish();
      });
}

}  // namespace tools
