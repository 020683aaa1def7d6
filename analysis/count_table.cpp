// The round and member count tables of the system analysis.
#include "analysis/count_table.h"

#include <string>

#include "shared/report_frame.h"
#include "shared/screen_texts.h"

namespace analysis {
namespace {

// Edit patterns for shared::EditCount: a round count fills nine characters, such as "        1",
// and a member count fills six.
constexpr std::string_view kRoundPattern = "Z,ZZZ,ZZ9";
constexpr std::string_view kMemberPattern = "ZZ,ZZ9";
constexpr int kFirstTableLine = 14;
constexpr int kFirstCountLine = 18;
// Columns of the front, middle and back tee counts, indexed by IndexOf(tee_area). Each count is
// nine wide, so the columns start ten apart.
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
  // For example, tee area "9" goes to index 2, the back tee, and round type "3" goes to row 2, the
  // eighteen-hole row.
  if (digit == "1") return 0;
  if (digit == "2") return 1;
  return 2;
}

// Where a text of the table lands among lines 14-20 kept as text.
void PutText(std::vector<std::string>* lines, int line, int col, std::string_view text) {
  // |line| must be 14 to 20 and |col| counts from 1. A short line is padded with spaces so that
  // |text| fits.
  std::string& at = (*lines)[static_cast<size_t>(line - kFirstTableLine)];
  const size_t from = static_cast<size_t>(col - 1);
  if (at.size() < from + text.size()) at.resize(from + text.size(), ' ');
  at.replace(from, text.size(), text);
}

}  // namespace

CountTable::CountTable(shared::RunObserver& observer) : observer_(observer) {}

// Paints the headings and the current counts, which are all zero before the round loop, so each
// cell is shown before any round is counted.
void CountTable::PaintRoundCounts() {
  for (const shared::ScreenText& text : kRoundTexts) {
    observer_.Showing(text.line, text.col, std::string(text.text), false);
  }
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      observer_.Showing(kFirstCountLine + row, kCountCols[col],
                        shared::EditCount(rounds_[row][col], kRoundPattern), false);
    }
  }
}

void CountTable::CountRound(std::string_view round_type, std::string_view tee_area) {
  const int row = IndexOf(round_type);
  const int col = IndexOf(tee_area);
  // The count is incremented before it is shown, so the screen holds the new value after each
  // round.
  const long long count = ++rounds_[row][col];
  observer_.Showing(kFirstCountLine + row, kCountCols[col],
                    shared::EditCount(count, kRoundPattern), false);
}

void CountTable::PaintMemberCounts() {
  for (const shared::ScreenText& text : kMemberTexts) {
    observer_.Showing(text.line, text.col, std::string(text.text), false);
  }
  // Shows both member counts before the member loop starts, zeros included, so they show 0 when no
  // member is read.
  observer_.Showing(kFirstCountLine, kActiveCol, shared::EditCount(active_, kMemberPattern), false);
  observer_.Showing(kFirstCountLine, kInactiveCol, shared::EditCount(inactive_, kMemberPattern),
                    false);
}

void CountTable::CountMember(std::string_view member_status) {
  // Any status other than "A", such as "I", "X" or a blank, is counted as inactive.
  if (member_status == "A") {
    observer_.Showing(kFirstCountLine, kActiveCol, shared::EditCount(++active_, kMemberPattern),
                      false);
  } else {
    observer_.Showing(kFirstCountLine, kInactiveCol,
                      shared::EditCount(++inactive_, kMemberPattern), false);
  }
}

std::vector<std::string> CountTable::TextLines() const {
  // Seven empty lines, filled in by PutText at the same places the screen uses.
  std::vector<std::string> lines(kFirstCountLine + 3 - kFirstTableLine);
  for (const shared::ScreenText& text : kRoundTexts) PutText(&lines, text.line, text.col, text.text);
  for (const shared::ScreenText& text : kMemberTexts) PutText(&lines, text.line, text.col, text.text);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      PutText(&lines, kFirstCountLine + row, kCountCols[col],
              shared::EditCount(rounds_[row][col], kRoundPattern));
    }
  }
  PutText(&lines, kFirstCountLine, kActiveCol, shared::EditCount(active_, kMemberPattern));
  PutText(&lines, kFirstCountLine, kInactiveCol, shared::EditCount(inactive_, kMemberPattern));
  // Trims trailing spaces. On a line with no other character, npos + 1 wraps to 0 and the whole
  // line is cleared.
  for (std::string& line : lines) line.erase(line.find_last_not_of(' ') + 1);
  return lines;
}

}  // namespace analysis
