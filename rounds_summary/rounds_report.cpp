// The rounds summary printed or as CSV rows.
#include "rounds_summary/rounds_report.h"

#include "rounds_summary/rounds_pages.h"

namespace rounds_summary {

void PrintRoundsSummary(shared::RunObserver& observer, const shared::StatsFiles& files,
                        shared::ReportPrinter& printer, const shared::CourseRecord& course,
                        const shared::RoundSelection& selection, bool expanded) {
  // The pages exist before the scan, and each entry is printed as it is handed on: members in ID
  // order, then the club last.
  RoundsPages pages(printer, course, selection, expanded);
  SummarizeRounds(observer, files, selection,
                  [&pages](const RoundsEntry& entry) { pages.PrintEntry(entry); });
}

std::vector<std::string> CsvRow(const RoundsEntry& entry) {
  const RoundsFigures f = FiguresOf(entry);
  std::string to_par = f.to_par_per_18;
  // Only a leading "+" is dropped: "+6.00" becomes "6.00", a negative value keeps its "-", and a
  // blank stays blank.
  if (!to_par.empty() && to_par[0] == '+') to_par.erase(0, 1);
  // The club's row carries "ALL" and an empty name. A member's ID is compact ("1-1") and its name
  // keeps its padding.
  std::vector<std::string> row = {entry.club() ? "ALL" : shared::CompactMemberId(entry.member_id),
                                  entry.club() ? "" : entry.member_name,
                                  f.rounds_front9,
                                  f.rounds_back9,
                                  f.rounds_18,
                                  f.holes_played,
                                  f.avg_18,
                                  f.best_18,
                                  f.worst_18,
                                  f.avg_9,
                                  to_par,
                                  f.putts_per_18,
                                  f.putts_per_gir,
                                  f.fairway_pct,
                                  f.gir_pct,
                                  f.scrambling_pct,
                                  f.penalties_per_18,
                                  f.three_putts};
  // The five class shares come last, in the order of the last five header columns.
  row.insert(row.end(), f.class_pcts.begin(), f.class_pcts.end());
  return row;
}

}  // namespace rounds_summary
