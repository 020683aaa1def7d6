// `parscribe report`: one subcommand per report, each registered by a function of its own
// file (report_member_list.cpp, ...) and listed in report_list.cpp. Exit status: 0 done,
// 1 a data file missing or damaged or the report not written, 2 a wrong command line, 130
// interrupted; on any failure one line on stderr and nothing on stdout.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "tools/data_tool.h"
#include "tools/report_options.h"
#include "tools/report_session.h"

namespace tools {

// The subcommands of `parscribe report` being set up.
class ReportCommands {
 public:
  // Does the report once its options are parsed and checked; returns the exit status.
  using Run = std::function<int(ReportSession& session)>;

  explicit ReportCommands(CLI::App& report) : report_(report) {}

  // Adds the report |name| with |description| and the shared options |which|. The report
  // adds its own options to the returned subcommand (their values kept where the run
  // finds them, e.g. captured by |run|).
  CLI::App& Add(const std::string& name, const std::string& description, unsigned which, Run run);

  // The report chosen on the command line and its options; null when none was.
  struct Chosen {
    const ReportOptions* options;
    const Run* run;
  };
  Chosen Find() const;

 private:
  struct Report {
    CLI::App* command;
    std::unique_ptr<ReportOptions> options;
    Run run;
  };
  CLI::App& report_;
  std::vector<Report> reports_;
};

// One registration per report (report_list.cpp calls them in the order of the help text).
using ReportRegistration = void (*)(ReportCommands& commands);
extern const std::vector<ReportRegistration> kReportRegistrations;

// Runs `parscribe report` with |args| (the arguments after "report").
int RunReportCommand(const std::vector<std::string>& args, ToolContext& context);

// The help text of `parscribe report` (every report and its options), and of one report.
std::string ReportHelp(const std::string& report = "");
// The names of the reports, in the order of the help text.
std::vector<std::string> ReportNames();

}  // namespace tools
