// Replays every input of the fuzz corpus, and every input that once broke a promise, through
// the fuzz targets in the normal build: a fault found by fuzzing stays fixed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_targets.h"

namespace fuzz {
// Test names and messages show a target by its name.
void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }
}  // namespace fuzz

namespace reliability {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> InputsOf(const fs::path& folder) {
  std::vector<std::string> inputs;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    inputs.push_back(bytes.str());
  }
  return inputs;
}

class FuzzCorpusTest : public testing::TestWithParam<fuzz::Target> {};

TEST_P(FuzzCorpusTest, EveryKeptInputKeepsEveryPromise) {
  const fs::path root = PARSCRIBE_FUZZ_DIR;
  const std::string name(GetParam().name);
  std::vector<std::string> inputs = InputsOf(root / "corpus" / name);
  const std::vector<std::string> regressions = InputsOf(root / "regressions" / name);
  inputs.insert(inputs.end(), regressions.begin(), regressions.end());
  EXPECT_FALSE(inputs.empty()) << "no corpus for " << name;
  // A broken promise aborts the test program; the input is then the last one run.
  for (const std::string& input : inputs) {
    GetParam().run(reinterpret_cast<const uint8_t*>(input.data()), input.size());
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpusTest, testing::ValuesIn(fuzz::Targets()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace reliability
