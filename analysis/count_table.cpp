// The round and member count tables of the system analysis.
#include "analysis/count_table.h"

#include <string>

#include "shared/program.h"
#include "shared/screen_texts.h"

namespace analysis {
namespace {

constexpr std::string_view kRoundPattern = "Z,ZZZ,ZZ9";
constexpr std::string_view kMemberPattern = "ZZ,ZZ9";
constexpr int kFirstCountLine = 18;
constexpr int kCountCols[3] = {21, 31, 41};
constexpr int kActiveCol = 60;
constexpr int kInactiveCol = 70;

constexpr shared::ScreenText kRoundTexts[] = {
    {14, 21, "       (No. Rounds Played)   "},
    {15, 21, "    Front    Middle      Back"},
    {16, 21, "      Tee       Tee       Tee"},
    {17, 21, "-----------------------------"},
    {18, 6, "   Front Nine: "},
    {19, 6, "    Back Nine: "},
    {20, 6, "Eighteen Hole: "},
};
constexpr shared::ScreenText kMemberTexts[] = {
    {15, 60, "    (Members)   "},
    {16, 60, "Active  InActive"},
    {17, 60, "----------------"},
};

// The row of a round type and the column of a tee area: "1" and "2" their own, anything
// else the last, so a damaged record is still counted inside the table.
int IndexOf(std::string_view digit) {
  if (digit == "1") return 0;
  if (digit == "2") return 1;
  return 2;
}

}  // namespace

CountTable::CountTable(shared::ReportFrame& frame) : frame_(frame) {}

void CountTable::PaintRoundCounts() {
  platform::Terminal& terminal = frame_.program().terminal();
  shared::DisplayTexts(terminal, kRoundTexts);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      terminal.Display(kFirstCountLine + row, kCountCols[col],
                       shared::EditCount(rounds_[row][col], kRoundPattern));
    }
  }
}

void CountTable::CountRound(std::string_view round_type, std::string_view tee_area) {
  const int row = IndexOf(round_type);
  const int col = IndexOf(tee_area);
  const long long count = ++rounds_[row][col];
  frame_.ShowWhenDue(kFirstCountLine + row, kCountCols[col],
                     shared::EditCount(count, kRoundPattern));
}

void CountTable::PaintMemberCounts() {
  platform::Terminal& terminal = frame_.program().terminal();
  shared::DisplayTexts(terminal, kMemberTexts);
  terminal.Display(kFirstCountLine, kActiveCol, shared::EditCount(active_, kMemberPattern));
  terminal.Display(kFirstCountLine, kInactiveCol, shared::EditCount(inactive_, kMemberPattern));
}

void CountTable::CountMember(std::string_view member_status) {
  if (member_status == "A") {
    frame_.ShowWhenDue(kFirstCountLine, kActiveCol, shared::EditCount(++active_, kMemberPattern));
  } else {
    frame_.ShowWhenDue(kFirstCountLine, kInactiveCol,
                       shared::EditCount(++inactive_, kMemberPattern));
  }
}

}  // namespace analysis
