// The hole summary printed or as CSV rows.
#include "hole_summary/hole_report.h"

#include "hole_summary/hole_pages.h"

namespace hole_summary {

// One HolePages serves the whole run, so its page and line counters carry from block to block as
// SummarizeHoles delivers them; the lambda holds pages by reference and is used only inside this
// call.
void PrintHoleSummary(shared::RunObserver& observer, const shared::StatsFiles& files,
                      shared::ReportPrinter& printer, const shared::CourseRecord& course,
                      const HoleCriteria& criteria) {
  HolePages pages(printer, course, criteria.selection);
  SummarizeHoles(observer, files, criteria,
                 [&pages](const HoleBlock& block) { pages.PrintBlock(block); });
}

// Only the first 18 lines are taken, so the OUT, IN and TOT lines are left out; HoleLines must
// return at least 18 lines. A club block leaves both member columns empty.
std::vector<std::vector<std::string>> CsvRows(const HoleBlock& block) {
  const std::vector<HoleLine> lines = HoleLines(block);
  const bool club = block.member_id.empty();
  std::vector<std::vector<std::string>> rows;
  for (size_t i = 0; i < 18; ++i) {
    const HoleLine& line = lines[i];
    std::string to_par = line.avg_to_par;
    // "+3.00" becomes "3.00"; negative values keep their "-" and "0.00" has no sign to strip.
    if (!to_par.empty() && to_par[0] == '+') to_par.erase(0, 1);
    std::vector<std::string> row = {club ? "" : shared::CompactMemberId(block.member_id),
                                    club ? "" : block.member_name,  // the CSV writer drops trailing blanks
                                    block.tee_area,
                                    line.label,
                                    line.par,
                                    line.played,
                                    line.avg_score,
                                    to_par,
                                    line.avg_putts,
                                    line.fairway_pct,
                                    line.gir_pct,
                                    line.penalties};
    // The class counts follow penalties in the order of the last five header columns.
    row.insert(row.end(), line.classes.begin(), line.classes.end());
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace hole_summary
