// Tests of the title box and the working date confirmation on the memory terminal.
#include "menu/date_confirmation.h"

#include "menu/menu_test_fixture.h"
#include "shared/record_text.h"

namespace menu {
namespace {

// Fixture for the working date confirmation. It drives the memory terminal with scripted keys and
// reads back what was written to the text files.
class DateConfirmationTest : public MenuTest {
 protected:
  // Scripts |keys|, paints the title box and runs the confirmation against the fixture's terminal,
  // clock and text files. It then requires that every scripted key was read. A script must
  // therefore end exactly where the confirmation returns; keys left over fail the test.
  std::optional<std::string> Confirm(std::string_view keys) {
    terminal.Script(keys);
    PaintTitleBox(terminal, shared::kDefaultColours);
    std::optional<std::string> date = ConfirmWorkingDate(terminal, clock, text_files);
    EXPECT_EQ(terminal.keys_left(), 0u);
    return date;
  }
  // What the confirmation wrote under DATE.CTL, one string per line, or nullopt when nothing was
  // written.
  std::optional<std::vector<std::string>> DateFile() const { return text_files.Get("DATE.CTL"); }
};

// Enter accepts the field, which starts out holding the computer's date as MMDDYYYY. The question
// then takes "y", and the same eight digits are both returned and written as the only line of
// DATE.CTL.
TEST_F(DateConfirmationTest, EnterAcceptsTheComputersDateAfterAskingIfItIsOkay) {
  EXPECT_EQ(Confirm("<Enter>y<Enter>"), "06152024");
  EXPECT_EQ(DateFile(), std::vector<std::string>{"06152024"});
  EXPECT_EQ(Lines(1, 23), (std::vector<std::string>{
                              "",
                              "                 ╔════════════════════════════════════════════╗",
                              "                 ║            PARSCRIBE  Rel. 1.0             ║",
                              "                 ╚════════════════════════════════════════════╝",
                              "",
                              "                              DOS System Date is:",
                              "                                  06/15/2024",
                              "",
                              "",
                              "",
                              "                          ╔════════════════════════╗",
                              "                          ║                        ║",
                              "                          ║     Enter New Date,    ║",
                              "                          ║                        ║",
                              "                          ║       06/15/2024       ║",
                              "                          ║                        ║",
                              "                          ║  or Accept Date Shown  ║",
                              "                          ║                        ║",
                              "                          ╚════════════════════════╝",
                              "",
                              "",
                              "",
                              "  Date Okay? (Y/N): y",
                          }));
  // The title text and the computer's date are emphasised, and so is the date in the field. The
  // "DOS System Date is:" label is not.
  EXPECT_TRUE(terminal.CellAt(3, 30).emphasised);
  EXPECT_TRUE(terminal.CellAt(7, 35).emphasised);
  EXPECT_FALSE(terminal.CellAt(6, 31).emphasised);
  EXPECT_TRUE(terminal.CellAt(15, 35).emphasised);
}

TEST_F(DateConfirmationTest, EscAndF4LeaveWithoutWritingTheDate) {
  for (std::string_view keys : {"<Esc>", "<F4>", "0101<Esc>", "<F1><F2><F3><F5><F6><F7><Up><F4>"}) {
    SCOPED_TRACE(keys);
    EXPECT_EQ(Confirm(keys), std::nullopt);
    EXPECT_EQ(DateFile(), std::nullopt);
    EXPECT_EQ(Lines(23, 23)[0], "  Press <ESC> or <F4> to Quit");
  }
}

// F1, F7 and Up neither end the entry nor change the typed digits, so Enter and Y still accept
// "01011990".
TEST_F(DateConfirmationTest, OtherFunctionKeysKeepTheFieldAsTyped) {
  EXPECT_EQ(Confirm("01011990<F1><F7><Up><Enter>Y<Enter>"), "01011990");
}

TEST_F(DateConfirmationTest, InvalidDateShowsTheMessageThenTheComputersDateAgain) {
  // What lines 15 and 23 show at every wait for a key.
  std::vector<std::string> date_line, message_line;
  terminal.SetIdleHook([&] {
    date_line.push_back(terminal.TextAt(15, 36, 8));
    message_line.push_back(terminal.TextAt(23, 3, 76));
  });
  // An impossible date, the enter pause, then Enter on the field as it is shown again.
  EXPECT_EQ(Confirm("0230202<Enter><Enter><Enter>y<Enter>"), "06152024");
  // Seven digits and Enter take waits 0 to 7. Wait 8 is the pause with the message, and wait 9 is
  // the field shown again, so at least ten waits are needed.
  ASSERT_GE(date_line.size(), 10u);
  EXPECT_EQ(date_line[0], "06152024");
  EXPECT_EQ(message_line[8],
            "Enter a valid date from 01/01/1980 to 12/31/2079             Press [Enter]  ");
  EXPECT_EQ(date_line[9], "06152024") << "the typed date is not kept";
  EXPECT_EQ(message_line[9], shared::PadTo("Press <ESC> or <F4> to Quit", 76));
}

// After N the field is offered again still holding the typed date. A bare Enter then accepts it
// and it is written to DATE.CTL.
TEST_F(DateConfirmationTest, AnswerNKeepsTheTypedDateInTheField) {
  // N, then Enter accepts what the field still holds.
  EXPECT_EQ(Confirm("07041990<Enter>n<Enter><Enter>Y<Enter>"), "07041990");
  EXPECT_EQ(DateFile(), std::vector<std::string>{"07041990"});
}

// The question is asked again after x, F1, Esc and an empty Enter. None of them answers or leaves,
// and only the final y accepts.
TEST_F(DateConfirmationTest, OnlyYOrNAnswersTheQuestion) {
  EXPECT_EQ(Confirm("<Enter>x<Enter><F1><Enter><Esc><Enter>y<Enter>"), "06152024");
}

// The computer's date comes as YYMMDD. Year 79 becomes 2079 and 80 becomes 1980, matching the 1980
// to 2079 range of the invalid-date message. 00 becomes 2000, so 02/29 stays a valid leap day.
TEST_F(DateConfirmationTest, ComputersDateGoesThroughTheCenturyWindow) {
  struct Case {
    const char* yymmdd;
    const char* entry;
    const char* shown;
  } const cases[] = {
      {"791231", "12312079", "12/31/2079"},
      {"800101", "01011980", "01/01/1980"},
      {"000229", "02292000", "02/29/2000"},
      {"991231", "12311999", "12/31/1999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yymmdd);
    clock.set_system_date(c.yymmdd);
    EXPECT_EQ(Confirm("<Enter>y<Enter>"), c.entry);
    EXPECT_EQ(terminal.TextAt(7, 35, 10), c.shown);
  }
}

}  // namespace
}  // namespace menu
