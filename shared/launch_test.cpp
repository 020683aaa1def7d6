// Tests of the switch list parser and builder and the launch decision helper.
#include "shared/launch.h"

#include <gtest/gtest.h>

#include <string>

namespace shared {
namespace {

// The digits come out in ascending order, so each case's expected string must list its switches
// from 0 up to 8.
std::string OnSwitches(const Switches& s) {
  std::string on;
  for (int n = 0; n < 9; ++n) {
    if (s.on(n)) on += static_cast<char>('0' + n);
  }
  return on;
}

TEST(SwitchesTest, ParsesSwitchLists) {
  struct Case {
    std::string list;
    const char* on;  // the digits of the switches turned on
  };
  // Each case pairs a switch list with the switches it turns on; an empty string means every
  // switch off, the refusal of the whole list.
  const Case kCases[] = {
      {"(+1+5)", "15"},
      {"(+1+2+5)", "125"},
      {"(+2)", "2"},
      {"(+5)", "5"},
      {"(+0+8)", "08"},
      {"(+5+5)", "5"},
      {"()", ""},
      {"", ""},
      {"(", ""},
      {")", ""},
      {"+1+5", ""},
      {"(+1+5", ""},
      {"(+9)", ""},
      {"(+1 +5)", ""},
      {" (+1+5)", ""},
      {"(+15)", ""},
      {"(1+5)", ""},
      {"(+a+5)", ""},
      {"(+1+5)x", ""},
      {"(+)", ""},
      {"(" + std::string(5000, '+') + ")", ""},
      {"(" +
           [] {
             // Builds a body of 2000 "+3" pairs, so a long list is accepted and its repeats
             // collapse into switch 3 alone.
             std::string s;
             for (int i = 0; i < 2000; ++i) s += "+3";
             return s;
           }() +
           ")",
       "3"},
  };
  // The failing list is printed with the mismatch.
  for (const Case& c : kCases) {
    EXPECT_EQ(OnSwitches(Switches::Parse(c.list)), c.on) << "switch list \"" << c.list << "\"";
  }
}

TEST(SwitchesTest, LaunchMarkerAndFirstMode) {
  EXPECT_TRUE(Switches::Parse("(+5)").launched());
  EXPECT_FALSE(Switches::Parse("(+1+2)").launched());
  EXPECT_EQ(Switches::Parse("(+1+2+5)").FirstMode({1, 2, 3}), 1);
  EXPECT_EQ(Switches::Parse("(+2+3+5)").FirstMode({1, 2, 3}), 2);
  EXPECT_EQ(Switches::Parse("(+3+5)").FirstMode({1, 2, 3}), 3);
  EXPECT_EQ(Switches::Parse("(+5)").FirstMode({1, 2, 3}), 0);
  EXPECT_EQ(Switches::Parse("(+2)").FirstMode({1, 2, 3}), 0);  // no marker, no mode
  // Numbers outside 0-8 read as off instead of indexing past the array.
  EXPECT_FALSE(Switches{}.on(-1));
  EXPECT_FALSE(Switches{}.on(9));
}

TEST(SwitchesTest, BuildsTheChildSwitchListTheParserReads) {
  EXPECT_EQ(ChildSwitchList(1), "(+1+5)");
  EXPECT_EQ(ChildSwitchList(3), "(+3+5)");
  EXPECT_EQ(ChildSwitchList(0), "(+5)");
  // Each mode 0-3 must round-trip: the built list parses as launched and FirstMode returns that
  // mode, with 0 for mode 0 since no mode switch is on.
  for (int mode = 0; mode <= 3; ++mode) {
    Switches s = Switches::Parse(ChildSwitchList(mode));
    EXPECT_TRUE(s.launched());
    EXPECT_EQ(s.FirstMode({1, 2, 3}), mode);
  }
  EXPECT_EQ(RefusalMessage("VORNGS01"), "ILLEGAL EXECUTION OF VORNGS01.EXE!");
}

}  // namespace
}  // namespace shared
