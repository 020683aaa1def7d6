// REBUILD, the index rebuild utility: wires the command line and the standard streams.
#include <iostream>
#include <string>
#include <vector>

#include "platform/system.h"
#include "rebuild/rebuild_main.h"

int main(int argc, char** argv) {
  platform::RestoreChildSignal();
  const std::vector<std::string> args(argv + 1, argv + argc);
  return rebuild::RunRebuild(args, std::cout, std::cerr);
}
