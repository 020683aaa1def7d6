// The member screen and the message-line steps of the member maintenance program.
#include "members/member_screen.h"

#include "shared/screen_frame.h"

namespace members {
namespace {

// A fixed label and its line; every label starts at kLabelCol.
struct Label {
  int line;
  std::string_view text;
};

constexpr int kLabelCol = 18;
constexpr Label kLabels[] = {
    {10, "MEMBER ID  : "}, {11, "MEMBER NAME: "}, {12, "ACCOUNT NBR: "},
    {13, "STATUS     : "}, {14, "COMMENT 1  : "}, {15, "COMMENT 2  : "},
};

struct Title {
  Mode mode;
  int col;
  std::string_view text;
};

constexpr Title kTitles[] = {
    {Mode::kAdd, 31, "*** ADD A MEMBER ***"},
    {Mode::kBrowseById, 28, ">>> BROWSE MEMBERS BY ID <<<"},
    {Mode::kBrowseByName, 27, ">>> BROWSE MEMBERS BY NAME <<<"},
};

// Linear lookup; a mode missing from kTitles gets the add title.
const Title& TitleEntry(Mode mode) {
  for (const Title& title : kTitles) {
    if (title.mode == mode) return title;
  }
  return kTitles[0];
}

// Matches the whole status text exactly, so "a", "x" or a blank all get ten blanks. Every result
// is ten characters, so it fully overwrites an earlier label.
std::string_view StatusLabel(std::string_view status) {
  if (status == "A") return "[Active]  ";
  if (status == "I") return "[Inactive]";
  return "          ";
}

}  // namespace

std::string_view TitleOf(Mode mode) { return TitleEntry(mode).text; }

void ShowMemberScreen(Session& session, const shared::MemberRecord& member) {
  platform::Terminal& terminal = session.terminal();
  shared::PaintScreenFrame(session.program, shared::kBannerMembersAndReports, session.course);
  const Title& title = TitleEntry(session.mode);
  // The true argument emphasises the text, as the screen test checks cell by cell.
  terminal.Display(8, title.col, title.text, true);
  for (const Label& label : kLabels) terminal.Display(label.line, kLabelCol, label.text);
  // The dash sits between the number at 31 to 34 and the suffix at 39.
  terminal.Display(10, 37, "-");
  ShowMemberValues(terminal, member);
}

void ShowMemberNumber(platform::Terminal& terminal, const shared::MemberRecord& member) {
  terminal.Display(10, 31, shared::MemberNumberDisplay(member.member_number), true);
}

void ShowMemberStatus(platform::Terminal& terminal, const shared::MemberRecord& member) {
  terminal.Display(13, 31, shared::PadTo(member.member_status, 1), true);
  terminal.Display(13, 35, StatusLabel(member.member_status));
}

void ShowMemberValues(platform::Terminal& terminal, const shared::MemberRecord& member) {
  using shared::PadTo;
  ShowMemberNumber(terminal, member);
  // Each value is padded to its field width, so a shorter value fully covers what was there
  // before.
  terminal.Display(10, 39, PadTo(member.member_suffix, 1), true);
  terminal.Display(11, 31, PadTo(member.member_name, 30), true);
  terminal.Display(12, 31, PadTo(member.account_number, 8), true);
  ShowMemberStatus(terminal, member);
  terminal.Display(14, 31, PadTo(member.comment_1, 30), true);
  terminal.Display(15, 31, PadTo(member.comment_2, 30), true);
}

}  // namespace members
