// REBUILD from its command line to its summary.
#include "rebuild/rebuild_main.h"

#include "platform/indexed_file_rebuild.h"
#include "shared/data_file_lookup.h"
#include "rebuild/command_line.h"
#include "rebuild/summary.h"

namespace rebuild {

int RunRebuild(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  RebuildCommand command;
  const std::string error = ParseCommandLine(args, &command);
  if (!error.empty()) {
    err << "REBUILD: " << error << "\n" << kUsage;
    return kCommandLineError;
  }
  if (command.help) {
    out << kUsage;
    return kRebuilt;
  }
  platform::RebuildOptions options;
  options.rebuild = command.rebuild;
  options.set_aside = command.set_aside;
  options.verify = command.verify;
  // The record length of a data file of the system is known even when its file is too
  // damaged to tell; any other file must still hold its own.
  const std::optional<shared::DataFileLayout> layout = shared::DataFileLayoutNamed(command.file);
  if (layout) {
    options.record_length = layout->record_length;
    if (command.spec.ToString() != layout->key_spec) {
      out << "Note: the programs open " << layout->name << " with the keys " << layout->key_spec
          << ".\n";
    }
  }
  if (!command.quiet) {
    options.progress = [&out](const std::string& line) { out << line << "..." << std::endl; };
  }
  platform::RebuildReport report;
  const platform::FileStatus status =
      platform::RebuildIndexedFile(command.file, command.spec, options, &report);
  for (const std::string& line : SummaryLines(command, status, report)) out << line << "\n";
  out.flush();
  if (!status.ok() || (!command.rebuild && report.needs_rebuild)) return kNotRebuilt;
  return kRebuilt;
}

}  // namespace rebuild
