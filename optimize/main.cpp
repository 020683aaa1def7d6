// OPTIMIZE, the utility that gives a data file back the space its deleted records left:
// wires the command line and the standard streams.
#include <iostream>
#include <string>
#include <vector>

#include "optimize/optimize_main.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return optimize::RunOptimize(args, std::cout, std::cerr);
}
