// The add cycle: the member form's eight fields, the existence check and the write.
#include "members/add_member.h"

#include "members/member_fields.h"
#include "members/member_screen.h"
#include "shared/clock_pause.h"
#include "shared/fatal_error.h"
#include "shared/screen_frame.h"

namespace members {
namespace {

using shared::MemberRecord;

// The add form's field cursor: member ID, then the detail fields, then the save prompt.
enum AddField {
  kNumberField = 1,
  kSuffixField = 2,
  kNameField = 3,      // kDetailFields from here
  kComment2Field = 7,  // the last of kDetailFields
  kSavePromptField = 8,
};

class AddCycle {
 public:
  // The session must outlive the cycle.
  explicit AddCycle(Session& session) : session_(session), terminal_(session.terminal()) {}

  void Run() {
    member_.member_number = "0000";
    member_.member_suffix = "1";
    member_.member_status = "A";
    ShowMemberScreen(session_, member_);
    shared::ShowMessage(terminal_, kFieldLegend);
    int cursor = kNumberField;
    while (cursor >= kNumberField && cursor <= kSavePromptField) cursor = EnterField(cursor);
  }

 private:
  // Enters the field at |cursor| and acts on its ending; returns the next field cursor.
  int EnterField(int cursor) {
    switch (cursor) {
      case kNumberField:
        return Moved(cursor, EnterMemberNumber(terminal_, &member_));
      case kSuffixField: {
        const Entered entered = EnterMemberSuffix(terminal_, &member_);
        if (entered == Entered::kPassed && Exists()) return kEndOfFields;
        return Moved(cursor, entered);
      }
      case kSavePromptField:
        return SavePrompt();
      default:
        return Moved(cursor, kDetailFields[cursor - kNameField](terminal_, &member_));
    }
  }

  int Moved(int cursor, Entered entered) {
    if (entered != Entered::kQuitKey) return AdvanceFieldCursor(cursor, MoveOf(entered));
    return AskQuit(session_, "Quit ADD?  Q=Quit, R=Resume", 31) ? kEndOfFields : cursor;
  }

  // The existence check of a new member ID: true (with the stored member shown, the
  // message and the pause) when it is already in the file.
  bool Exists() {
    MemberRecord stored;
    const platform::FileStatus status = session_.program.members().Read(member_.member_id(), &stored);
    if (status.not_found()) return false;
    if (!status.ok()) {
      shared::FatalScreenError(session_.program, shared::DataFile::kMembers,
                               shared::FileOperation::kRead, status);
    }
    member_ = stored;
    ShowMemberValues(terminal_, member_);
    MessageAndPause(terminal_, "Member Already Exists!");
    return true;
  }

  int SavePrompt() {
    if (!AskSave(terminal_, "Save Member?  S=Save, R=Revise", 34)) return kComment2Field;
    const platform::FileStatus status = session_.program.members().Write(member_);
    if (!status.ok()) {
      shared::FatalScreenError(session_.program, shared::DataFile::kMembers,
                               shared::FileOperation::kWrite, status);
    }
    shared::ShowMessage(terminal_, "Member Added!");
    shared::ClockPause(session_.program);
    return kEndOfFields;
  }

  Session& session_;
  platform::Terminal& terminal_;
  MemberRecord member_;
};

}  // namespace

void RunAddCycles(Session& session) {
  while (session.quit_flag != kQuit) AddCycle(session).Run();
}

}  // namespace members
