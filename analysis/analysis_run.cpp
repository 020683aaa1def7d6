// The round loop and the member loop of the system analysis.
#include "analysis/analysis_run.h"

#include <string>
#include <string_view>

#include "platform/indexed_file.h"
#include "shared/csv_writer.h"
#include "shared/data_files.h"
#include "shared/date_check.h"
#include "shared/record_file.h"
#include "shared/record_text.h"

namespace analysis {
namespace {

using platform::FileStatus;
using shared::DataFile;

class AnalysisRun {
 public:
  // Everything passed in must outlive the run.
  AnalysisRun(shared::RunObserver& observer, shared::RoundFile& rounds,
              shared::MemberFile& members, CountTable& table)
      : observer_(observer), rounds_(rounds), members_(members), table_(table) {}

  void Run(const std::string& begin_stored, const std::string& end_stored, RoundPath path) {
    table_.PaintRoundCounts();
    CountRounds(begin_stored, end_stored, path);
    table_.PaintMemberCounts();
    CountMembers();
  }

 private:
  [[noreturn]] void ReadError(DataFile file, FileStatus status) {
    shared::StopOnFileError(observer_, file, shared::FileOperation::kRead, status);
  }

  // Reads |file| from a start on key |key| by |relation| at |value|, in that key's order:
  // each record's text goes to |take| after the halt check, until |take| returns false or
  // the file ends. "23" at the start means no record; any other failure is not "no records"
  // and must not end as finished counts.
  template <typename Take>
  void Scan(platform::IndexedFile& file, DataFile which, int key, platform::Relation relation,
            const std::string& value, Take take) {
    const FileStatus start = file.Start(key, relation, value);
    if (start.not_found()) return;
    if (!start.exact_ok()) ReadError(which, start);
    std::string text;
    FileStatus status = file.ReadNext(&text);
    if (!status.ok()) ReadError(which, status);
    for (;;) {
      observer_.HaltCheck();
      if (!take(text)) return;
      // "02": the next record has the same key value (rounds of one date played).
      status = file.ReadNext(&text);
      if (status.at_end()) return;
      if (!status.ok()) ReadError(which, status);
    }
  }

  // The rounds dated in the period, read by |path|. The counts do not depend on the order
  // the rounds come in, so both reads give the same table and counter.
  void CountRounds(const std::string& begin_stored, const std::string& end_stored,
                   RoundPath path) {
    if (path == RoundPath::kChoose) {
      std::string first;
      std::string last;
      if (!FindDatesPlayed(&first, &last)) return;
      path = ReadWholeFile(first, last, begin_stored, end_stored) ? RoundPath::kWholeFile
                                                                  : RoundPath::kDateOrder;
    }
    platform::IndexedFile& rounds = rounds_.indexed_file();
    if (path == RoundPath::kWholeFile) {
      Scan(rounds, DataFile::kRounds, shared::kRoundPrimaryKey, platform::Relation::kNotLess, "",
           [this, &begin_stored, &end_stored](std::string_view text) {
             const std::string date_played = DatePlayed(text);
             if (date_played >= begin_stored && date_played <= end_stored) Count(text);
             return true;
           });
      return;
    }
    // From the begin date on, in date order, until the first round after the end date.
    Scan(rounds, DataFile::kRounds, shared::kRoundDatePlayedKey, platform::Relation::kNotLess,
         begin_stored, [this, &end_stored](std::string_view text) {
           if (DatePlayed(text) > end_stored) return false;
           Count(text);
           return true;
         });
  }

  // The round loop takes only the three fields it needs from each round's text: parsing
  // every hole of a million rounds would cost more than reading them.
  static std::string DatePlayed(std::string_view round) {
    return shared::SliceOf(round, shared::RoundRecord::kDatePlayed);
  }
  void Count(std::string_view round) {
    observer_.Selected();
    table_.CountRound(shared::SliceOf(round, shared::RoundRecord::kRoundType),
                      shared::SliceOf(round, shared::RoundRecord::kTeeArea));
  }

  // Sets the lowest and the highest date played in the round file; false when it holds no
  // round. A start on no characters of the key takes every record: not less than it puts
  // the file on the lowest date, not greater than it on the highest.
  bool FindDatesPlayed(std::string* first, std::string* last) {
    shared::RoundFile& rounds = rounds_;
    shared::RoundRecord round;
    FileStatus status =
        rounds.Start(shared::kRoundDatePlayedKey, platform::Relation::kNotLess, "");
    if (status.not_found()) return false;
    if (!status.exact_ok()) ReadError(DataFile::kRounds, status);
    status = rounds.ReadNext(&round);
    if (!status.ok()) ReadError(DataFile::kRounds, status);
    *first = round.date_played;
    status = rounds.Start(shared::kRoundDatePlayedKey, platform::Relation::kNotGreater, "");
    if (status.not_found()) return false;
    if (!status.exact_ok()) ReadError(DataFile::kRounds, status);
    status = rounds.ReadPrevious(&round);
    if (!status.ok()) ReadError(DataFile::kRounds, status);
    *last = round.date_played;
    return true;
  }

  // Every member, whatever the period, in member ID order.
  void CountMembers() {
    Scan(members_.indexed_file(), DataFile::kMembers, shared::kMemberIdKey,
         platform::Relation::kGreater, "00000", [this](std::string_view text) {
           table_.CountMember(shared::MemberRecord::Parse(text).member_status);
           return true;
         });
  }

  shared::RunObserver& observer_;
  shared::RoundFile& rounds_;
  shared::MemberFile& members_;
  CountTable& table_;
};

// Tee areas and round types by their place in the count table, as the reports name them.
constexpr const char* kTeeAreaNames[3] = {"FRONT", "MIDDLE", "BACK"};
constexpr const char* kRoundTypeNames[3] = {"FRONT-9", "BACK-9", "18-HOLE"};

}  // namespace

void CountAnalysis(shared::RunObserver& observer, shared::RoundFile& rounds,
                   shared::MemberFile& members, CountTable& table, const std::string& begin_stored,
                   const std::string& end_stored, RoundPath path) {
  AnalysisRun(observer, rounds, members, table).Run(begin_stored, end_stored, path);
}

void PrintCountLines(shared::ReportPrinter& printer, const CountTable& table,
                     const std::string& begin_date, const std::string& end_date) {
  std::string text = std::string(29, ' ') + "*** SYSTEM ANALYSIS ***\n\n" +
                     std::string(9, ' ') + "PLAY PERIOD: " + shared::EntryToDisplay(begin_date) +
                     " - " + shared::EntryToDisplay(end_date) + "\n\n";
  for (const std::string& line : table.TextLines()) text += line + "\n";
  printer.WriteText(text);
}

void WriteCountRows(shared::ReportPrinter& printer, const CountTable& table) {
  shared::CsvWriter csv(printer, {"tee_area", "round_type", "rounds"});
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      csv.Row({kTeeAreaNames[col], kRoundTypeNames[row], std::to_string(table.rounds(row, col))});
    }
  }
  csv.Row({"members", "active", std::to_string(table.active())});
  csv.Row({"members", "inactive", std::to_string(table.inactive())});
}

}  // namespace analysis
