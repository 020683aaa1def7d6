// The pages of the rounds summary.
#include "rounds_summary/rounds_pages.h"

#include <string>
#include <string_view>

#include "shared/member_file.h"
#include "shared/record_text.h"
#include "shared/stats_pages.h"

namespace rounds_summary {
namespace {

using shared::Advance;
using shared::PrintText;

constexpr std::string_view kTitle = "*** ROUNDS SUMMARY ***";
constexpr int kTitleCol = 30;
constexpr shared::StatsHeading kStandardHeading{
    kTitle, kTitleCol,
    "Member                        9-H   18-H   18-H  Lo  Hi To Par Putts   Fwy   GIR",
    "ID       Name                Rnds   Rnds    Avg  18  18 Per 18 Per18     %     %"};
constexpr shared::StatsHeading kExpandedHeading{kTitle, kTitleCol, "", ""};

constexpr std::string_view kAllMembers = "ALL MEMBERS";
constexpr int kNameWidth = 17;  // of the standard line

// The member ID as the reports print it: number ZZZ9 at |col|, "-" at col + 5, suffix at
// col + 7.
PrintText& PutMemberId(PrintText& line, int col, const std::string& member_id) {
  return line.Put(col, shared::MemberNumberDisplay(member_id.substr(0, 4)))
      .Put(col + 5, "-")
      .Put(col + 7, member_id.substr(4, 1));
}

// One label and its figure in one of the three columns of an expanded block.
struct Pair {
  std::string_view label;
  std::string RoundsFigures::*figure;
};
constexpr int kPairLabelCols[3] = {3, 29, 55};
constexpr int kPairValueEnds[3] = {26, 52, 78};

using F = RoundsFigures;
constexpr Pair kExpandedLines[7][3] = {
    {{"Front-9 Rounds", &F::rounds_front9}, {"Back-9 Rounds", &F::rounds_back9},
     {"18-Hole Rounds", &F::rounds_18}},
    {{"Holes Played", &F::holes_played}, {"18-Hole Average", &F::avg_18},
     {"9-Hole Average", &F::avg_9}},
    {{"Best 18-Hole", &F::best_18}, {"Worst 18-Hole", &F::worst_18},
     {"To Par Per 18", &F::to_par_per_18}},
    {{"Putts Per 18", &F::putts_per_18}, {"Putts Per GIR", &F::putts_per_gir},
     {"Three-Putts", &F::three_putts}},
    {{"Fairways %", &F::fairway_pct}, {"GIR %", &F::gir_pct},
     {"Scrambling %", &F::scrambling_pct}},
    {{"Penalties Per 18", &F::penalties_per_18}, {"Eagle Or Better %", nullptr},
     {"Birdie %", nullptr}},
    {{"Par %", nullptr}, {"Bogey %", nullptr}, {"Double Or Worse %", nullptr}},
};

}  // namespace

PrintText StandardLine(const RoundsEntry& entry) {
  const RoundsFigures f = FiguresOf(entry);
  PrintText line;
  if (entry.club()) {
    line.Put(10, kAllMembers);
  } else {
    PutMemberId(line, 1, entry.member_id).Put(10, shared::PadTo(entry.member_name, kNameWidth));
  }
  shared::PutRight(line, 33, f.rounds_9);
  shared::PutRight(line, 40, f.rounds_18);
  shared::PutRight(line, 47, f.avg_18);
  shared::PutRight(line, 51, f.best_18);
  shared::PutRight(line, 55, f.worst_18);
  shared::PutRight(line, 62, f.to_par_per_18);
  shared::PutRight(line, 68, f.putts_per_18);
  shared::PutRight(line, 74, f.fairway_pct);
  return shared::PutRight(line, 80, f.gir_pct);
}

RoundsPages::RoundsPages(shared::ReportPrinter& printer, const shared::CourseRecord& course,
                         const shared::RoundSelection& selection, bool expanded)
    : printer_(printer), course_(course), selection_(selection), expanded_(expanded) {
  printer_.set_page_number(0);
  printer_.set_line_counter(99);
}

void RoundsPages::Heading() {
  shared::PrintStatsHeading(printer_, course_, expanded_ ? kExpandedHeading : kStandardHeading,
                            selection_);
}

void RoundsPages::PrintEntry(const RoundsEntry& entry) {
  if (!expanded_) {
    const int threshold = entry.club() ? kClubLineThreshold : kStandardThreshold;
    if (printer_.line_counter() > threshold) Heading();
    printer_.Print(StandardLine(entry), entry.club() ? Advance::kAfter2 : Advance::kAfter1);
    return;
  }
  if (printer_.line_counter() > kExpandedThreshold) Heading();
  PrintText heading;
  if (entry.club()) {
    heading.Put(1, kAllMembers);
  } else {
    PutMemberId(heading.Put(1, "Member ID:"), 12, entry.member_id)
        .Put(22, shared::PadTo(entry.member_name, 30));
  }
  printer_.Print(heading, Advance::kAfter2);
  const RoundsFigures f = FiguresOf(entry);
  // The class shares fill the places the table leaves to them, in class order.
  size_t next_class = 0;
  for (const auto& pairs : kExpandedLines) {
    PrintText line;
    for (size_t i = 0; i < 3; ++i) {
      const Pair& pair = pairs[i];
      line.Put(kPairLabelCols[i], pair.label);
      const std::string& value =
          pair.figure != nullptr ? f.*pair.figure : f.class_pcts[next_class++];
      shared::PutRight(line, kPairValueEnds[i], value);
    }
    printer_.Print(line, Advance::kAfter1);
  }
}

}  // namespace rounds_summary
