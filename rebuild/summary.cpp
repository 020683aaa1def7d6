// REBUILD's summary lines.
#include "rebuild/summary.h"

namespace rebuild {
namespace {

// "  Records read ............. 180000": the label padded with dots to one column.
std::string Figure(const std::string& label, long value, const std::string& note = "") {
  // The line starts as two spaces, the label and a space, and dots pad it to 32 characters, with
  // at least one dot when the label is already that long. For example, "Records read" gives a
  // 15-character start, so 17 dots follow, then " 180000".
  std::string line = "  " + label + " ";
  line.append(line.size() < 32 ? 32 - line.size() : 1, '.');
  line += " " + std::to_string(value);
  if (!note.empty()) line += "  " + note;
  return line;
}

}  // namespace

std::vector<std::string> SummaryLines(const RebuildCommand& command, platform::FileStatus status,
                                      const platform::RebuildReport& report) {
  std::vector<std::string> lines;
  const std::string& file = command.file;
  // On a failed status only the failure and the "unchanged" line are shown, worded "rebuilt" or
  // "checked" after the /i flag, and no counts follow.
  if (!status.ok()) {
    lines.push_back("REBUILD: " + file + " was not " + (command.rebuild ? "rebuilt" : "checked") +
                    " (status " + status.str() + "): " + report.failure);
    lines.push_back("The file is unchanged.");
    return lines;
  }
  // Damage is reported before either branch, so a check and a rebuild both show it.
  if (!report.damage.empty()) {
    lines.push_back(file + " was damaged: " + report.damage);
  }
  // A check without /i compares the stored key spec with the requested one; an empty stored spec
  // is shown as "unreadable".
  if (!command.rebuild) {
    lines.push_back("Checked " + file + " (no /i: nothing was changed)");
    lines.push_back(Figure("Records", report.records_read));
    lines.push_back(Figure("Wrong record length", report.wrong_length));
    if (report.stored_key_spec != command.spec.ToString()) {
      lines.push_back("  Stored keys " + (report.stored_key_spec.empty() ? std::string("unreadable")
                                                                          : report.stored_key_spec) +
                      ", not " + command.spec.ToString());
    }
    lines.push_back(report.needs_rebuild ? "A rebuild is needed: run REBUILD with /i (and /e)."
                                         : "No rebuild is needed.");
    return lines;
  }
  // A non-empty broken copy marks a salvage, which also adds the "Found only in its pages" count
  // further down.
  if (!report.broken_copy.empty()) {
    lines.push_back("Salvaged into a fresh file; the damaged original is kept as");
    lines.push_back("  " + report.broken_copy);
  }
  lines.push_back("Rebuilt " + file + " with keys " + command.spec.ToString());
  // The earlier keys are listed only when they could be read and differ from the new spec.
  if (!report.stored_key_spec.empty() && report.stored_key_spec != command.spec.ToString()) {
    lines.push_back("  Keys before: " + report.stored_key_spec);
  }
  lines.push_back(Figure("Records read", report.records_read));
  if (!report.broken_copy.empty()) {
    lines.push_back(Figure("Found only in its pages", report.salvaged_from_pages));
  }
  lines.push_back(Figure("Records written", report.records_written));
  lines.push_back(Figure("Keys rebuilt", report.keys_rebuilt));
  lines.push_back(Figure("Duplicates of a unique key", report.duplicate_keys));
  lines.push_back(Figure("Wrong record length", report.wrong_length));
  // The set-aside figure appears only for a positive count, with the side file as its note.
  if (report.set_aside > 0) {
    lines.push_back(Figure("Records set aside", report.set_aside, "in " + report.side_file));
  }
  if (report.verified) {
    lines.push_back("Verified: every key reads " + std::to_string(report.records_written) +
                    " records in order.");
  }
  lines.push_back("Rebuild of " + file + " complete.");
  return lines;
}

}  // namespace rebuild
