// Drawing the screen of a round.
#include "round_entry/round_screen.h"

#include "shared/screen_frame.h"

namespace round_entry {

// Any character other than the front or back nine, an unknown one included, gets "[18-HOLE]".
// "[BACK-9]" is one character shorter than the other two labels.
std::string_view RoundTypeLabel(char round_type) {
  switch (round_type) {
    case scorecard::kFrontNine: return "[FRONT-9]";
    case scorecard::kBackNine: return "[BACK-9]";
    default: return "[18-HOLE]";
  }
}

void ShowMemberNumber(RoundContext& context) {
  context.program.terminal().Display(7, 20, shared::MemberNumberDisplay(context.round.member_number),
                                     true);
}

// Order matters here. The frame and labels come first, then the grid frame and the key legend, and
// the prompt box comes last so that it stands over the grid frame's columns.
void DrawRoundScreen(RoundContext& context) {
  shared::Program& program = context.program;
  platform::Terminal& terminal = program.terminal();
  shared::PaintScreenFrame(program, shared::kBannerRounds, context.course);
  terminal.Display(4, 3, RoundTypeLabel(context.round_type));
  terminal.Display(7, 9, "MEMBER ID:");
  ShowMemberNumber(context);
  terminal.Display(7, 25, "-");
  terminal.Display(7, 27, context.round.member_suffix, true);
  terminal.Display(7, 32, "MEMBER NAME:");
  // Thirty emphasised blanks clear the member name field until a member is found.
  terminal.Display(7, 45, std::string(30, ' '), true);
  terminal.Display(9, 9, "DATE PLAYED:");
  terminal.Display(9, 37, "ROUND NBR:");
  terminal.Display(9, 54, "TEE AREA:");
  context.grid.DrawFrame();
  shared::ShowMessage(terminal, kKeyLegend);

  shared::DrawPromptBox(terminal);
  terminal.Display(13, 31, "*** ADD ROUNDS ***");
  terminal.Display(15, 31, "   Please Enter:  ");
  terminal.Display(16, 34, "  MEMBER ID  ", true);
  terminal.Display(17, 34, " DATE PLAYED ", true);
  terminal.Display(18, 34, "  TEE AREA   ", true);
}

}  // namespace round_entry
