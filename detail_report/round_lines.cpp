// Column headings, standard round lines and expanded round blocks of the detail report.
#include "detail_report/round_lines.h"

#include "shared/date_check.h"
#include "shared/edit_pattern.h"
#include "shared/round_totals.h"
#include "shared/tee_area_name.h"

namespace detail_report {
namespace {

using shared::Edit;
using shared::PrintText;

// Columns of the nine holes in an expanded block.
constexpr int kHoleCols[9] = {45, 48, 51, 54, 57, 60, 63, 66, 69};

// Date played, tee area, round type and round number: the start of every first line.
PrintText RoundIdentity(const shared::RoundRecord& round) {
  // The date prints as MM/DD/YYYY at column 1, followed by the tee area at 13, the round type at
  // 21 and the round number at 31.
  PrintText line;
  line.Put(1, shared::StoredToDisplay(round.date_played))
      .Put(13, shared::TeeAreaPrintName(round.tee_area))
      .Put(21, shared::RoundTypePrintName(round.round_type))
      .Put(31, round.round_number);
  return line;
}

// A stored two-digit par as Z9.
std::string ParZ9(const std::string& par) { return shared::LeadingZerosAsSpaces(par); }

// The nine's values in the standard line. |back| selects the back-nine columns.
void PutNine(PrintText& line, const shared::NineTotals& nine, const std::string& par, bool back) {
  // Front-nine values go at columns 36, 45 and 53; back-nine values go three columns right, at 39,
  // 48 and 56. An eighteen-hole line holds both sets side by side.
  const int shift = back ? 3 : 0;
  line.Put(36 + shift, ParZ9(par))
      .Put(45 + shift, Edit(nine.score, "Z9"))
      .Put(53 + shift, Edit(nine.putts, "Z9"));
}

// A count over its base for one nine ("5/7"): the base of the fairways is the last digit
// of the fairway chances.
std::string NineCount(int count, const std::string& base) { return Edit(count, "9") + "/" + base; }

// Six lines of one nine: |first| holes from 0 or 9. |whole| is set for the back block of an
// eighteen-hole round, which adds the round's totals.
std::vector<PrintText> Block(const shared::RoundRecord& round, const shared::CourseRecord& course,
                             const shared::RoundTotals& totals, bool back, bool first_block,
                             bool whole) {
  // The hole strings hold all eighteen holes, so the back nine reads characters 9 to 17.
  const size_t first = back ? 9 : 0;
  const shared::NineTotals& nine = back ? totals.back : totals.front;
  const shared::NineTotals& all = totals.round;
  const std::string& nine_par = back ? course.back_nine_par : course.front_nine_par;

  std::vector<PrintText> lines(6);
  // Only the first block carries the round's identity. The back block of an eighteen-hole round
  // leaves columns 1 to 35 blank.
  if (first_block) lines[0] = RoundIdentity(round);
  static constexpr const char* kLabels[6] = {"Par", "Score", "Putts", "Penalty", "Fairway", "Green"};
  // Row i pairs the label i with its per-hole string: the course's pars first, then the round's
  // five recorded values.
  const std::string* holes[6] = {&course.hole_par, &round.score,   &round.putts,
                                 &round.penalty,   &round.fairway, &round.green};
  for (int i = 0; i < 6; ++i) {
    lines[i].Put(36, kLabels[i]);
    for (int h = 0; h < 9; ++h) {
      const std::string& values = *holes[i];
      const size_t at = first + static_cast<size_t>(h);
      // A hole string shorter than the hole index prints a blank instead of reading past its end.
      lines[i].Put(kHoleCols[h], at < values.size() ? values.substr(at, 1) : " ");
    }
  }
  // The nine's chances are a single digit, e.g. 7, giving "5/7" for five fairways.
  const std::string chances = Edit(nine.fairway_holes, "9");
  lines[0].Put(72, ParZ9(nine_par));
  lines[1].Put(72, Edit(nine.score, "Z9"));
  lines[2].Put(72, Edit(nine.putts, "Z9"));
  lines[3].Put(72, NineCount(nine.penalties, "9"));
  lines[4].Put(72, NineCount(nine.fairways, chances));
  lines[5].Put(72, NineCount(nine.greens, "9"));
  // Eighteen-hole totals fill columns 76 to 80, e.g. "12/18" for twelve greens.
  if (whole) {
    lines[0].Put(79, ParZ9(course.total_par));
    lines[1].Put(78, Edit(all.score, "ZZ9"));
    lines[2].Put(79, Edit(all.putts, "Z9"));
    lines[3].Put(76, Edit(all.penalties, "Z9") + "/18");
    lines[4].Put(76, Edit(all.fairways, "Z9") + "/" + Edit(all.fairway_holes, "Z9"));
    lines[5].Put(76, Edit(all.greens, "Z9") + "/18");
  }
  return lines;
}

}  // namespace

// Any type other than "1" or "2" counts as eighteen holes, including "3" and an empty type.
bool IsEighteenHoleRound(const shared::RoundRecord& round) {
  return round.round_type != "1" && round.round_type != "2";
}

PrintText ColumnHeading1(bool expanded) {
  PrintText line;
  line.Put(1, "Date").Put(13, "Tee").Put(21, "Type").Put(29, "Round");
  // The hole numbers land on the hole columns: "1" at 45 through "9" at 69, with "9-H" starting at
  // 72.
  if (expanded) return line.Put(36, "Hole #   1  2  3  4  5  6  7  8  9  9-H  18-H");
  return line.Put(36, "Course").Put(45, "Player").Put(53, "Total").Put(60, "Total")
      .Put(68, "Total").Put(76, "Total");
}

PrintText ColumnHeading2(bool expanded) {
  PrintText line;
  line.Put(1, "Played").Put(13, "Area").Put(21, "Round").Put(30, "No.");
  // The second line's two-digit hole numbers end on the same columns, so "10" covers 44 and 45.
  if (expanded) return line.Put(36, "Hole #  10 11 12 13 14 15 16 17 18  TOT   TOT");
  return line.Put(37, "Par").Put(45, "Score").Put(53, "Putts").Put(60, "Penalty")
      .Put(68, "Fairway").Put(76, "Green");
}

PrintText StandardRoundLine(const shared::RoundRecord& round, const shared::CourseRecord& course) {
  const shared::RoundTotals totals = shared::ComputeRoundTotals(round, course.hole_par);
  PrintText line = RoundIdentity(round);
  if (IsEighteenHoleRound(round)) {
    PutNine(line, totals.front, course.front_nine_par, false);
    PutNine(line, totals.back, course.back_nine_par, true);
    const shared::NineTotals& all = totals.round;
    // Round fractions use the whole-round counts: penalties and greens are always over 18, and
    // fairways are over the round's fairway chances.
    line.Put(61, Edit(all.penalties, "Z9") + "/18")
        .Put(69, Edit(all.fairways, "Z9") + "/" + Edit(all.fairway_holes, "Z9"))
        .Put(76, Edit(all.greens, "Z9") + "/18");
    return line;
  }
  // Type "2" is the back nine; any other nine-hole type here is "1" and uses the front.
  const bool back = round.round_type == "2";
  const shared::NineTotals& nine = back ? totals.back : totals.front;
  PutNine(line, nine, back ? course.back_nine_par : course.front_nine_par, back);
  // Nine-hole fractions take single digits, e.g. "2/9" for penalties at column 62.
  line.Put(62, NineCount(nine.penalties, "9"))
      .Put(70, NineCount(nine.fairways, Edit(nine.fairway_holes, "9")))
      .Put(77, NineCount(nine.greens, "9"));
  return line;
}

std::vector<PrintText> ExpandedRoundLines(const shared::RoundRecord& round,
                                          const shared::CourseRecord& course) {
  const shared::RoundTotals totals = shared::ComputeRoundTotals(round, course.hole_par);
  // A nine-hole round expands to six lines, and an eighteen-hole round to twelve.
  if (round.round_type == "1") return Block(round, course, totals, false, true, false);
  if (round.round_type == "2") return Block(round, course, totals, true, true, false);
  std::vector<PrintText> lines = Block(round, course, totals, false, true, false);
  // The back block adds the whole round's totals at the right.
  for (PrintText& line : Block(round, course, totals, true, false, true)) lines.push_back(line);
  return lines;
}

}  // namespace detail_report
