// Tests of the system services: the clock pause setting, file existence and deletion of
// padded file names, and upper-casing. The clock's date is tested end to end under a fake
// date (tests/e2e/platform_services_e2e_test.cpp).
#include "platform/system.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "gtest/gtest.h"

namespace platform {
namespace {

// A fresh directory from mkdtemp, deleted with its contents when the object goes; path_ stays
// empty if mkdtemp fails.
class TempDir {
 public:
  TempDir() {
    // mkdtemp rewrites the XXXXXX in place, so it needs the string's writable buffer, which then
    // holds the name it created.
    std::string pattern = std::filesystem::temp_directory_path().string() + "/system-XXXXXX";
    path_ = mkdtemp(pattern.data()) != nullptr ? pattern : "";
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // Only the file's existence matters to these tests, not its one character.
  void Write(const std::string& name) const { std::ofstream(File(name)) << "x"; }

 private:
  std::string path_;
};

// A leading blank or a sign counts as a non-digit and gives the default. "99999999999" is cut to
// 60000 as soon as the running value passes it.
TEST(ClockTest, PauseLengthComesFromTheSetting) {
  struct Case {
    const char* value;
    int millis;
  } const cases[] = {
      {nullptr, 500}, {"", 500},   {"20", 20},  {"0", 0},         {"abc", 500},
      {"-5", 500},    {"12x", 500}, {" 7", 500}, {"99999999999", 60000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClockPauseMillis(c.value), c.millis) << (c.value ? c.value : "(unset)");
  }
}

// Pause reads the setting on every call, so setting it first is enough. It is unset afterwards so
// that later tests get the default.
TEST(ClockTest, PauseWaitsAtLeastTheSetLength) {
  setenv("PARSCRIBE_PAUSE_MS", "40", 1);
  auto clock = NewSystemClock();
  long long start = clock->MonotonicMillis();
  clock->Pause();
  // Measured on the monotonic clock. Pause resumes after an interrupting signal, so it may run
  // longer but never shorter.
  EXPECT_GE(clock->MonotonicMillis() - start, 40);
  unsetenv("PARSCRIBE_PAUSE_MS");
}

TEST(ClockTest, SystemDateIsSixDigits) {
  std::string date = NewSystemClock()->SystemDateYYMMDD();
  ASSERT_EQ(date.size(), 6u);
  EXPECT_EQ(date.find_first_not_of("0123456789"), std::string::npos) << date;
}

// A directory counts as not existing. A path of only blanks becomes empty once the padding is
// dropped.
TEST(SystemTest, FileExistsIgnoresThePaddingOfAFileNameField) {
  TempDir dir;
  dir.Write("GOLFSTAT.DAT");
  mkdir(dir.File("FOLDER").c_str(), 0755);
  struct Case {
    std::string path;
    bool exists;
  } const cases[] = {
      {dir.File("GOLFSTAT.DAT"), true},
      {dir.File("GOLFSTAT.DAT") + "            ", true},
      {dir.File("MEMBER.DAT"), false},
      {dir.File("golfstat.dat"), false},  // names are case-sensitive here
      {dir.File("FOLDER"), false},
      {"", false},
      {"                         ", false},
  };
  for (const Case& c : cases) EXPECT_EQ(FileExists(c.path), c.exists) << "'" << c.path << "'";
}

// Deleting a name that is gone gives a non-zero error number. unlink does not remove directories,
// so FOLDER must survive.
TEST(SystemTest, DeleteFileGivesZeroOnlyWhenItDeleted) {
  TempDir dir;
  dir.Write("DATE.CTL");
  dir.Write("COLOR.CTL");
  mkdir(dir.File("FOLDER").c_str(), 0755);

  EXPECT_EQ(DeleteFile(dir.File("DATE.CTL")), 0);
  EXPECT_FALSE(FileExists(dir.File("DATE.CTL")));
  EXPECT_NE(DeleteFile(dir.File("DATE.CTL")), 0);  // already gone

  // Pads the name with blanks as a file name field would.
  std::string padded = dir.File("COLOR.CTL");
  padded.resize(padded.size() + 10, ' ');
  EXPECT_EQ(DeleteFile(padded), 0);
  EXPECT_FALSE(FileExists(dir.File("COLOR.CTL")));

  EXPECT_NE(DeleteFile(dir.File("FOLDER")), 0);
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("FOLDER")));
  EXPECT_NE(DeleteFile(""), 0);
}

// Relies on the test program itself being named platform_tests.
TEST(SystemTest, InstallationDirectoryHoldsThisProgram) {
  std::string dir = InstallationDirectory();
  ASSERT_FALSE(dir.empty());
  EXPECT_NE(dir.back(), '/');
  EXPECT_TRUE(FileExists(dir + "/platform_tests"));
}

// The characters '@', '[', '`' and '{' sit just beside the letter ranges in ASCII, which checks
// both ends of each range.
TEST(SystemTest, ToUpperChangesAsciiLettersOnly) {
  struct Case {
    const char* in;
    const char* out;
  } const cases[] = {
      {"", ""},
      {"smith, john", "SMITH, JOHN"},
      {"O'Brien-Ray 19", "O'BRIEN-RAY 19"},
      {"azAZ@[`{", "AZAZ@[`{"},
      {"caf\xc3\xa9", "CAF\xc3\xa9"},  // bytes of other characters stay as they are
  };
  for (const Case& c : cases) EXPECT_EQ(ToUpper(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace platform
