// The modify fields of the browse phase and the rewrite of the member.
#include "members/member_modify.h"

#include "members/member_fields.h"
#include "members/member_screen.h"
#include "shared/clock_pause.h"
#include "shared/fatal_error.h"
#include "shared/screen_frame.h"

namespace members {
namespace {

using shared::MemberRecord;

// The modify field cursor: the detail fields, then the save prompt.
enum ModifyField {
  kNameField = 1,      // kDetailFields from here
  kComment2Field = 5,  // the last of kDetailFields
  kSavePromptField = 6,
};

class Modify {
 public:
  // The session and |current| must outlive the modify step.
  Modify(Session& session, MemberRecord* current)
      : session_(session), terminal_(session.terminal()), current_(*current), working_(*current) {}

  void Run() {
    shared::ShowMessage(terminal_, kFieldLegend);
    int cursor = kNameField;
    while (cursor >= kNameField && cursor <= kSavePromptField) cursor = EnterField(cursor);
    ShowMemberScreen(session_, current_);
    shared::ShowMessage(terminal_, kBrowseLegend);
  }

 private:
  int EnterField(int cursor) {
    if (cursor == kSavePromptField) return SavePrompt();
    return Moved(cursor, kDetailFields[cursor - kNameField](terminal_, &working_));
  }

  int Moved(int cursor, Entered entered) {
    if (entered != Entered::kQuitKey) return AdvanceFieldCursor(cursor, MoveOf(entered));
    const char answer = AskAnswer(terminal_, "Quit MODIFY?  Q=Quit, R=Resume", 34, "QR");
    session_.quit_flag = answer;
    if (answer == 'Q') return kEndOfFields;  // the changes are dropped with working_
    shared::ShowMessage(terminal_, kFieldLegend);
    return cursor;
  }

  int SavePrompt() {
    if (!AskSave(terminal_, "Save Changes?  S=Save, R=Revise", 35)) return kComment2Field;
    const platform::FileStatus status = session_.program.members().Rewrite(working_);
    if (!status.ok()) {
      shared::FatalScreenError(session_.program, shared::DataFile::kMembers,
                               shared::FileOperation::kRewrite, status);
    }
    current_ = working_;
    shared::ShowMessage(terminal_, "Member Updated!");
    shared::ClockPause(session_.program);
    return kEndOfFields;
  }

  Session& session_;
  platform::Terminal& terminal_;
  MemberRecord& current_;
  MemberRecord working_;
};

}  // namespace

void RunModify(Session& session, MemberRecord* current) { Modify(session, current).Run(); }

}  // namespace members
