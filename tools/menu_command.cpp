// Finding the menu, preparing its working directory and starting it.
#include "tools/menu_command.h"

#include <cstdlib>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "platform/exec.h"
#include "platform/system.h"
#include "tools/command_line.h"
#include "shared/data_files.h"
#include "tools/init_files.h"

namespace tools {
namespace {

constexpr const char* kMenuDescription =
    "Starts the main menu of PARSCRIBE (VORNGS00) in the working directory DIR, where the\n"
    "data files and control files are kept: DIR, else $PARSCRIBE_HOME, else ~/parscribe.\n"
    "On first use the directory and empty data files are made there; set up the course\n"
    "with option H first. The menu and the programs it starts are those installed with\n"
    "this parscribe (never looked up through PATH).";

// DIR is an optional positional bound to |*dir|; the empty type name keeps a type placeholder out
// of the help. MenuHelp builds a throwaway app only for its help text.
std::unique_ptr<CLI::App> MakeMenuApp(std::string* dir) {
  auto app = std::make_unique<CLI::App>(kMenuDescription, "parscribe menu");
  app->formatter(NarrowFormatter());
  app->add_option("DIR", *dir, "working directory (default $PARSCRIBE_HOME, else ~/parscribe)")
      ->type_name("");
  return app;
}

bool IsFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

// Precedence is a non-empty argument, then a non-empty PARSCRIBE_HOME, then HOME plus
// "/parscribe"; empty strings count as unset. For example, with only HOME=/home/a set, the result
// is /home/a/parscribe. With nothing set, the result is nullopt.
std::optional<std::string> MenuWorkingDirectory(const std::optional<std::string>& dir_argument,
                                                const char* parscribe_home, const char* home) {
  if (dir_argument && !dir_argument->empty()) return dir_argument;
  if (parscribe_home != nullptr && *parscribe_home != '\0') return std::string(parscribe_home);
  if (home != nullptr && *home != '\0') return std::string(home) + "/parscribe";
  return std::nullopt;
}

// The build layout (the menu beside the tool) is tried before the installed one
// (bin/../lib/parscribe). If canonicalising fails, the path as found is returned instead.
std::optional<std::string> FindMenuProgram(const std::string& tool_dir) {
  if (tool_dir.empty()) return std::nullopt;
  for (const std::string& candidate :
       {tool_dir + "/VORNGS00", tool_dir + "/../lib/parscribe/VORNGS00"}) {
    if (IsFile(candidate)) {
      std::error_code error;
      const std::filesystem::path canonical = std::filesystem::canonical(candidate, error);
      return error ? candidate : canonical.string();
    }
  }
  return std::nullopt;
}

bool PrepareWorkingDirectory(platform::IndexedFileStore& store, const std::string& dir,
                             std::ostream& out, std::ostream& err) {
  std::error_code error;
  // create_directories reports no error when the directory already exists, so a reused directory
  // passes.
  std::filesystem::create_directories(dir, error);
  if (error) {
    err << "parscribe: cannot make the directory " << dir << ": " << error.message() << "\n";
    return false;
  }
  // If any one data file is already present, nothing is created and the directory counts as
  // prepared; only a directory without any of them gets fresh files.
  for (const shared::DataFileLayout& layout : shared::kDataFiles) {
    if (std::filesystem::exists(std::filesystem::path(dir) / layout.name, error)) return true;
  }
  if (!CreateDataFiles(store, dir, err)) return false;
  out << "Created empty data files in " << dir << " (set up the course with option H first).\n";
  return true;
}

// The menu is located before the directory is prepared, so a missing menu leaves the file system
// untouched.
int RunMenuCommand(const std::vector<std::string>& args, ToolContext& context) {
  std::string dir_argument;
  std::unique_ptr<CLI::App> app = MakeMenuApp(&dir_argument);
  // A returned status means parsing ended the command (for example help or a bad argument), and
  // that status is the exit code.
  if (const std::optional<int> status = ParseArguments(*app, args, context)) return *status;
  const std::optional<std::string> dir =
      MenuWorkingDirectory(dir_argument, std::getenv("PARSCRIBE_HOME"), std::getenv("HOME"));
  if (!dir) {
    context.err << "parscribe: no working directory: give DIR, or set PARSCRIBE_HOME or HOME\n";
    return kToolFailed;
  }
  const std::optional<std::string> menu = FindMenuProgram(platform::InstallationDirectory());
  if (!menu) {
    context.err << "parscribe: the main menu VORNGS00 is not installed beside parscribe "
                   "(in its folder or in ../lib/parscribe)\n";
    return kToolFailed;
  }
  if (!PrepareWorkingDirectory(context.store, *dir, context.out, context.err)) return kToolFailed;
  // Pending output is flushed before handing over to the menu, so the "Created empty data files"
  // message is written first.
  context.out.flush();
  // Control comes back here only when starting the menu did not take over; the returned text is
  // reported and the command fails.
  context.err << "parscribe: " << platform::ExecInDirectory(*dir, *menu) << "\n";
  return kToolFailed;
}

std::string MenuHelp() {
  std::string dir;
  return MakeMenuApp(&dir)->help();
}

}  // namespace tools
