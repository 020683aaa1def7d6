// Tests of the key specification notation: good and bad notations, the canonical form, key
// extraction and the fit of keys in a record.
#include "platform/key_spec.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// Each row gives a notation, its number of keys, the total length of the primary key and of the
// last key, and the last key's "d" flag; because ToString must print the input back, every row has
// to be written in canonical form already. For "1+16:6+8d:1+4,5+1,17+8d" the last key is the split
// one, so its length is 4 + 1 + 8 = 13.
TEST(KeySpecTest, ParsesWellFormedNotationsAndPrintsThemBack) {
  struct Row {
    const char* text;
    size_t keys;
    int primary_length;
    int last_key_length;
    bool last_key_duplicates;
  } const rows[] = {
      {"1+1", 1, 1, 1, false},
      {"1+5:6+30d", 2, 5, 30, true},
      {"1+16:6+8d:1+4,5+1,17+8d:17+8d", 4, 16, 8, true},
      {"1+16:6+8d:1+4,5+1,17+8d", 3, 16, 13, true},
      {"3+2,1+2:5+1", 2, 4, 1, false},  // split primary key; unique alternate key
      {"99999+99999", 1, 99999, 99999, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    std::optional<KeySpec> spec = KeySpec::Parse(r.text);
    ASSERT_TRUE(spec.has_value());
    ASSERT_EQ(spec->keys.size(), r.keys);
    EXPECT_EQ(spec->keys[0].length(), r.primary_length);
    // Checked on every row: the primary key never allows duplicates.
    EXPECT_FALSE(spec->keys[0].duplicates);
    EXPECT_EQ(spec->keys.back().length(), r.last_key_length);
    EXPECT_EQ(spec->keys.back().duplicates, r.last_key_duplicates);
    EXPECT_EQ(spec->ToString(), r.text);
  }
}

TEST(KeySpecTest, SplitKeyKeepsItsComponentsInTheOrderGiven) {
  std::optional<KeySpec> spec = KeySpec::Parse("1+16:6+8d:1+4,5+1,17+8d:17+8d");
  ASSERT_TRUE(spec.has_value());
  const KeyDefinition& split = spec->keys[2];
  ASSERT_EQ(split.components.size(), 3u);
  EXPECT_EQ(split.components[0], (KeyComponent{1, 4}));
  EXPECT_EQ(split.components[1], (KeyComponent{5, 1}));
  EXPECT_EQ(split.components[2], (KeyComponent{17, 8}));
  // Positions 1-4 hold "0012", position 5 holds "2" and positions 17-24 hold "20000106", so the
  // split key concatenates them to "0012220000106"; the primary key 1+16 is simply the first 16
  // characters.
  const std::string record = "00122200001061212000010600000000055246";
  EXPECT_EQ(split.Extract(record), "0012220000106");
  EXPECT_EQ(spec->keys[0].Extract(record), "0012220000106121");
  // Components may lie in any order in the record.
  EXPECT_EQ(KeySpec::Parse("4+2,1+2")->keys[0].Extract("abcdef"), "deab");
}

TEST(KeySpecTest, RejectsMalformedNotations) {
  // Besides missing parts, these cover a "d" on the primary key, an upper-case or doubled "d",
  // blanks, a newline, leading zeros, a sign, and numbers of six digits, which the accepted
  // "99999+99999" stays just below.
  const char* const bad[] = {
      "",          "1",         "1+",        "+5",         "1+0",        "0+5",
      "1+5d",      "1+5:",      ":1+5",      "1+5::6+2",   "1+5,",       "1+5,:6+2",
      "1+5:6+2dd", "1+5:6+2D",  "1+5:d",     "1+5:6+2d,7+1", "1+5 :6+2", " 1+5",
      "1+5\n",     "01+5",      "1+05",      "1+-5",       "1+5x",       "a+b",
      "1+100000",  "123456+1",  "1+5;6+2",   "1++5",
  };
  for (const char* text : bad) {
    // The quoted text names the failing entry, so the empty notation shows up as "".
    EXPECT_FALSE(KeySpec::Parse(text).has_value()) << '"' << text << '"';
  }
}

TEST(KeySpecTest, FitsRecordOnlyWhenEveryComponentLiesInside) {
  struct Row {
    const char* spec;
    int record_length;
    bool fits;
  } const rows[] = {
      {"1+16:6+8d:1+4,5+1,17+8d:17+8d", 114, true},
      {"1+16:6+8d:1+4,5+1,17+8d:17+8d", 24, true},
      {"1+16:6+8d:1+4,5+1,17+8d:17+8d", 23, false},  // 17+8 ends at 24
      {"1+5:6+30d", 35, true},
      {"1+5:6+30d", 34, false},
      {"1+1", 1, true},
      {"1+1", 0, false},
      {"2+1", 1, false},
  };
  // The parse result is dereferenced unchecked, so every spec in the table must be well formed.
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.spec << " in " << r.record_length);
    EXPECT_EQ(KeySpec::Parse(r.spec)->FitsRecord(r.record_length), r.fits);
  }
  // A spec with no keys fits no record, however long the record is.
  EXPECT_FALSE(KeySpec{}.FitsRecord(10));
}

}  // namespace
}  // namespace platform
