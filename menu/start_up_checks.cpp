// The install check and the data file check of the menu's start.
#include "menu/start_up_checks.h"

#include <initializer_list>
#include <string>

#include "shared/record_text.h"

namespace menu {
namespace {

constexpr int kNameFieldLength = 25;
constexpr std::string_view kTitleLine = "PARSCRIBE - Release 1.0";
// The command that makes the data files, below the instructions of a failed data file check.
constexpr std::string_view kCreateDataFiles =
    "To create them here: parscribe init   (or start with: parscribe menu DIR)";

// Writes |text| on the report's next line (after |skip| - 1 untouched lines), column 1.
void ReportLine(platform::Terminal& terminal, CheckReport* report, std::string_view text,
                int skip = 1) {
  report->line += skip;
  terminal.Display(report->line, 1, text);
}

// The closing lines of a failed check: the title line after one free line, the
// instruction lines, then a blank line.
void CloseReport(platform::Terminal& terminal, CheckReport* report,
                 std::initializer_list<std::string_view> instructions) {
  ReportLine(terminal, report, kTitleLine, 2);
  for (std::string_view line : instructions) ReportLine(terminal, report, line);
}

void BlankLine(platform::Terminal& terminal, CheckReport* report) {
  ReportLine(terminal, report, std::string(platform::Terminal::kColumns, ' '));
}

}  // namespace

bool InstallCheck(platform::Terminal& terminal, const MenuSystem& system, CheckReport* report) {
  // The paths are shown only when all of them fit the name field, so that the report
  // lines look alike; the longest installed name has 8 characters.
  const bool paths_fit = system.installation_dir.size() + 1 + 8 <= kNameFieldLength;
  bool missing = false;
  for (std::string_view name : kInstalledFiles) {
    const std::string path = system.installation_dir + "/" + std::string(name);
    if (system.file_exists(path)) continue;
    missing = true;
    ReportLine(terminal, report, shared::PadTo(paths_fit ? path : name, kNameFieldLength));
    terminal.Display(report->line, kNameFieldLength + 1, "Not Installed!");
  }
  if (!missing) return true;
  CloseReport(terminal, report, {"Please refer to Software Installation Instructions"});
  if (!paths_fit) {
    // A long directory is continued on the following lines, leaving line 24 for the blank.
    const std::string looked_in = "Looked in: " + system.installation_dir;
    constexpr int kLastLookedInLine = platform::Terminal::kLines - 2;
    for (size_t at = 0; at < looked_in.size() && report->line < kLastLookedInLine;
         at += platform::Terminal::kColumns) {
      ReportLine(terminal, report, looked_in.substr(at, platform::Terminal::kColumns));
    }
  }
  BlankLine(terminal, report);
  return false;
}

bool DataFileCheck(platform::Terminal& terminal, const MenuSystem& system, CheckReport* report) {
  bool missing = false;
  for (std::string_view name : kDataFiles) {
    if (system.file_exists(std::string(name))) continue;
    missing = true;
    ReportLine(terminal, report, "Data File: ");
    terminal.Display(report->line, 12, shared::PadTo(name, kNameFieldLength));
    terminal.Display(report->line, 37, "Not Found!");
  }
  if (!missing) return true;
  CloseReport(terminal, report,
              {"Please refer to instructions on Setting Up", "and Maintaining a Working Directory.",
               kCreateDataFiles});
  BlankLine(terminal, report);
  return false;
}

}  // namespace menu
