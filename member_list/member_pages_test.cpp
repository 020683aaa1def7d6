// Tests of the member list's print lines: the member line in both column layouts and the
// status text.
#include "member_list/member_pages.h"

#include <gtest/gtest.h>

#include <string>

#include "member_list/test_bed.h"

namespace member_list {
namespace {

using shared::TestMember;

// By ID, the ID "01231" shows as " 123 - 1": four digits with leading zeros as blanks, then " - "
// and the suffix. After that come 4 blanks, an 11-column account, a 32-column name, then the
// status. By name, the 32-column name comes first. A thirty-character name is therefore followed
// by 2 blanks and "   5", which together make "     5".
TEST(MemberLineTest, ColumnsOfBothListOrders) {
  const struct {
    const char* what;
    shared::MemberRecord member;
    ListOrder order;
    std::string line;
  } cases[] = {
      {"by ID, member 01231", TestMember("01231", "ADAMS, AL", "A", "AC-77"), ListOrder::kById,
       " 123 - 1    AC-77      ADAMS, AL" + std::string(23, ' ') + "ACTIVE"},
      {"by ID, four digits, inactive", TestMember("98769", "ZUBER, ZOE", "I", "12345678"),
       ListOrder::kById,
       "9876 - 9    12345678   ZUBER, ZOE" + std::string(22, ' ') + "INACTIVE **"},
      {"by ID, member 00011, blank account", TestMember("00011", "BO"), ListOrder::kById,
       "   1 - 1" + std::string(15, ' ') + "BO" + std::string(30, ' ') + "ACTIVE"},
      {"by name, member 01231", TestMember("01231", "ADAMS, AL", "A", "AC-77"), ListOrder::kByName,
       "ADAMS, AL" + std::string(23, ' ') + " 123 - 1    AC-77      ACTIVE"},
      {"by name, thirty-character name", TestMember("00052", "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", "X"),
       ListOrder::kByName,
       "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234     5 - 2" + std::string(15, ' ') + "INACTIVE **"},
  };
  // Each case runs separately, and the `what` label names the row that failed.
  for (const auto& c : cases) {
    std::string line = MemberLine(c.member, c.order).str();
    // Trailing blanks are cut, so the expected lines need not spell out the padding after the
    // status. On an all-blank line, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    EXPECT_EQ(line, c.line) << c.what;
  }
}

// Only an uppercase "A" gives ACTIVE. A lowercase "a", a blank and any other letter all give
// "INACTIVE **", the same text as "I".
TEST(MemberLineTest, OnlyStatusAIsActive) {
  const struct {
    const char* status;
    const char* text;
  } cases[] = {{"A", "ACTIVE"},
               {"I", "INACTIVE **"},
               {"a", "INACTIVE **"},
               {" ", "INACTIVE **"},
               {"X", "INACTIVE **"}};
  for (const auto& c : cases) EXPECT_EQ(StatusText(c.status), c.text) << c.status;
}

}  // namespace
}  // namespace member_list
