// The search screen and the search.
#include "round_browse/search_screen.h"

#include <string>

#include "platform/field_entry.h"
#include "round_browse/browse_screen.h"
#include "round_browse/prompts.h"
#include "round_entry/grid/field_sequence.h"
#include "shared/date_check.h"
#include "shared/fatal_error.h"
#include "shared/screen_frame.h"

namespace round_browse {
namespace {

using scorecard::FieldOutcome;

// Field numbers are what RunFieldSequence passes to EnterField and what JumpTo aims at; the last
// one, Begin Search, is also the field count at 662.
constexpr int kMemberNumberField = 1;
constexpr int kMemberSuffixField = 2;
constexpr int kDatePlayedField = 3;
constexpr int kBeginSearchField = 4;
constexpr int kQuitAnswerCol = 34;
constexpr int kBeginSearchAnswerCol = 24;

// The prompt box is drawn after the grid and the header so it covers the middle of the grid.
void DrawSearchScreen(BrowseContext& context) {
  shared::Program& program = context.program;
  platform::Terminal& terminal = program.terminal();
  shared::PaintScreenFrame(program, shared::kBannerRounds, context.course);
  context.grid.DrawFrame();
  ShowRoundHeader(context);
  shared::DrawPromptBox(terminal);
  terminal.Display(13, 31, ">> BROWSE ROUNDS <<");
  terminal.Display(15, 31, "Please Enter Search");
  terminal.Display(16, 31, "Criteria at Cursor.");
  terminal.Display(17, 31, " DATE may be Blank ", true);
  shared::ShowMessage(terminal, kSearchLegend);
}

FieldOutcome EnterMemberNumber(BrowseContext& context) {
  platform::Terminal& terminal = context.program.terminal();
  std::string value = shared::MemberNumberDisplay(context.round.member_number);
  const platform::KeyStatus key = platform::AcceptField(
      terminal, {7, 20, 4, platform::FieldKind::kNumber, true}, &value);
  if (key.enter()) context.round.member_number = value;
  // Redisplayed on every key, so a key other than Enter leaves the stored number showing rather
  // than the typed text.
  terminal.Display(7, 20, shared::MemberNumberDisplay(context.round.member_number), true);
  if (!key.enter()) return FieldOutcome::Key(key);
  // Member number 0000 is refused by staying on the field.
  return value == "0000" ? FieldOutcome::Stay() : FieldOutcome::Next();
}

FieldOutcome EnterMemberSuffix(BrowseContext& context) {
  shared::Program& program = context.program;
  platform::Terminal& terminal = program.terminal();
  std::string value = context.round.member_suffix;
  const platform::KeyStatus key = platform::AcceptField(
      terminal, {7, 27, 1, platform::FieldKind::kDigit, true}, &value);
  // Suffix 0 is stored and shown as 1, but the field is asked again (551) so the user sees and
  // confirms the change.
  if (key.enter()) context.round.member_suffix = value == "0" ? "1" : value;
  terminal.Display(7, 27, context.round.member_suffix, true);
  if (!key.enter()) return FieldOutcome::Key(key);
  if (value == "0") return FieldOutcome::Stay();

  // Reads the member by the typed ID into the context; the name and status fill the header.
  const platform::FileStatus status =
      program.members().Read(context.round.member_id(), &context.member);
  if (status.not_found()) {
    // On "not found" the status and name are blanked so no earlier member's data stays beside the
    // new number.
    terminal.Display(7, 76, "   ");
    terminal.Display(7, 45, std::string(30, ' '), true);
    Tell(terminal, kMemberNotFound, kSearchLegend);
    return FieldOutcome::JumpTo(kMemberNumberField);
  }
  if (!status.exact_ok()) {
    shared::FatalScreenError(program, shared::DataFile::kMembers, shared::FileOperation::kRead,
                             status);
  }
  // Inactive members can be browsed; any status but "A" shows as inactive here.
  terminal.Display(7, 45, context.member.member_name, true);
  terminal.Display(7, 76, context.member.active() ? "[A]" : "[I]");
  return FieldOutcome::Next();
}

FieldOutcome EnterDatePlayed(BrowseContext& context) {
  platform::Terminal& terminal = context.program.terminal();
  // The display form MM/DD/YYYY is 10 wide while the entry is 8 (06152026), so all 10 columns are
  // cleared before entry.
  terminal.Display(9, 22, std::string(10, ' '));
  const platform::KeyStatus key = platform::AcceptField(
      terminal, {9, 22, 8, platform::FieldKind::kText, true}, &context.date_entry);
  FieldOutcome outcome = FieldOutcome::Key(key);
  if (key.enter()) {
    // A blank date means any date and skips the date check.
    if (context.date_entry == std::string(8, ' ') ||
        shared::DateCheck(terminal, context.date_entry) == shared::kDateValid) {
      outcome = FieldOutcome::Next();
    } else {
      // DateCheck has already shown its own message; the legend is put back and the field asked
      // again with the typed text kept.
      shared::ShowMessage(terminal, kSearchLegend);
      outcome = FieldOutcome::Stay();
    }
  }
  terminal.Display(9, 22, shared::EntryToDisplay(context.date_entry), true);
  return outcome;
}

// Start greater than on the primary key with the member ID, the date played (or spaces)
// and three spaces, then read next: the member's first round in key order on or after the
// date. True when that round belongs to the member searched for.
bool Search(BrowseContext& context) {
  shared::Program& program = context.program;
  context.round.date_played = shared::EntryToStored(context.date_entry);
  // Kept apart because context.round is overwritten by the round found.
  context.search_member_id = context.round.member_id();

  // A round played on the typed date itself is still found, as the 06152026 case in the tests
  // shows.
  platform::FileStatus status = program.rounds().Start(
      shared::kRoundPrimaryKey, platform::Relation::kGreater, context.round.primary_key());
  // "23": no round lies beyond the criteria. Any other failure of the start is a failure of
  // the file, not an empty search.
  if (!status.exact_ok() && !status.not_found()) {
    shared::FatalScreenError(program, shared::DataFile::kRounds, shared::FileOperation::kRead,
                             status);
  }
  shared::RoundRecord found;
  // On "23" there is nothing to read, and the blank criteria below are restored.
  if (status.exact_ok()) {
    status = program.rounds().ReadNext(&found);
    if (!status.exact_ok()) {
      shared::FatalScreenError(program, shared::DataFile::kRounds, shared::FileOperation::kRead,
                               status);
    }
    // The next round in key order may belong to another member (0012-2 after 06/11/2026 reaches
    // 0030-1), which counts as no match.
    if (found.member_id() == context.search_member_id) {
      context.round = found;
      context.stored = found;
      return true;
    }
  }
  // Only the member ID is kept; date_entry is untouched, so the date field offers the typed date
  // again.
  context.round = BlankRoundRecord(context.round.member_number, context.round.member_suffix);
  return false;
}

FieldOutcome EnterBeginSearch(BrowseContext& context) {
  platform::Terminal& terminal = context.program.terminal();
  // N goes back to the date with the criteria kept, without searching.
  if (AskChoice(terminal, kBeginSearch, kBeginSearchAnswerCol, "YN") == 'N') {
    shared::ShowMessage(terminal, kSearchLegend);
    return FieldOutcome::JumpTo(kDatePlayedField);
  }
  if (Search(context)) return FieldOutcome::Next();
  Tell(terminal, kNoRecordsFound, kSearchLegend);
  return FieldOutcome::JumpTo(kDatePlayedField);
}

FieldOutcome EnterField(BrowseContext& context, int field) {
  switch (field) {
    case kMemberNumberField: return EnterMemberNumber(context);
    case kMemberSuffixField: return EnterMemberSuffix(context);
    case kDatePlayedField: return EnterDatePlayed(context);
    // Any other field number is Begin Search, the last field.
    default: return EnterBeginSearch(context);
  }
}

}  // namespace

shared::RoundRecord BlankRoundRecord(std::string_view member_number,
                                     std::string_view member_suffix) {
  // Parsing a record-length string of spaces gives a record whose every field is spaces.
  shared::RoundRecord round =
      shared::RoundRecord::Parse(std::string(shared::RoundRecord::kLength, ' '));
  round.member_number = std::string(member_number);
  round.member_suffix = std::string(member_suffix);
  return round;
}

bool RunSearch(BrowseContext& context) {
  // Every call starts from empty criteria, so coming back from browsing shows a blank search
  // screen.
  context.date_entry = std::string(8, ' ');
  context.member = shared::MemberRecord::Parse(std::string(shared::MemberRecord::kLength, ' '));
  context.round = BlankRoundRecord("0000", "1");
  DrawSearchScreen(context);

  // F7 has no meaning on the search screen: no toggle.
  const scorecard::FieldSequence sequence{
      kBeginSearchField, {kQuitBrowse, kQuitAnswerCol, kSearchLegend}, {}};
  const scorecard::SequenceEnd end = scorecard::RunFieldSequence(
      context.program.terminal(), sequence, kMemberNumberField,
      [&context](int field) { return EnterField(context, field); });
  if (end == scorecard::SequenceEnd::kQuit) {
    // The quit flag tells the caller to end the program rather than search again.
    context.quit = true;
    return false;
  }
  return true;
}

}  // namespace round_browse
