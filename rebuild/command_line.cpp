// Parsing REBUILD's command line, and its usage text.
#include "rebuild/command_line.h"

#include <optional>

#include "platform/system.h"

namespace rebuild {

// Printed after every parse error and for --help.
const char kUsage[] =
    "Usage: REBUILD //q FILE /k:KEYSPEC /i /v /e\n"
    "Rebuilds the indexes of an indexed data file (GOLFSTAT.DAT, MEMBER.DAT,\n"
    "COURSE.DAT) from its records, never losing one.\n"
    "\n"
    "  FILE        the data file, e.g. GOLFSTAT.DAT (or a path such as\n"
    "              work/GOLFSTAT.DAT)\n"
    "  /k:KEYSPEC  its keys, primary key first, separated by \":\"; a key is\n"
    "              start+length components separated by \",\", \"d\" after a key that\n"
    "              allows duplicates, e.g. /k:1+16:6+8d:1+4,5+1,17+8d:17+8d; stored\n"
    "              in the file afterwards\n"
    "  /i          rebuild the indexes; without /i the file is only checked, not\n"
    "              changed\n"
    "  /v          verify: read the rebuilt file by every key before it replaces the\n"
    "              old one\n"
    "  /e          recover from errors: a record that cannot be placed (wrong\n"
    "              length, duplicate key) goes to a side file FILE.rejected-<time>,\n"
    "              and a damaged file is salvaged into a fresh one, the original\n"
    "              kept as FILE.broken-<time>; without /e REBUILD stops and changes\n"
    "              nothing\n"
    "  //q         quiet: print only the summary, not each step\n"
    "  --help      this text\n"
    "\n"
    "Exit status: 0 rebuilt (or checked and sound); 1 not rebuilt, the file\n"
    "unchanged (or checked and in need of a rebuild); 2 wrong command line.\n";

// Clears |*command| first, so nothing from an earlier call or from the caller's own settings
// survives a parse.
std::string ParseCommandLine(const std::vector<std::string>& args, RebuildCommand* command) {
  *command = RebuildCommand{};
  // Held apart from |command| until the end so a missing /k: can be told from a parsed one; a
  // later /k: replaces an earlier one.
  std::optional<platform::KeySpec> spec;
  for (const std::string& arg : args) {
    // Flags are matched on an uppercased copy, so "/i" and "/I" are the same flag, while the file
    // name and the key text are taken from |arg| as typed.
    const std::string upper = platform::ToUpper(arg);
    if (upper == "--HELP" || upper == "-H" || upper == "/?") {
      command->help = true;
    } else if (upper == "//Q") {
      command->quiet = true;
    } else if (upper == "/I") {
      command->rebuild = true;
    } else if (upper == "/V") {
      command->verify = true;
    } else if (upper == "/E") {
      command->set_aside = true;
    } else if (upper.starts_with("/K:")) {
      // The three characters of "/k:" are dropped. "/k:" alone passes "" to Parse, and the
      // rejection then reads "the key specification  is malformed" with two blanks.
      spec = platform::KeySpec::Parse(arg.substr(3));
      if (!spec) return "the key specification " + arg.substr(3) + " is malformed";
    } else if ((arg.starts_with("/") && arg.find('/', 1) == std::string::npos) ||
               arg.starts_with("-")) {
      // An absolute path ("/home/club/GOLFSTAT.DAT") has more than its first "/".
      return "unknown flag " + arg;
    } else if (!command->file.empty()) {
      // Only the first non-flag argument is the file; a second one is an error rather than a
      // replacement.
      return "more than one file named (" + command->file + ", " + arg + ")";
    } else {
      // A single-slash argument not matched above, such as "/q", is an unknown flag.
      // "/home/club/COURSE.DAT" has a second "/" and so lands here as the file.
      command->file = arg;
    }
  }
  // --help wins over the missing file and key checks, though an unknown flag or malformed spec met
  // in the loop has already returned.
  if (command->help) return "";
  if (command->file.empty()) return "no file named";
  if (!spec) return "no key specification (/k:KEYSPEC)";
  // Copied in only once the file and the spec are both known to be present.
  command->spec = *spec;
  return "";
}

}  // namespace rebuild
