// OPTIMIZE from its command line to its summary.
#include "optimize/optimize_main.h"

#include <cstdio>

#include "platform/system.h"

namespace optimize {
namespace {

// |value| with thousands commas: 1234567 as "1,234,567".
std::string Grouped(long long value) {
  // The digits are grouped from the absolute value, and the sign is put back in front at the end.
  std::string digits = std::to_string(value < 0 ? -value : value);
  std::string text;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before each digit that has a multiple of 3 digits after it. For "1234567" (7
    // digits) that is before index 1 (6 after) and index 4 (3 after).
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return value < 0 ? "-" + text : text;
}

// One row of the before-and-after table: the label, then the three figures right-aligned.
std::string Row(const char* label, long records, long long bytes, long free_pages) {
  char line[96];
  // The label is left-aligned in 8 characters, and the figures are right-aligned in 13, 18 and 14
  // so they line up under the header line of SummaryLines.
  std::snprintf(line, sizeof line, "  %-8s%13s%18s%14s", label, Grouped(records).c_str(),
                Grouped(bytes).c_str(), Grouped(free_pages).c_str());
  return line;
}

}  // namespace

const char kUsage[] =
    "Usage: OPTIMIZE FILE\n"
    "Optimizes an indexed data file (GOLFSTAT.DAT, MEMBER.DAT): checks it, writes it\n"
    "afresh with every page full so that the space of deleted records goes back to\n"
    "the disk, rebuilds its indexes, checks it again and prints the record count and\n"
    "the file size before and after. The main menu runs it for options G\n"
    "(GOLFSTAT.DAT) and M (MEMBER.DAT).\n"
    "\n"
    "  FILE    the data file, e.g. GOLFSTAT.DAT (or a path such as\n"
    "          work/GOLFSTAT.DAT)\n"
    "  --help  this text\n"
    "\n"
    "A file another program has open is waited for a moment, then left alone. A\n"
    "failure or a kill at any moment leaves the file as it was or optimized.\n"
    "\n"
    "Exit status: 0 optimized; 1 not optimized, the file unchanged;\n"
    "2 wrong command line.\n";

std::vector<std::string> SummaryLines(const std::string& file, platform::FileStatus status,
                                      const platform::OptimizeReport& report) {
  // A failure gives three lines: the status, the report's own failure text, and advice chosen by
  // whether the file had already been replaced.
  if (!status.ok()) {
    return {"OPTIMIZE: " + file + " was not optimized (status " + status.str() + "):",
            report.failure,
            report.replaced ? "Rebuild its index with the menu's index recovery."
                            : "The file is unchanged."};
  }
  return {"Optimized " + file,
          "                Records      Size (bytes)    Free pages",
          Row("Before", report.records_before, report.bytes_before, report.free_pages_before),
          Row("After", report.records_after, report.bytes_after, report.free_pages_after),
          "Checked before and after: " + Grouped(report.records_after) + " records,",
          "every index whole and in order with one entry per record.",
          "Optimize of " + file + " complete."};
}

int RunOptimize(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string file;
  std::string error;
  for (const std::string& arg : args) {
    const std::string upper = platform::ToUpper(arg);
    // Help is matched case-insensitively at any position. It returns 0 at once, even after an
    // argument that was already recorded as an error.
    if (upper == "--HELP" || upper == "-H" || upper == "/?") {
      out << kUsage;
      return kOptimized;
    }
    // A "/" argument with no second "/", such as "/X", counts as a flag.
    if ((arg.starts_with("/") && arg.find('/', 1) == std::string::npos) || arg.starts_with("-")) {
      // An absolute path ("/home/club/GOLFSTAT.DAT") has more than its first "/".
      if (error.empty()) error = "unknown flag " + arg;
    } else if (!file.empty()) {
      // Only the first error is kept and reported.
      if (error.empty()) error = "more than one file named (" + file + ", " + arg + ")";
    } else {
      file = arg;
    }
  }
  if (error.empty() && file.empty()) error = "no file named";
  if (!error.empty()) {
    err << "OPTIMIZE: " << error << "\n" << kUsage;
    return kCommandLineError;
  }
  platform::OptimizeOptions options;
  // std::endl flushes each progress line, so every step shows while the optimize runs.
  options.progress = [&out](const std::string& line) { out << line << "..." << std::endl; };
  platform::OptimizeReport report;
  const platform::FileStatus status = platform::OptimizeIndexedFile(file, options, &report);
  for (const std::string& line : SummaryLines(file, status, report)) out << line << "\n";
  out.flush();
  return status.ok() ? kOptimized : kNotOptimized;
}

}  // namespace optimize
