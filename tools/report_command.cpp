// Parsing `parscribe report` with CLI11 and running the chosen report.
#include "tools/report_command.h"

#include "tools/command_line.h"

namespace tools {
namespace {

// Shown at the top of the help text of `parscribe report`.
constexpr const char* kReportDescription =
    "Prints a report of a working directory's data files to standard output: the pages the\n"
    "report program prints, or with --csv comma-separated rows with a header. 'parscribe\n"
    "report REPORT --help' shows the options of one report.\n"
    "Exit status: 0 done; 1 a data file missing or damaged, or the report not written;\n"
    "2 a wrong command line; 130 interrupted (printed pages then end with the cancel line).\n"
    "On a failure the reason is one line on standard error and nothing is printed.";

// The CLI11 application of `parscribe report` with every report registered.
std::unique_ptr<CLI::App> MakeReportApp(std::unique_ptr<ReportCommands>* commands) {
  auto app = std::make_unique<CLI::App>(kReportDescription, "parscribe report");
  // Exactly one report must be named; a command line without one fails to parse.
  app->require_subcommand(1);
  app->formatter(NarrowFormatter());
  app->get_formatter()->column_width(34);
  *commands = std::make_unique<ReportCommands>(*app);
  // The registrations run in list order, which sets the order of the help text and of ReportNames.
  for (ReportRegistration registration : kReportRegistrations) registration(**commands);
  return app;
}

}  // namespace

CLI::App& ReportCommands::Add(const std::string& name, const std::string& description,
                              unsigned which, Run run) {
  // The options live on the heap, so the pointer given to CLI11 stays valid when reports_ grows
  // and moves its elements.
  CLI::App* command = report_.add_subcommand(name, description);
  auto options = std::make_unique<ReportOptions>();
  AddReportOptions(*command, which, options.get());
  reports_.push_back({command, std::move(options), std::move(run)});
  return *command;
}

ReportCommands::Chosen ReportCommands::Find() const {
  for (const Report& report : reports_) {
    // With a single subcommand required, at most one report is parsed; the first one found is the
    // chosen one.
    if (report.command->parsed()) return {report.options.get(), &report.run};
  }
  return {nullptr, nullptr};
}

int RunReportCommand(const std::vector<std::string>& args, ToolContext& context) {
  std::unique_ptr<ReportCommands> commands;
  std::unique_ptr<CLI::App> app = MakeReportApp(&commands);
  // A status here means parsing already ended the command, with help or an error; otherwise the
  // report runs.
  if (const std::optional<int> status = ParseArguments(*app, args, context)) return *status;
  const ReportCommands::Chosen chosen = commands->Find();
  if (chosen.run == nullptr) return kToolUsageError;
  // The session is built from the parsed options of the chosen report.
  ReportSession session(context, *chosen.options);
  return (*chosen.run)(session);
}

std::string ReportHelp(const std::string& report) {
  std::unique_ptr<ReportCommands> commands;
  std::unique_ptr<CLI::App> app = MakeReportApp(&commands);
  // An empty name gives the full help, with every report's options.
  if (report.empty()) return app->help("", CLI::AppFormatMode::All);
  return app->get_subcommand(report)->help();
}

std::vector<std::string> ReportNames() {
  std::unique_ptr<ReportCommands> commands;
  std::unique_ptr<CLI::App> app = MakeReportApp(&commands);
  std::vector<std::string> names;
  // An empty filter returns every subcommand, in the order they were added.
  for (const CLI::App* report : app->get_subcommands({})) names.push_back(report->get_name());
  return names;
}

}  // namespace tools
