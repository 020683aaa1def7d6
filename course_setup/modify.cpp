// The modify loop of the course setup over its field cursor.
#include "course_setup/modify.h"

#include <string>

#include "course_setup/answer_prompt.h"
#include "course_setup/course_save.h"
#include "course_setup/field_cursor.h"
#include "platform/field_entry.h"
#include "shared/screen_frame.h"

namespace course_setup {
namespace {

// What the field at |cursor| shows of |record|: a name, or the par digit of a hole.
std::string FieldValue(const shared::CourseRecord& record, int cursor) {
  if (cursor == kCourseNameField) return record.course_name;
  if (cursor == kGroupNameField) return record.group_name;
  return std::string(1, record.par_of(HoleOfField(cursor)));
}

void StoreFieldValue(shared::CourseRecord* record, int cursor, const std::string& value) {
  if (cursor == kCourseNameField) {
    record->course_name = value;
  } else if (cursor == kGroupNameField) {
    record->group_name = value;
  } else {
    record->hole_par[static_cast<size_t>(HoleOfField(cursor) - 1)] = value[0];
  }
}

bool IsValidPar(char par) { return par == '3' || par == '4' || par == '5'; }

class Modify {
 public:
  // The program and the tee area must outlive this step.
  Modify(shared::Program& program, TeeArea* tee_area)
      : program_(program), terminal_(program.terminal()), tee_area_(*tee_area) {}

  void Run() {
    shared::ShowMessage(terminal_, kModifyLegend);
    int cursor = kCourseNameField;
    while (InModify(cursor)) {
      cursor = cursor == kSavePromptField ? AtSavePrompt() : EnterField(cursor);
    }
    ShowTeeArea(program_, &tee_area_.current);
  }

 private:
  // Enters the name or hole par field at |cursor| and returns the cursor that follows.
  int EnterField(int cursor) {
    const ModifyField& where = FieldAt(cursor);
    const platform::Field field{
        where.line, where.col, where.width,
        where.kind == FieldKind::kName ? platform::FieldKind::kText : platform::FieldKind::kDigit,
        true};
    shared::CourseRecord& current = tee_area_.current;
    std::string value = FieldValue(current, cursor);
    const platform::KeyStatus key = platform::AcceptField(terminal_, field, &value);
    StoreFieldValue(&current, cursor, value);

    if (key.enter()) {
      if (where.kind != FieldKind::kHolePar) return AdvanceFieldCursor(cursor, FieldMove::kNext);
      FieldMove move = FieldMove::kNext;
      if (!IsValidPar(value[0])) {
        shared::MessageAndPause(terminal_, kEnterParMessage);
        shared::ShowMessage(terminal_, kModifyLegend);
        move = FieldMove::kSame;
      }
      // The totals follow every entry, so a refused par counts until it is replaced.
      shared::UpdateParTotals(&current);
      ShowNinePars(terminal_, current);
      return AdvanceFieldCursor(cursor, move);
    }
    if (key.function(1) || key.previous_field()) {
      return AdvanceFieldCursor(cursor, FieldMove::kPrevious);
    }
    if (key.function(4) || key.esc()) {
      if (AskAnswer(terminal_, kQuitPrompt, kQuitAnswerCol, "QR") == 'Q') {
        current = tee_area_.as_read;
        return kEndOfModify;
      }
      shared::ShowMessage(terminal_, kModifyLegend);
    }
    return AdvanceFieldCursor(cursor, FieldMove::kSame);
  }

  // Field 21: S saves and ends the modify loop; R goes back to the field of hole 18.
  int AtSavePrompt() {
    if (AskAnswer(terminal_, kSavePrompt, kSaveAnswerCol, "SR") == 'S') {
      SaveTeeArea(program_, &tee_area_);
      return kEndOfModify;
    }
    shared::ShowMessage(terminal_, kModifyLegend);
    return kHole18Field;
  }

  shared::Program& program_;
  platform::Terminal& terminal_;
  TeeArea& tee_area_;
};

}  // namespace

void ModifyTeeArea(shared::Program& program, TeeArea* tee_area) { Modify(program, tee_area).Run(); }

}  // namespace course_setup
