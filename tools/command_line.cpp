// CLI11 parsing with the data tool's exit statuses.
#include "tools/command_line.h"

namespace tools {

std::optional<int> ParseArguments(CLI::App& app, const std::vector<std::string>& args,
                                  ToolContext& context) {
  // CLI11 takes the arguments last first.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    // Before any subcommand: every subcommand with its options.
    context.out << app.help("", app.get_subcommands().empty() ? CLI::AppFormatMode::All
                                                              : CLI::AppFormatMode::Normal);
    return kToolOk;
  } catch (const CLI::CallForAllHelp&) {
    context.out << app.help("", CLI::AppFormatMode::All);
    return kToolOk;
  } catch (const CLI::ParseError& error) {
    std::string reason = error.what();
    for (char& c : reason) {
      if (c == '\n') c = ' ';
    }
    while (!reason.empty() && reason.back() == ' ') reason.pop_back();
    context.err << app.get_name() << ": " << reason << "\n";
    return kToolUsageError;
  }
  return std::nullopt;
}

}  // namespace tools
