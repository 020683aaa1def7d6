// The 21 field positions of the course setup modify step and the field-cursor arithmetic.
#include "course_setup/field_cursor.h"

#include <algorithm>
#include <array>

namespace course_setup {
namespace {

// Line of the par fields of holes 1 to 9 (front nine); holes 10 to 18 use the back line.
constexpr int kFrontParLine = 13;
constexpr int kBackParLine = 19;

constexpr std::array<ModifyField, 21> MakeFields() {
  std::array<ModifyField, 21> fields{};
  fields[0] = {FieldKind::kName, 9, 17, 25};
  fields[1] = {FieldKind::kName, 9, 52, 25};
  for (int i = 0; i < 18; ++i) {
    fields[static_cast<size_t>(2 + i)] = {FieldKind::kHolePar, i < 9 ? kFrontParLine : kBackParLine,
                                          16 + 6 * (i % 9), 1};
  }
  fields[20] = {FieldKind::kSavePrompt, 23, 35, 1};
  return fields;
}

constexpr std::array<ModifyField, 21> kFields = MakeFields();

}  // namespace

// Cursors are 1-based, so cursor 3 (hole 1) reads index 2.
const ModifyField& FieldAt(int cursor) { return kFields[static_cast<size_t>(cursor - 1)]; }

const ModifyField& HoleParField(int hole) { return FieldAt(hole + kFirstHoleParField - 1); }

int HoleOfField(int cursor) { return cursor - kFirstHoleParField + 1; }

int AdvanceFieldCursor(int cursor, FieldMove move) {
  switch (move) {
    case FieldMove::kNext:
      break;
    case FieldMove::kSame:
      cursor -= 1;
      break;
    case FieldMove::kPrevious:
      cursor -= 2;
      break;
  }
  // Clamping before adding 1 keeps kPrevious from field 1 on field 1 (1 - 2 = -1, then 0, then 1),
  // while kNext from 21 gives 22, which ends the loop.
  return std::max(cursor, 0) + 1;
}

}  // namespace course_setup
