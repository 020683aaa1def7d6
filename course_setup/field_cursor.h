// The field cursor of the modify step: its 21 positions (course name, group name, the 18
// hole pars and the save prompt) and how it moves after each entry.
#pragma once

namespace course_setup {

inline constexpr int kCourseNameField = 1;
inline constexpr int kGroupNameField = 2;
inline constexpr int kFirstHoleParField = 3;  // hole h is field h + 2
inline constexpr int kHole18Field = 20;
inline constexpr int kSavePromptField = 21;
// Set by Save and Quit: above 21, so the modify loop ends.
inline constexpr int kEndOfModify = 98;

enum class FieldKind { kName, kHolePar, kSavePrompt };

struct ModifyField {
  FieldKind kind;
  int line;
  int col;
  int width;
};

// The field at |cursor|. REQUIRES: 1 <= cursor <= 21.
const ModifyField& FieldAt(int cursor);
// The par field of |hole|. REQUIRES: 1 <= hole <= 18.
const ModifyField& HoleParField(int hole);
// The hole whose par field is |cursor|. REQUIRES: FieldAt(cursor).kind == kHolePar.
int HoleOfField(int cursor);

// What the entry's key asks of the cursor.
enum class FieldMove {
  kNext,      // Enter on a field that passed its check
  kSame,      // a refused hole par, another function key, R at the quit prompt
  kPrevious,  // F1 or the previous-field key
};

// The cursor after |move| from |cursor|: the step subtracts 0, 1 or 2, a result below 0
// becomes 0, then 1 is added; so going back from field 1 stays on field 1.
int AdvanceFieldCursor(int cursor, FieldMove move);

// True while the cursor names a field (1 to 21); false ends the modify loop.
inline bool InModify(int cursor) { return cursor >= 1 && cursor <= kSavePromptField; }

}  // namespace course_setup
