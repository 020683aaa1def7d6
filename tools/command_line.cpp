// CLI11 parsing with the data tool's exit statuses.
#include "tools/command_line.h"

namespace tools {
namespace {

constexpr size_t kHelpWidth = 79;

// |line| in lines of at most kHelpWidth columns, broken at blanks; a continuation starts
// under the line's description (the text after its first run of two or more blanks past the
// indentation), or under its indentation.
std::string Wrapped(std::string line) {
  std::string out;
  const size_t indent = line.find_first_not_of(' ');
  size_t hang = indent == std::string::npos ? 0 : indent;
  const size_t gap = line.find("  ", hang);
  if (gap != std::string::npos) {
    const size_t desc = line.find_first_not_of(' ', gap);
    if (desc != std::string::npos && desc < kHelpWidth - 20) hang = desc;
  }
  while (line.size() > kHelpWidth) {
    size_t cut = line.rfind(' ', kHelpWidth);
    if (cut == std::string::npos || cut <= hang) break;
    out += line.substr(0, cut);
    out.erase(out.find_last_not_of(' ') + 1);
    out += '\n';
    line = std::string(hang, ' ') + line.substr(line.find_first_not_of(' ', cut));
  }
  return out + line;
}

class NarrowHelp : public CLI::Formatter {
 public:
  std::string make_help(const CLI::App* app, std::string name,
                        CLI::AppFormatMode mode) const override {
    std::string help = CLI::Formatter::make_help(app, std::move(name), mode);
    // "Excludes: --csv" stands in the option's column: blanks keep the column.
    for (const char* note : {"Excludes: --csv", "Excludes: --pdf"}) {
      for (size_t at = help.find(note); at != std::string::npos; at = help.find(note, at)) {
        help.replace(at, std::string(note).size(), std::string(std::string(note).size(), ' '));
      }
    }
    std::string out;
    size_t start = 0;
    while (start < help.size()) {
      size_t end = help.find('\n', start);
      if (end == std::string::npos) end = help.size();
      std::string line = help.substr(start, end - start);
      line.erase(line.find_last_not_of(' ') + 1);
      out += Wrapped(line);
      if (end < help.size()) out += '\n';
      start = end + 1;
    }
    return out;
  }
};

}  // namespace

std::shared_ptr<CLI::Formatter> NarrowFormatter() { return std::make_shared<NarrowHelp>(); }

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
