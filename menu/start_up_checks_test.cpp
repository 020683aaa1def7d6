// Tests of the install check and the data file check reports.
#include "menu/start_up_checks.h"

#include "menu/menu_test_fixture.h"

namespace menu {
namespace {

using StartUpChecksTest = MenuTest;

// With every file present neither check writes anything, so the shared counter stays at 0 and all
// 24 lines stay blank.
TEST_F(StartUpChecksTest, EverythingPresentWritesNothing) {
  InstallEverything();
  CheckReport report;
  EXPECT_TRUE(InstallCheck(terminal, system, &report));
  EXPECT_TRUE(DataFileCheck(terminal, system, &report));
  EXPECT_EQ(report.line, 0);
  EXPECT_EQ(Lines(1, 24), std::vector<std::string>(24, ""));
}

// "/opt/pars" plus "/" plus the longest name of 8 characters makes 18, within the 25-character
// field, so full paths are shown.
TEST_F(StartUpChecksTest, ShortInstallationDirectoryIsShownInTheNameField) {
  InstallEverything();
  existing.erase("/opt/pars/VORNGS02");
  existing.erase("/opt/pars/REBUILD");
  CheckReport report;
  EXPECT_FALSE(InstallCheck(terminal, system, &report));
  EXPECT_EQ(report.line, 6);
  EXPECT_EQ(Lines(1, 7), (std::vector<std::string>{
                             "/opt/pars/VORNGS02       Not Installed!",
                             "/opt/pars/REBUILD        Not Installed!",
                             "",
                             "PARSCRIBE - Release 1.0",
                             "Please refer to Software Installation Instructions",
                             "",
                             "",
                         }));
}

TEST_F(StartUpChecksTest, LongInstallationDirectoryIsNamedBelowTheInstructions) {
  system.installation_dir = "/home/secretary/parscribe/build/bin";
  CheckReport report;
  EXPECT_FALSE(InstallCheck(terminal, system, &report));
  EXPECT_EQ(report.line, 21);
  EXPECT_EQ(Lines(1, 20), (std::vector<std::string>{
                              "VORNGS00                 Not Installed!",
                              "VORNGS01                 Not Installed!",
                              "VORNGS02                 Not Installed!",
                              "VORNGS03                 Not Installed!",
                              "VORNGS04                 Not Installed!",
                              "VORNGS05                 Not Installed!",
                              "VORNGS06                 Not Installed!",
                              "VORNGS07                 Not Installed!",
                              "VORNGS08                 Not Installed!",
                              "VORNGS09                 Not Installed!",
                              "VORNGS10                 Not Installed!",
                              "VORNGS11                 Not Installed!",
                              "VORNGS12                 Not Installed!",
                              "VORNGS13                 Not Installed!",
                              "REBUILD                  Not Installed!",
                              "OPTIMIZE                 Not Installed!",
                              "",
                              "PARSCRIBE - Release 1.0",
                              "Please refer to Software Installation Instructions",
                              "Looked in: /home/secretary/parscribe/build/bin",
                          }));
  EXPECT_EQ(terminal.TextAt(21, 1, 80), std::string(80, ' '));
}

TEST_F(StartUpChecksTest, VeryLongDirectoryIsContinuedAndTheReportEndsByLine24) {
  struct Case {
    // For 300 the text is "Looked in: " (11) plus "/" plus 300 characters, 312 in all, which needs
    // four lines, 20 to 23.
    int dir_length;
    int last_looked_in_line;
  } const cases[] = {
      {300, 23},   // 312 characters on lines 20 to 23
      {2000, 23},  // cut at line 23, leaving line 24 for the blank line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dir_length);
    terminal.Clear();
    system.installation_dir = "/" + std::string(c.dir_length, 'd');
    CheckReport report;
    EXPECT_FALSE(InstallCheck(terminal, system, &report));
    // The 21 characters are the 11 of "Looked in: ", the "/" and the first 9 'd's.
    EXPECT_EQ(terminal.TextAt(20, 1, 21), "Looked in: /ddddddddd");
    EXPECT_EQ(terminal.TextAt(c.last_looked_in_line, 1, 1), "d");
    // The blank line follows directly after the last continuation line, whether the text ended
    // there or was cut.
    EXPECT_EQ(report.line, c.last_looked_in_line + 1);
    EXPECT_EQ(terminal.TextAt(report.line, 1, 80), std::string(80, ' '));
  }
}

TEST_F(StartUpChecksTest, MissingDataFilesAreListedAfterTheReportSoFar) {
  InstallEverything();
  existing.erase("MEMBER.DAT");
  CheckReport report;
  EXPECT_TRUE(InstallCheck(terminal, system, &report));
  EXPECT_FALSE(DataFileCheck(terminal, system, &report));
  EXPECT_EQ(report.line, 7);
  EXPECT_EQ(Lines(1, 7),
            (std::vector<std::string>{
                "Data File: MEMBER.DAT               Not Found!",
                "",
                "PARSCRIBE - Release 1.0",
                "Please refer to instructions on Setting Up",
                "and Maintaining a Working Directory.",
                "To create them here: parscribe init   (or start with: parscribe menu DIR)",
                "",
            }));
}

}  // namespace
}  // namespace menu
