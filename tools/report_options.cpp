// The shared options of the reports and their checks.
#include "tools/report_options.h"

#include <memory>

#include "shared/date_check.h"

namespace tools {
namespace {

// Empty text does not count as all digits, so an empty ID is refused.
bool AllDigits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// 1 to 3 different digits from 1 to 3.
std::string CheckDigitSet(const std::string& text) {
  // Catches empty text, more than three characters, and any character other than 1 to 3; for
  // example, "4" and "" both get this message.
  if (text.empty() || text.size() > 3 || text.find_first_not_of("123") != std::string::npos) {
    return "takes one or more of the digits 1, 2 and 3, e.g. 13";
  }
  for (size_t i = 0; i < text.size(); ++i) {
    // Looks for a later copy of each digit: "11" gives "names 1 twice", and "13" passes with "".
    if (text.find(text[i], i + 1) != std::string::npos) return "names " + text.substr(i, 1) + " twice";
  }
  return "";
}

}  // namespace

std::string MemberIdOption(const std::string& text) {
  // The member number as the screens show it, with or without its leading zeros (12-1 or
  // 0012-1), a hyphen and the suffix.
  const size_t dash = text.find('-');
  // Refuses text with no hyphen, an empty number, a number of more than four characters, or
  // anything other than exactly one character after the hyphen.
  if (dash == std::string::npos || dash == 0 || dash > 4 || text.size() != dash + 2) return "";
  // Pads the number to four digits and appends the suffix: "12-1" becomes "00" + "12" + "1" =
  // "00121", and so does "0012-1".
  const std::string id = std::string(4 - dash, '0') + text.substr(0, dash) + text.substr(dash + 1, 1);
  // A non-digit anywhere, a zero number such as 0000-1, or a zero suffix such as 12-0 is refused.
  if (!AllDigits(id) || id.starts_with("0000") || id[4] == '0') return "";
  return id;
}

void AddReportOptions(CLI::App& command, unsigned which, ReportOptions* options) {
  if (which & kDirOption) {
    command
        .add_option("--dir", options->dir,
                    "working directory holding the data files (default the current one)")
        ->type_name("DIR");
  }
  if (which & kMembersOption) {
    command
        .add_option_function<std::string>(
            "--members",
            [options](const std::string& range) {
              // Without a colon, both ends stay empty and the range is refused.
              const size_t colon = range.find(':');
              const std::string start =
                  colon == std::string::npos ? "" : MemberIdOption(range.substr(0, colon));
              const std::string stop =
                  colon == std::string::npos ? "" : MemberIdOption(range.substr(colon + 1));
              if (start.empty() || stop.empty()) {
                throw CLI::ValidationError("--members",
                                           "takes FROM:TO as member IDs from 1-1 to 9999-9, e.g. "
                                           "12-1:250-9");
              }
              // Both IDs are five zero-padded digits, so text order is numeric order:
              // 0002-1:0001-9 compares "00021" with "00019" and is refused.
              if (start > stop) {
                throw CLI::ValidationError("--members", "starts after it stops: " + range);
              }
              // The IDs are set only after both checks pass, so a refused range leaves the
              // defaults 00011 and 99999 in place.
              options->start_id = start;
              options->stop_id = stop;
            },
            "member IDs FROM:TO such as 12-1:250-9 (default every member)")
        ->type_name("FROM:TO");
  }
  if (which & kPeriodOption) {
    const CLI::Validator date(
        [](std::string& value) -> std::string {
          return shared::IsValidDate(value) ? "" : "takes a date MMDDYYYY from " +
                                                       std::string(kFirstDate) + " to " +
                                                       kLastDate + ", not " + value;
        },
        "");
    command.add_option("--from", options->from, "first date played, MMDDYYYY (default every date)")
        ->type_name("MMDDYYYY")
        ->check(date);
    command.add_option("--to", options->to, "last date played, MMDDYYYY")
        ->type_name("MMDDYYYY")
        ->check(date);
  }
  if (which & kTeesOption) {
    command
        .add_option("--tees", options->tees,
                    "tee areas taken: 1 front, 2 middle, 3 back (default 123)")
        ->type_name("123")
        ->check(CLI::Validator([](std::string& value) { return CheckDigitSet(value); }, ""));
  }
  if (which & kTypesOption) {
    command
        .add_option("--types", options->types,
                    "round types taken: 1 front nine, 2 back nine, 3 eighteen holes "
                    "(default 123)")
        ->type_name("123")
        ->check(CLI::Validator([](std::string& value) { return CheckDigitSet(value); }, ""));
  }
  if (which & kFormatOption) {
    command
        .add_option_function<std::string>(
            "--format", [options](const std::string& format) { options->expanded = format == "expanded"; },
            "report format (default standard)")
        ->type_name("standard|expanded")
        ->check(CLI::IsMember({"standard", "expanded"}).description(""));
  }
  if (which & kCsvOption) {
    // --pdf belongs to kCsvOption and cannot be used together with --csv.
    command.add_flag("--csv", options->csv, "comma-separated rows with a header instead of pages");
    command
        .add_option("--pdf", options->pdf,
                    "the pages as a PDF written to FILE (replaced) instead of standard output; "
                    "PARSCRIBE_PAPER=a4 for A4")
        ->type_name("FILE")
        ->excludes("--csv");
  }
  if (which & kPeriodOption) {
    // Checked once every option is in: the period must not end before it begins.
    command.parse_complete_callback([options] {
      // The dates are compared in stored form, not as typed, because MMDDYYYY text does not sort
      // by date: as text, 12312023 is greater than 01012024.
      if (shared::EntryToStored(options->from) > shared::EntryToStored(options->to)) {
        throw CLI::ValidationError("--from/--to", "the period ends before it begins: " +
                                                      options->from + " to " + options->to);
      }
    });
  }
}

}  // namespace tools
