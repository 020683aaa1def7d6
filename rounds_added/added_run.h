// The run of the list of rounds added: the rounds whose accounting date lies in the period,
// read through the accounting date key of GOLFSTAT.DAT from the begin date on, each with its
// member's name, printed day by day with the totals by round type, and/or given as CSV rows.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/member_file.h"
#include "shared/report_run.h"
#include "shared/round_file.h"

namespace rounds_added {

// The accounting period, both dates in entry form MMDDYYYY.
struct Period {
  std::string begin_date = "        ";
  std::string end_date = "        ";
};

// The member name of a round whose member is not in MEMBER.DAT.
inline constexpr std::string_view kNotOnFile = "** NOT ON FILE **";

// Rounds counted by round type; a round of any other type counts in |all| only.
struct TypeCounts {
  long long front_nine = 0;
  long long back_nine = 0;
  long long eighteen_holes = 0;
  long long all = 0;
  void Add(const std::string& round_type);
};

// One round of the list with what is printed beside it.
struct AddedRound {
  shared::RoundRecord round;
  std::string member_name;  // 30 characters, or kNotOnFile
  int score = 0;            // the holes the round type covers
  int putts = 0;
};

// The CSV header and one row per round: accounting_date, member_id, member_name, date_played,
// tee_area, round_type, round_number, score, putts.
inline const std::vector<std::string> kCsvHeader = {"accounting_date", "member_id", "member_name",
                                                    "date_played",     "tee_area",  "round_type",
                                                    "round_number",    "score",     "putts"};
std::vector<std::string> CsvRow(const AddedRound& added);
using RowSink = std::function<void(const std::vector<std::string>&)>;

class AddedPages;

// Reads the rounds of |period| (start not less than the begin date on the accounting date
// key, read next until a round dated after the end date), in accounting date order, rounds of
// one day in primary-key order. For each: the halt check, Selected, the member read from
// |members|, then the line printed on |pages| (when not null) and the row given to |rows|
// (when set). After each day its subtotal, at the end the totals (pages only). The date being
// read is shown at line 20 column 36. A file status the run cannot handle goes to
// observer.FileError. Returns the counts.
TypeCounts RunRoundsAdded(shared::RoundFile& rounds, shared::MemberFile& members,
                          const Period& period, shared::RunObserver& observer, AddedPages* pages,
                          const RowSink& rows);

}  // namespace rounds_added
