// Tests of the menu from start to end: the order of the start-up, the two farewells and
// their return codes, and DATE.CTL written, read back and deleted.
#include "menu/menu_program.h"

#include <algorithm>

#include "menu/menu_test_fixture.h"

namespace menu {
namespace {

using MenuProgramTest = MenuTest;

TEST_F(MenuProgramTest, ConfirmedDateIsWrittenShownInTheMenuAndDeletedAtZ) {
  InstallEverything();
  std::string header;
  runner.on_run = [&](const CommandLine&) { header = terminal.TextAt(3, 5, 16); };
  terminal.Script("12251999<Enter>y<Enter>x<Enter>z<Enter>");
  EXPECT_EQ(RunMenu(program, system), 0);
  EXPECT_EQ(text_files.Get("DATE.CTL"), std::vector<std::string>{"12251999"});
  EXPECT_EQ(header, "Date: 12/25/1999");
  EXPECT_EQ(deleted, std::vector<std::string>{"DATE.CTL"});
  EXPECT_EQ(Lines(1, 2), (std::vector<std::string>{"Knock'em Stiff!", ""}));
}

TEST_F(MenuProgramTest, ReturnCodeAtZIsTheResultOfTheDelete) {
  InstallEverything();
  delete_result = 2;
  terminal.Script("<Enter>y<Enter>Z<Enter>");
  EXPECT_EQ(RunMenu(program, system), 2);
}

TEST_F(MenuProgramTest, LeavingTheDateSaysComeBackSoonWith9) {
  InstallEverything();
  text_files.Put("DATE.CTL", {"01011990"});  // left by an earlier run: stays as it was
  terminal.Script("0704<F4>");
  EXPECT_EQ(RunMenu(program, system), 9);
  EXPECT_EQ(text_files.Get("DATE.CTL"), std::vector<std::string>{"01011990"});
  EXPECT_TRUE(deleted.empty());
  EXPECT_EQ(Lines(1, 3), (std::vector<std::string>{"Come Back Soon!", "", ""}));
}

TEST_F(MenuProgramTest, FailedCheckStopsBeforeTheColoursAndTheDate) {
  struct Case {
    const char* missing;
    const char* first_line;
    int report_lines;
  } const cases[] = {
      {"/opt/pars/VORNGS13", "/opt/pars/VORNGS13       Not Installed!", 5},
      {"COURSE.DAT", "Data File: COURSE.DAT               Not Found!", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    InstallEverything();
    existing.erase(c.missing);
    text_files.Put("COLOR.CTL", {"712"});
    EXPECT_EQ(RunMenu(program, system), 9);
    EXPECT_EQ(program.colours().number, 1) << "COLOR.CTL is not read yet";
    EXPECT_EQ(terminal.CellAt(1, 1).bg, 0);
    EXPECT_EQ(Lines(1, 1)[0], c.first_line);
    EXPECT_EQ(Lines(c.report_lines, c.report_lines)[0], "") << "the report ends with a blank line";
    EXPECT_EQ(text_files.Get("DATE.CTL"), std::nullopt);
  }
}

TEST(MenuProgramDeathTest, DateThatCannotBeWrittenStopsWithDateWriteError) {
  // The fatal error waits for a key before it stops: with the key the program ends with 9;
  // without it the memory terminal ends with 97 and shows the screen it waited on.
  for (const bool key_given : {true, false}) {
    EXPECT_EXIT(
        {
          struct Run : MenuTest {
            void TestBody() override {}
            int Go(bool key) {
              InstallEverything();
              text_files.FailWrites(platform::FileStatus::DiskFull());
              terminal.Script(key ? "<Enter>y<Enter><Enter>" : "<Enter>y<Enter>");
              return RunMenu(program, system);
            }
          } run;
          run.Go(key_given);
        },
        ::testing::ExitedWithCode(key_given ? 9 : 97),
        key_given ? "" : "DATE WRITE ERROR = 34");
  }
}

}  // namespace
}  // namespace menu
