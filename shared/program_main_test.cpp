// Tests of the common main()'s command line handling (the paths that end before the
// terminal is taken).
#include "shared/program_main.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shared {
namespace {

// This flag is shared by every test, so each test resets it before calling main.
bool run_called = false;
int RecordingRun(Program&, const Switches&) {
  run_called = true;
  return 0;
}

// The arguments are taken by value so data() gives writable char* for argv. The trailing null
// matches a real main's argv, and argc leaves it out.
int CallMain(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  return ProgramMain(static_cast<int>(args.size()), argv.data(), "VORNGS99",
                     "Usage: VORNGS99 (+5)\n", RecordingRun);
}

TEST(ProgramMainTest, HelpPrintsUsageAndEndsWithZero) {
  run_called = false;
  ::testing::internal::CaptureStdout();
  // "--help" comes after a plain argument and still wins, returning before the terminal is made,
  // so the test needs no screen.
  EXPECT_EQ(CallMain({"VORNGS99", "(+5)", "--help"}), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Usage: VORNGS99 (+5)\n");
  EXPECT_FALSE(run_called);
}

TEST(ProgramMainTest, UnknownOptionIsRefusedWithUsage) {
  run_called = false;
  ::testing::internal::CaptureStderr();
  // The refusal returns 9 before any terminal or Run.
  EXPECT_EQ(CallMain({"VORNGS99", "-x"}), 9);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "VORNGS99: unknown option '-x'\nUsage: VORNGS99 (+5)\n");
  EXPECT_FALSE(run_called);
}

}  // namespace
}  // namespace shared
