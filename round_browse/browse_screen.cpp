// Showing a round on the VORNGS02 screen.
#include "round_browse/browse_screen.h"

#include <algorithm>

#include "round_browse/prompts.h"
#include "shared/date_check.h"
#include "shared/fatal_error.h"
#include "shared/screen_frame.h"
#include "shared/tee_area_name.h"

namespace round_browse {
namespace {

// An empty string is not all digits, so a blank date played falls to the 10-space display.
bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Any other status, empty included, gives three spaces, so the previous label at column 76 is
// overwritten.
std::string_view MemberStatusLabel(std::string_view status) {
  if (status == "A") return "[A]";
  if (status == "I") return "[I]";
  return "   ";
}

}  // namespace

// Every label is 9 characters wide ("[BACK-9]" is padded with a space), so a shorter one fully
// overwrites the one shown before.
std::string_view RoundTypeLabel(char round_type) {
  switch (round_type) {
    case scorecard::kFrontNine: return "[FRONT-9]";
    case scorecard::kBackNine: return "[BACK-9] ";
    case scorecard::kEighteenHoles: return "[18-HOLE]";
    default: return "         ";
  }
}

void ShowRoundHeader(BrowseContext& context) {
  platform::Terminal& terminal = context.program.terminal();
  const shared::RoundRecord& round = context.round;
  terminal.Display(4, 3, RoundTypeLabel(round.round_type[0]));
  terminal.Display(7, 9, "MEMBER ID:");
  terminal.Display(7, 20, shared::MemberNumberDisplay(round.member_number), true);
  terminal.Display(7, 25, "-");
  terminal.Display(7, 27, round.member_suffix, true);
  terminal.Display(7, 32, "MEMBER NAME:");
  terminal.Display(7, 45, context.member.member_name, true);
  terminal.Display(7, 76, MemberStatusLabel(context.member.member_status));
  terminal.Display(9, 9, "DATE PLAYED:");
  // A date that is not all digits is not converted; 10 spaces keep the display width.
  terminal.Display(9, 22,
                   AllDigits(round.date_played) ? shared::StoredToDisplay(round.date_played)
                                                : std::string(10, ' '),
                   true);
  terminal.Display(9, 37, "ROUND NBR:");
  terminal.Display(9, 48, round.round_number, true);
  terminal.Display(9, 54, "TEE AREA:");
  terminal.Display(9, 64, round.tee_area, true);
  // The tee area name is looked up from the first character of the tee area field.
  terminal.Display(9, 67, shared::TeeAreaName(round.tee_area[0]));
}

void ShowCurrentRound(BrowseContext& context) {
  shared::Program& program = context.program;
  // Both reads must give exactly "00", or the program ends on the fatal screen. The course record
  // read here replaces the one in the context with the record for this round's tee area.
  platform::FileStatus status =
      program.members().Read(context.round.member_id(), &context.member);
  if (!status.exact_ok()) {
    shared::FatalScreenError(program, shared::DataFile::kMembers, shared::FileOperation::kRead,
                             status);
  }
  status = program.course().Read(context.round.tee_area, &context.course);
  if (!status.exact_ok()) {
    shared::FatalScreenError(program, shared::DataFile::kCourse, shared::FileOperation::kRead,
                             status);
  }
  // The grid values are prepared before the header is drawn, because this pass changes the round
  // in memory.
  scorecard::PrepareGridValues(context.course, &context.round);
  ShowRoundHeader(context);
  shared::ShowMessage(program.terminal(), kBrowseLegend);

  const char round_type = context.round.round_type[0];
  // A back nine, and any unknown round type, draws holes 10-18. An eighteen-hole round keeps its
  // grid half from earlier rounds, so paging does not reset it.
  scorecard::Half half = scorecard::Half::kHoles10To18;
  if (round_type == scorecard::kFrontNine ||
      (round_type == scorecard::kEighteenHoles &&
       context.grid_half == scorecard::Half::kHoles1To9)) {
    half = scorecard::Half::kHoles1To9;
  }
  // The label mode is set back to hole numbers every time, whatever mode the grid was left in.
  context.grid.set_label_mode(scorecard::LabelMode::kHoleNumbers);
  context.grid.DrawHalf(half, context.round, context.course);
}

bool RefuseIfDeleted(BrowseContext& context) {
  if (!context.deleted) return false;
  // The message waits for Enter, and the legend then goes back on the message line.
  Tell(context.program.terminal(), kRecordDeleted, kBrowseLegend);
  return true;
}

}  // namespace round_browse
