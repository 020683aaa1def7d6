// The data tool parscribe: wires the real indexed-file store, text files and clock to the
// command line.
#include <iostream>
#include <string>
#include <vector>

#include "platform/indexed_file.h"
#include "platform/system.h"
#include "platform/text_file.h"
#include "tools/data_tool.h"

int main(int argc, char** argv) {
  platform::RestoreChildSignal();
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  auto store = platform::NewDiskIndexedFileStore();
  auto text_files = platform::NewDiskTextFiles();
  auto clock = platform::NewSystemClock();
  tools::ToolContext context{*store, *text_files, *clock, std::cin, std::cout, std::cerr};
  return tools::RunDataTool(args, context);
}
