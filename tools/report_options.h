// The options the reports of `parscribe report` share (--dir, --members, --from, --to,
// --tees, --types, --format, --csv), added to a report's subcommand and checked there with
// the same rules as the criteria screens (the date check, start not after stop).
#pragma once

#include <string>

#include <CLI/CLI.hpp>

namespace tools {

// Which shared options a report takes (a report adds its own beside them).
enum ReportOption : unsigned {
  kDirOption = 1 << 0,      // --dir DIR: the working directory (default the current one)
  kMembersOption = 1 << 1,  // --members FROM:TO, member IDs n-s (default every member:
                            // 0001-1:9999-9)
  kPeriodOption = 1 << 2,   // --from MMDDYYYY, --to MMDDYYYY (default every date)
  kTeesOption = 1 << 3,     // --tees: the tee areas taken, digits 1-3 (default 123)
  kTypesOption = 1 << 4,    // --types: the round types taken, 1 front nine, 2 back nine,
                            // 3 eighteen holes (default 123)
  kFormatOption = 1 << 5,   // --format standard|expanded (default standard)
  kCsvOption = 1 << 6,      // --csv: rows instead of pages; --pdf FILE: the pages as a PDF
};

inline constexpr const char* kFirstDate = "01011980";  // the date check's range
inline constexpr const char* kLastDate = "12312079";

// The values of the shared options, as the criteria screens hold them once checked.
struct ReportOptions {
  std::string dir = ".";
  std::string start_id = "00011";  // member IDs, 5 digits
  std::string stop_id = "99999";
  std::string from = kFirstDate;   // MMDDYYYY
  std::string to = kLastDate;
  std::string tees = "123";
  std::string types = "123";
  bool expanded = false;
  bool csv = false;
  std::string pdf;  // the PDF the pages go to instead of standard output, or empty

  // True when |tee_area| ("1"-"3") / |round_type| is taken.
  bool TakesTee(char tee_area) const { return tees.find(tee_area) != std::string::npos; }
  bool TakesType(char round_type) const { return types.find(round_type) != std::string::npos; }

  // Sets the four member range fields of a criteria screen's values (start_number,
  // start_suffix, stop_number, stop_suffix) as the screen would hold them after --members.
  template <typename Criteria>
  void SetMemberRange(Criteria* criteria) const {
    criteria->start_number = start_id.substr(0, 4);
    criteria->start_suffix = start_id.substr(4, 1);
    criteria->stop_number = stop_id.substr(0, 4);
    criteria->stop_suffix = stop_id.substr(4, 1);
  }
};

// Adds the options |which| to |command|, their values going to |*options|, which must
// outlive the command. A malformed value, a member range or a period the wrong way round
// is a CLI::ValidationError when the command line is parsed.
void AddReportOptions(CLI::App& command, unsigned which, ReportOptions* options);

// "n-s" (the number with or without its leading zeros) as the 5-digit member ID, or "" when |text| is not of that form or its number
// or suffix is zero (as the criteria screens refuse them).
std::string MemberIdOption(const std::string& text);

}  // namespace tools
