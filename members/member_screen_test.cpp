// Tests of the member screen: every label and value at its place, the emphasis of values,
// the title of each mode and the status label.
#include "members/member_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "members/test_bed.h"

namespace members {
namespace {

using testing::Member;
using testing::TestBed;

// The fixture builds a Program over the test bed's terminal, store, text files and clock, with
// working date 12122026 and a course whose name and group are padded to 25. These are the values
// the header and banner rows expect.
class MemberScreenTest : public ::testing::Test {
 protected:
  MemberScreenTest()
      : program_("VORNGS04", bed_.terminal(), bed_.store(), bed_.text_files(), bed_.clock()) {
    program_.set_working_date("12122026");
    course_.course_name = shared::PadTo("PINE VALLEY", 25);
    course_.group_name = shared::PadTo("SATURDAY GROUP", 25);
  }

  TestBed bed_;
  shared::Program program_;
  shared::CourseRecord course_;
};

// The rows expect the first argument to show as number "   5" and suffix "2". Labels are plain
// text; values and the course name and group are emphasised.
TEST_F(MemberScreenTest, LabelsAndValuesAtTheirPlaces) {
  Session session(program_, Mode::kAdd, course_);
  ShowMemberScreen(session, Member("00052", "SMITH JOHN", "I", "AC-77", "Left handed", "Cart"));
  struct Row {
    int line;
    int col;
    const char* text;
    bool emphasised;
  };
  static constexpr Row kRows[] = {
      {2, 3, "DATE: 12/12/2026", false},
      {5, 5, "COURSE:", false},
      {5, 13, "PINE VALLEY", true},
      {5, 41, "GROUP:", false},
      {5, 48, "SATURDAY GROUP", true},
      {8, 31, "*** ADD A MEMBER ***", true},
      {10, 18, "MEMBER ID  : ", false},
      {10, 31, "   5", true},
      {10, 35, "  -", false},
      {10, 39, "2", true},
      {11, 18, "MEMBER NAME: ", false},
      {11, 31, "SMITH JOHN                    ", true},
      {12, 18, "ACCOUNT NBR: ", false},
      {12, 31, "AC-77   ", true},
      {13, 18, "STATUS     : ", false},
      {13, 31, "I", true},
      {13, 35, "[Inactive]", false},
      {14, 18, "COMMENT 1  : ", false},
      {14, 31, "Left handed", true},
      {15, 18, "COMMENT 2  : ", false},
      {15, 31, "Cart", true},
  };
  platform::MemoryTerminal& terminal = bed_.terminal();
  for (const Row& row : kRows) {
    const int length = static_cast<int>(std::string(row.text).size());
    EXPECT_EQ(terminal.TextAt(row.line, row.col, length), row.text)
        << "line " << row.line << " col " << row.col;
    // Emphasis is read at the last cell of each text, because a value like "   5" begins with
    // blanks.
    EXPECT_EQ(terminal.CellAt(row.line, row.col + length - 1).emphasised, row.emphasised)
        << "line " << row.line << " col " << row.col;
  }
  EXPECT_EQ(terminal.TextAt(23, 2, 78), std::string(78, ' '));
}

TEST_F(MemberScreenTest, TitleOfEachMode) {
  struct Row {
    Mode mode;
    int col;
    const char* title;
  };
  static constexpr Row kRows[] = {
      {Mode::kAdd, 31, "*** ADD A MEMBER ***"},
      {Mode::kBrowseById, 28, ">>> BROWSE MEMBERS BY ID <<<"},
      {Mode::kBrowseByName, 27, ">>> BROWSE MEMBERS BY NAME <<<"},
  };
  for (const Row& row : kRows) {
    Session session(program_, row.mode, course_);
    ShowMemberScreen(session, Member("00011", "ADAMS ANN"));
    const int length = static_cast<int>(std::string(row.title).size());
    EXPECT_EQ(bed_.terminal().TextAt(8, 1, 80),
              "║" + std::string(static_cast<size_t>(row.col - 2), ' ') + row.title +
                  std::string(static_cast<size_t>(80 - row.col - length), ' ') + "║");
  }
}

// Each status is drawn over "I", whose "[Inactive]" fills all ten label cells, so each row also
// proves the new label blanks the old one. The 14 columns cover the character at 31, three blanks,
// and the label at 35.
TEST_F(MemberScreenTest, StatusLabelOnlyForActiveOrInactive) {
  struct Row {
    const char* status;
    const char* shown;
  };
  static constexpr Row kRows[] = {
      {"A", "A   [Active]  "}, {"I", "I   [Inactive]"}, {" ", "              "},
      {"x", "x             "}};
  for (const Row& row : kRows) {
    // Over a longer label first, to see it replaced completely.
    ShowMemberStatus(bed_.terminal(), Member("00011", "ADAMS ANN", "I"));
    ShowMemberStatus(bed_.terminal(), Member("00011", "ADAMS ANN", row.status));
    EXPECT_EQ(bed_.terminal().TextAt(13, 31, 14), row.shown) << row.status;
  }
}

}  // namespace
}  // namespace members
