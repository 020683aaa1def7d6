// Command dispatch of the data tool.
#include "tools/data_tool.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/system.h"
#include "shared/data_file_lookup.h"
#include "shared/date_check.h"
#include "tools/demo.h"
#include "tools/data_file_path.h"
#include "tools/init_files.h"
#include "tools/menu_command.h"
#include "tools/record_dump.h"
#include "tools/record_load.h"
#include "tools/report_command.h"
#include "tools/standard_output.h"

namespace tools {
namespace {

// Printed on standard output for --help or help, and after the one-line reason of every usage
// error on standard error; a command's entry here has to follow what RunCommand and its handler
// accept.
constexpr std::string_view kUsage =
    "Usage: parscribe COMMAND [ARGUMENTS]\n"
    "The data tool of PARSCRIBE: creates, fills and prints the data files of a\n"
    "working directory (GOLFSTAT.DAT rounds, MEMBER.DAT members, COURSE.DAT the\n"
    "course).\n"
    "\n"
    "  init [DIR]         create GOLFSTAT.DAT and MEMBER.DAT empty and COURSE.DAT\n"
    "                     with the tee areas 1, 2 and 3 not yet set up (DIR: default\n"
    "                     the current directory, made if missing); refuses if any\n"
    "                     data file exists\n"
    "  load FILE.DAT      read one fixed-length record per line from standard input\n"
    "                     (114 characters for GOLFSTAT.DAT, 104 for MEMBER.DAT, 75\n"
    "                     for COURSE.DAT; LF or CR LF) and write them, replacing\n"
    "                     records with the same key; all or nothing: a bad line is\n"
    "                     named and nothing is written\n"
    "  dump FILE.DAT      print the records in primary-key order, one per line\n"
    "  demo [DIR] [--rounds N] [--members M] [--date MMDDYYYY]\n"
    "                     make a working directory (default the current one) to look\n"
    "                     around in: a complete course, M members (default 40), N\n"
    "                     rounds (default 3000) played over the two years up to the\n"
    "                     working date (default today), and DATE.CTL; refuses if any\n"
    "                     data file exists.\n"
    "                     Quick even for --rounds 1000000 --members 10000\n"
    "  menu [DIR]         start the main menu in the working directory DIR (default\n"
    "                     $PARSCRIBE_HOME, else ~/parscribe), made with empty data\n"
    "                     files on first use\n"
    "  report REPORT [OPTIONS]\n"
    "                     print a report to standard output, as pages or with --csv\n"
    "                     as rows; 'parscribe report --help' lists every report and\n"
    "                     its options\n"
    "  --help             this text\n"
    "\n"
    "FILE.DAT may be a path ending in one of the three names. Exit status: 0 done,\n"
    "1 failed (the reason on standard error), 2 wrong command line.\n";

int UsageError(ToolContext& context, const std::string& message) {
  // Returns kToolUsageError, so every handler can end with `return UsageError(...)`.
  context.err << "parscribe: " << message << "\n" << kUsage;
  return kToolUsageError;
}

// The directory argument of init (and demo), made when it does not exist yet.
bool MakeDirectory(const std::string& dir, std::ostream& err) {
  std::error_code error;
  // The error_code overload reports failure instead of throwing; a directory that already exists
  // is not an error, so init and demo go on in it.
  std::filesystem::create_directories(dir, error);
  if (error) {
    err << "parscribe: cannot make the directory " << dir << ": " << error.message() << "\n";
    return false;
  }
  return true;
}

int Init(const std::vector<std::string>& args, ToolContext& context) {
  // args[0] is "init": one argument means the current directory, two mean args[1], more are
  // refused.
  if (args.size() > 2) return UsageError(context, "init takes at most one directory");
  const std::string dir = args.size() == 2 ? args[1] : ".";
  // The directory is made before CreateDataFiles runs, so it stays even when CreateDataFiles then
  // fails.
  if (!MakeDirectory(dir, context.err)) return kToolFailed;
  if (!CreateDataFiles(context.store, dir, context.err)) return kToolFailed;
  context.out << "Created GOLFSTAT.DAT, MEMBER.DAT and COURSE.DAT in " << dir << "\n";
  return kToolOk;
}

// load and dump: one data file argument.
int FileCommand(const std::vector<std::string>& args, ToolContext& context) {
  // args[0] is "load" or "dump" (RunCommand sends only these here).
  if (args.size() != 2) return UsageError(context, args[0] + " takes one data file name");
  // The layout is found from the argument's name; the argument itself is still passed on below as
  // the path.
  std::optional<shared::DataFileLayout> layout = shared::DataFileLayoutNamed(args[1]);
  if (!layout) {
    return UsageError(context, args[1] + " is not GOLFSTAT.DAT, MEMBER.DAT or COURSE.DAT");
  }
  // load reads records from context.in and dump writes them to context.out; either one's false
  // becomes kToolFailed.
  const bool done =
      args[0] == "load"
          ? LoadRecords(context.store, args[1], *layout, context.in, context.out, context.err)
          : DumpRecords(context.store, args[1], *layout, context.out, context.err);
  return done ? kToolOk : kToolFailed;
}

// |text| as a whole number from |low| to |high|, or nullopt.
std::optional<long> NumberIn(const std::string& text, long low, long high) {
  // Only plain digits, at most 9 of them, reach stol: a sign, blanks or an empty text give
  // nullopt, and 999999999 fits a long, so the conversion neither throws nor overflows. "0012"
  // gives 12.
  if (text.empty() || text.size() > 9 ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  const long value = std::stol(text);
  // Both bounds are inclusive, so NumberIn("0", 0, 20000000) gives 0.
  if (value < low || value > high) return std::nullopt;
  return value;
}

int Demo(const std::vector<std::string>& args, ToolContext& context) {
  DemoOptions options;
  // The working date defaults to the clock's system date in entry form; a --date later on replaces
  // it.
  options.working_date = shared::SystemToEntry(context.clock.SystemDateYYMMDD());
  std::optional<std::string> dir;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Each option takes the next argument as its value, so "--rounds --members" is read as rounds
    // "--members" and refused by NumberIn.
    if (arg == "--rounds" || arg == "--members" || arg == "--date") {
      // A value option given last has nothing to consume.
      if (i + 1 == args.size()) return UsageError(context, arg + " needs a value");
      const std::string& value = args[++i];
      if (arg == "--rounds") {
        // Rounds may be 0, while members must be at least 1.
        std::optional<long> rounds = NumberIn(value, 0, 20000000);
        if (!rounds) return UsageError(context, "--rounds takes a number from 0 to 20000000");
        options.rounds = *rounds;
      } else if (arg == "--members") {
        std::optional<long> members = NumberIn(value, 1, kMaxDemoMembers);
        if (!members) {
          return UsageError(context, "--members takes a number from 1 to " +
                                         std::to_string(kMaxDemoMembers));
        }
        options.members = static_cast<int>(*members);
      } else {
        if (!shared::IsValidDate(value)) {
          return UsageError(context, "--date takes a date MMDDYYYY from 01011980 to 12312079");
        }
        // The date is kept as typed once IsValidDate accepts it.
        options.working_date = value;
      }
    } else if (arg.starts_with("-") || dir) {
      return UsageError(context, "demo does not take " + arg);
    } else {
      dir = arg;
    }
  }
  const std::string directory = dir.value_or(".");
  // As with init, the directory is made before MakeDemo runs and stays if MakeDemo fails.
  if (!MakeDirectory(directory, context.err)) return kToolFailed;
  return MakeDemo(context.store, context.text_files, directory, options, context.out,
                  context.err)
             ? kToolOk
             : kToolFailed;
}

int RunCommand(const std::vector<std::string>& args, ToolContext& context) {
  if (args.empty()) return UsageError(context, "no command given");
  const std::string& command = args[0];
  // The report and menu commands have help texts of their own.
  if (command == "report") return RunReportCommand({args.begin() + 1, args.end()}, context);
  if (command == "menu") return RunMenuCommand({args.begin() + 1, args.end()}, context);
  // "--help" after a command asks for this text too; it is never a directory or a file name
  // ("parscribe init --help" made a directory named "--help").
  const bool help_asked = std::any_of(args.begin(), args.end(), [](const std::string& arg) {
    // A help flag anywhere wins over the command, even an unknown one: "parscribe bogus -h" prints
    // the usage and returns kToolOk.
    return arg == "--help" || arg == "-h";
  });
  if (help_asked || command == "help") {
    context.out << kUsage;
    return kToolOk;
  }
  if (command == "init") return Init(args, context);
  if (command == "load" || command == "dump") return FileCommand(args, context);
  if (command == "demo") return Demo(args, context);
  // Only a command matching none of the names above reaches here.
  return UsageError(context, "unknown command " + command);
}

}  // namespace

int RunDataTool(const std::vector<std::string>& args, ToolContext& context) {
  // FinishOutput receives the command's status and both streams, and what it returns is the tool's
  // result.
  return FinishOutput(RunCommand(args, context), context.out, context.err);
}

}  // namespace tools
