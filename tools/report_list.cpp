// The reports of `parscribe report`, in the order of its help text: one registration each,
// defined in the report's own file.
#include "tools/report_command.h"

namespace tools {

void RegisterDetailReport(ReportCommands& commands);
void RegisterHoleSummaryReport(ReportCommands& commands);
void RegisterRoundsSummaryReport(ReportCommands& commands);
void RegisterRoundsAddedReport(ReportCommands& commands);
void RegisterBillingReport(ReportCommands& commands);
void RegisterMemberListReport(ReportCommands& commands);
void RegisterAnalysisReport(ReportCommands& commands);

const std::vector<ReportRegistration> kReportRegistrations = {
    RegisterDetailReport,
    RegisterHoleSummaryReport,
    RegisterRoundsSummaryReport,
    RegisterMemberListReport,
    RegisterAnalysisReport,
    RegisterRoundsAddedReport,
    RegisterBillingReport,
};

}  // namespace tools
