// Building the command lines of children and index rebuilds, and running them.
#include "menu/commands.h"

#include "shared/launch.h"

namespace menu {
namespace {

std::string InstalledPath(std::string_view installation_dir, std::string_view program) {
  return std::string(installation_dir) + "/" + std::string(program);
}

}  // namespace

CommandLine ChildCommand(std::string_view installation_dir, std::string_view program,
                         int mode_switch) {
  return {InstalledPath(installation_dir, program), shared::ChildSwitchList(mode_switch)};
}

CommandLine RebuildCommand(std::string_view installation_dir, std::string_view data_file,
                           std::string_view key_spec) {
  return {InstalledPath(installation_dir, "REBUILD"),
          "//q",
          std::string(data_file),
          "/k:" + std::string(key_spec),
          "/i",
          "/v",
          "/e"};
}

CommandLine OptimizeCommand(std::string_view installation_dir, std::string_view data_file) {
  return {InstalledPath(installation_dir, "OPTIMIZE"), std::string(data_file)};
}

void RunHandedOver(platform::Terminal& terminal, platform::CommandRunner& runner,
                   const std::vector<CommandLine>& commands) {
  terminal.Suspend();
  // A child that cannot start, fails or refuses is not the menu's concern: it shows its own
  // messages, and the menu is painted again afterwards.
  for (const CommandLine& command : commands) (void)runner.Run(command);
  terminal.Resume();
}

}  // namespace menu
