// Tests of the course setup field cursor: its 21 positions and how it moves.
#include "course_setup/field_cursor.h"

#include <gtest/gtest.h>

namespace course_setup {
namespace {

TEST(FieldCursorTest, MovesAfterEachEntry) {
  struct Case {
    int cursor;
    FieldMove move;
    int expected;
  };
  const Case kCases[] = {
      {1, FieldMove::kNext, 2},     {2, FieldMove::kNext, 3},     {20, FieldMove::kNext, 21},
      {21, FieldMove::kNext, 22},  // past the save prompt: loop ends
      {1, FieldMove::kSame, 1},     {7, FieldMove::kSame, 7},     {20, FieldMove::kSame, 20},
      {2, FieldMove::kPrevious, 1}, {3, FieldMove::kPrevious, 2}, {12, FieldMove::kPrevious, 11},
      {1, FieldMove::kPrevious, 1},  // from the course name the cursor stays on it
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(AdvanceFieldCursor(c.cursor, c.move), c.expected)
        << "cursor " << c.cursor << " move " << static_cast<int>(c.move);
  }
}

TEST(FieldCursorTest, LoopRunsOnlyOverTheTwentyOneFields) {
  EXPECT_FALSE(InModify(0));
  EXPECT_TRUE(InModify(1));
  EXPECT_TRUE(InModify(21));
  EXPECT_FALSE(InModify(22));
  EXPECT_FALSE(InModify(kEndOfModify));
  // Save and Quit set 98; nothing moves it back into the fields.
  EXPECT_FALSE(InModify(AdvanceFieldCursor(kEndOfModify, FieldMove::kPrevious)));
}

TEST(FieldCursorTest, FieldPositions) {
  struct Case {
    int cursor;
    FieldKind kind;
    int line, col, width;
  };
  const Case kCases[] = {
      {1, FieldKind::kName, 9, 17, 25},        {2, FieldKind::kName, 9, 52, 25},
      {3, FieldKind::kHolePar, 13, 16, 1},     {4, FieldKind::kHolePar, 13, 22, 1},
      {11, FieldKind::kHolePar, 13, 64, 1},    {12, FieldKind::kHolePar, 19, 16, 1},
      {16, FieldKind::kHolePar, 19, 40, 1},    {20, FieldKind::kHolePar, 19, 64, 1},
      {21, FieldKind::kSavePrompt, 23, 35, 1},
  };
  for (const Case& c : kCases) {
    const ModifyField& field = FieldAt(c.cursor);
    EXPECT_EQ(field.kind, c.kind) << "cursor " << c.cursor;
    EXPECT_EQ(field.line, c.line) << "cursor " << c.cursor;
    EXPECT_EQ(field.col, c.col) << "cursor " << c.cursor;
    EXPECT_EQ(field.width, c.width) << "cursor " << c.cursor;
  }
  EXPECT_EQ(HoleOfField(3), 1);
  EXPECT_EQ(HoleOfField(kHole18Field), 18);
  EXPECT_EQ(&HoleParField(10), &FieldAt(12));
}

}  // namespace
}  // namespace course_setup
