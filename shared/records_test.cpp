// Tests of the three records' Parse/Format pairs: field positions, round trips and damaged
// records, plus the member number display.
#include <gtest/gtest.h>

#include <string>

#include "shared/course_file.h"
#include "shared/member_file.h"
#include "shared/round_file.h"

namespace shared {
namespace {

// Joins |times| copies of |text|; zero or fewer gives an empty string.
std::string Repeat(std::string_view text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

TEST(MemberRecordTest, ParsesFieldsAtTheirPositions) {
  // The member layout adds up to 104 characters: id 5, name 30, account 8, status 1 and two
  // comments of 30.
  const std::string text = "01231" + PadTo("SMITH, JOHN", 30) + "ACC-0001" + "I" +
                           PadTo("likes the back nine", 30) + PadTo("Comment two", 30);
  ASSERT_EQ(text.size(), 104u);
  MemberRecord m = MemberRecord::Parse(text);
  EXPECT_EQ(m.member_id(), "01231");
  EXPECT_EQ(m.member_number, "0123");
  EXPECT_EQ(m.member_suffix, "1");
  EXPECT_EQ(m.member_name, PadTo("SMITH, JOHN", 30));
  EXPECT_EQ(m.account_number, "ACC-0001");
  EXPECT_EQ(m.member_status, "I");
  EXPECT_FALSE(m.active());
  EXPECT_EQ(m.comment_1, PadTo("likes the back nine", 30));
  EXPECT_EQ(m.comment_2, PadTo("Comment two", 30));
  EXPECT_EQ(m.Format(), text);
}

// Format cuts the 16-character account to its 8-character field and pads the 3-character name to
// 30. The status, left unset here, comes out as "A" at offset 43.
TEST(MemberRecordTest, FormatPadsAndCutsFields) {
  MemberRecord m;
  m.member_number = "0042";
  m.member_suffix = "2";
  m.member_name = "DOE";
  m.account_number = "TOO-LONG-ACCOUNT";
  std::string text = m.Format();
  ASSERT_EQ(text.size(), 104u);
  EXPECT_EQ(text.substr(0, 5), "00422");
  EXPECT_EQ(text.substr(5, 30), PadTo("DOE", 30));
  EXPECT_EQ(text.substr(35, 8), "TOO-LONG");
  EXPECT_EQ(text.substr(43, 1), "A");  // a new member is active
}

TEST(MemberRecordTest, MemberNumberDisplay) {
  // Leading zeros show as blanks up to the last digit, so "0000" keeps one "0". A two-character
  // value still comes back four wide.
  EXPECT_EQ(MemberNumberDisplay("0123"), " 123");
  EXPECT_EQ(MemberNumberDisplay("9999"), "9999");
  EXPECT_EQ(MemberNumberDisplay("0000"), "   0");
  EXPECT_EQ(MemberNumberDisplay("01"), " 1  ");  // a damaged value is shown, never sliced past
}

TEST(CourseRecordTest, ParsesFieldsAtTheirPositions) {
  // Course layout: tee 1, course 25, group 25, three pars of 2 and 18 hole pars, 75 in all. par_of
  // counts holes from 1, so par_of(10) is the tenth par character, '4'.
  const std::string pars =
      "434543534"
      "454344435";
  const std::string text =
      "2" + PadTo("PINE VALLEY", 25) + PadTo("THE GOLFERS", 25) + "36" + "36" + "72" + pars;
  ASSERT_EQ(text.size(), 75u);
  CourseRecord c = CourseRecord::Parse(text);
  EXPECT_EQ(c.tee_area, "2");
  EXPECT_EQ(c.course_name, PadTo("PINE VALLEY", 25));
  EXPECT_EQ(c.group_name, PadTo("THE GOLFERS", 25));
  EXPECT_EQ(c.front_nine_par, "36");
  EXPECT_EQ(c.back_nine_par, "36");
  EXPECT_EQ(c.total_par, "72");
  EXPECT_EQ(c.par_of(1), '4');
  EXPECT_EQ(c.par_of(9), '4');
  EXPECT_EQ(c.par_of(10), '4');
  EXPECT_EQ(c.par_of(18), '5');
  EXPECT_TRUE(c.set_up());
  EXPECT_EQ(c.Format(), text);
}

TEST(RoundRecordTest, ParsesFieldsAtTheirPositions) {
  // Round layout: member id 5, date played 8, then tee, type and round number 1 each, then
  // accounting date 8, making 24. After that come scores, putts and three flag arrays of 18 each,
  // 114 in all.
  const std::string text =
      "01231"
      "20230210"
      "2"
      "1"
      "3"
      "20230215" +
      ("544365474" + std::string(9, '0')) + ("212221212" + std::string(9, '0')) +
      ("*        " + std::string(9, ' ')) + ("* -*** -*" + std::string(9, ' ')) +
      ("**  *    " + std::string(9, ' '));
  ASSERT_EQ(text.size(), 114u);
  RoundRecord r = RoundRecord::Parse(text);
  EXPECT_EQ(r.member_id(), "01231");
  EXPECT_EQ(r.date_played, "20230210");
  EXPECT_EQ(r.tee_area, "2");
  EXPECT_EQ(r.round_type, "1");
  EXPECT_EQ(r.round_number, "3");
  EXPECT_EQ(r.accounting_date, "20230215");
  EXPECT_EQ(r.score[0], '5');
  EXPECT_EQ(r.score[8], '4');
  EXPECT_EQ(r.putts[8], '2');
  EXPECT_EQ(r.penalty[0], '*');
  EXPECT_EQ(r.fairway[2], '-');
  EXPECT_EQ(r.green[4], '*');
  // The primary key joins member id, date played, tee, round type and round number: 01231,
  // 20230210, 2, 1 and 3.
  EXPECT_EQ(r.primary_key(), "0123120230210213");
  EXPECT_EQ(r.Format(), text);
}

// A default record holds zeros in the 36 score and putt characters from offset 24, but blanks in
// the 54 flag characters from offset 60.
TEST(RoundRecordTest, NewRecordHoldsTheValuesOfUncoveredHoles) {
  std::string text = RoundRecord{}.Format();
  ASSERT_EQ(text.size(), 114u);
  EXPECT_EQ(text.substr(24, 36), std::string(36, '0'));  // scores and putts
  EXPECT_EQ(text.substr(60, 54), std::string(54, ' '));  // the three flag arrays
}

// A damaged file may hold anything: every Parse gives fields of their full lengths, and
// Format of the result gives a record of the file's length.
TEST(RecordParseTest, ToleratesShortLongAndGarbageRecords) {
  // Inputs shorter than any record, longer than any record, holding a NUL and control bytes (the
  // length 14 keeps the NUL), and 120 bytes of a repeated pair.
  const std::string inputs[] = {
      "",
      "0",
      "0123",
      std::string(200, 'x'),
      std::string("\0\xff\x01 garbage \n\r", 14),
      Repeat("\xc3\xa9", 60),  // multi-byte characters are kept as bytes
  };
  for (const std::string& input : inputs) {
    MemberRecord m = MemberRecord::Parse(input);
    EXPECT_EQ(m.member_name.size(), 30u);
    EXPECT_EQ(m.comment_2.size(), 30u);
    EXPECT_EQ(m.Format().size(), 104u);
    CourseRecord c = CourseRecord::Parse(input);
    EXPECT_EQ(c.hole_par.size(), 18u);
    EXPECT_EQ(c.Format().size(), 75u);
    RoundRecord r = RoundRecord::Parse(input);
    EXPECT_EQ(r.green.size(), 18u);
    EXPECT_EQ(r.Format().size(), 114u);
    // Only the 200-character and 120-byte inputs reach the round length, and Format of their parse
    // gives back their first 114 bytes unchanged.
    if (input.size() >= 114) {
      EXPECT_EQ(r.Format(), input.substr(0, 114));
    }
  }
  // A short record reads as padded with blanks.
  MemberRecord m = MemberRecord::Parse("0123");
  EXPECT_EQ(m.member_number, "0123");
  EXPECT_EQ(m.member_suffix, " ");
  EXPECT_EQ(m.member_status, " ");
}

}  // namespace
}  // namespace shared
