// The VORNGS10 criteria screen and the check of its format field.
#include "member_list/criteria_screen.h"

#include "platform/field_entry.h"
#include "shared/screen_frame.h"

namespace member_list {
namespace {

constexpr int kTextCol = 27;
constexpr int kFormatLine = 13;
constexpr int kFormatCol = 40;

}  // namespace

// The terminal reference is taken from the program, so the program must outlive the screen.
CriteriaScreen::CriteriaScreen(shared::Program& program, ListOrder order)
    : program_(program), terminal_(program.terminal()), order_(order) {}

void CriteriaScreen::Paint(const shared::CourseRecord& course) {
  shared::PaintScreenFrame(program_, shared::kBannerMembersAndReports, course);
  // Both titles are 27 characters, so either one fills the same span from column 27.
  terminal_.Display(
      8, kTextCol,
      order_ == ListOrder::kById ? " *** MEMBER LIST BY ID *** " : "*** MEMBER LIST BY NAME ***");
  terminal_.Display(12, kTextCol, "       TYPE FORMAT:        ");
  terminal_.Display(14, kTextCol, " (S)TANDARD or (E)XPANDED? ");
  ShowFormat();
}

void CriteriaScreen::ShowFormat() { terminal_.Display(kFormatLine, kFormatCol, format_, true); }

std::vector<shared::CriteriaField> CriteriaScreen::Fields() {
  shared::CriteriaField format;
  // A one-character text field that edits format_ in place; a refused character therefore stays to
  // be offered again.
  format.enter = [this] {
    return platform::AcceptField(
        terminal_, platform::Field{kFormatLine, kFormatCol, 1, platform::FieldKind::kText, true},
        &format_);
  };
  // Returns 1 after a refusal, which the tests show as the field offered again, and 2 once an
  // upper-case S or E is stored.
  format.check = [this] {
    if (format_ == "S" || format_ == "s") {
      format_ = "S";
    } else if (format_ == "E" || format_ == "e") {
      format_ = "E";
    } else {
      // The character typed stays in the field and is offered again.
      shared::MessageAndPause(terminal_, kFormatHint);
      shared::ShowMessage(terminal_, shared::kLegendQuit);
      return 1;
    }
    return 2;
  };
  format.show = [this] { ShowFormat(); };
  return {format};
}

}  // namespace member_list
