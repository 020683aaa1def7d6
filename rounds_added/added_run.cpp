// The round loop of the list of rounds added.
#include "rounds_added/added_run.h"

#include "platform/indexed_file.h"
#include "rounds_added/added_pages.h"
#include "shared/date_check.h"
#include "shared/record_text.h"
#include "shared/round_totals.h"

namespace rounds_added {
namespace {

using platform::FileStatus;
using shared::DataFile;
using shared::FileOperation;

// YYYYMMDD -> YYYY-MM-DD.
std::string CsvDate(const std::string& stored) {
  return stored.substr(0, 4) + "-" + stored.substr(4, 2) + "-" + stored.substr(6, 2);
}

std::string TrimRight(const std::string& text) {
  const size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? "" : text.substr(0, end + 1);
}

class AddedRun {
 public:
  // Everything passed in must outlive the run.
  AddedRun(shared::RoundFile& rounds, shared::MemberFile& members, const Period& period,
           shared::RunObserver& observer, AddedPages* pages, const RowSink& rows)
      : rounds_(rounds),
        members_(members),
        observer_(observer),
        pages_(pages),
        rows_(rows),
        begin_stored_(shared::EntryToStored(period.begin_date)),
        end_stored_(shared::EntryToStored(period.end_date)) {}

  TypeCounts Run() {
    ReadRounds();
    if (pages_ != nullptr) pages_->PrintTotals(counts_);
    return counts_;
  }

 private:
  void ReadRounds() {
    const FileStatus start =
        rounds_.Start(shared::kRoundAccountingDateKey, platform::Relation::kNotLess, begin_stored_);
    // "23": no round from the begin date on. Any other failure is not "no rounds" and must
    // not end as a finished list.
    if (start.not_found()) return;
    if (!start.exact_ok()) observer_.FileError(DataFile::kRounds, FileOperation::kRead, start);
    std::string day;
    long long day_rounds = 0;
    AddedRound added;
    for (;;) {
      // "02": the next round has the same accounting date.
      const FileStatus status = rounds_.ReadNext(&added.round);
      if (status.at_end()) break;
      if (!status.ok()) observer_.FileError(DataFile::kRounds, FileOperation::kRead, status);
      if (added.round.accounting_date > end_stored_) break;
      observer_.HaltCheck();
      if (added.round.accounting_date != day) {
        if (day_rounds > 0) EndDay(day, day_rounds);
        day = added.round.accounting_date;
        day_rounds = 0;
        observer_.Showing(20, 36, shared::StoredToDisplay(day), true);
      }
      observer_.Selected();
      ++day_rounds;
      counts_.Add(added.round.round_type);
      Describe(&added);
      if (pages_ != nullptr) pages_->PrintRound(added);
      if (rows_) rows_(CsvRow(added));
    }
    if (day_rounds > 0) EndDay(day, day_rounds);
  }

  void EndDay(const std::string& day, long long day_rounds) {
    if (pages_ != nullptr) pages_->PrintDayTotal(day, day_rounds);
  }

  // The member's name and the round's totals. The rounds of one day come in member ID
  // order, so the last member read is often the one wanted again.
  void Describe(AddedRound* added) {
    const std::string member_id = added->round.member_id();
    if (member_id != member_id_) {
      shared::MemberRecord member;
      const FileStatus status = members_.Read(member_id, &member);
      if (status.not_found()) {
        member_name_ = std::string(kNotOnFile);
      } else if (status.exact_ok()) {
        member_name_ = member.member_name;
      } else {
        observer_.FileError(DataFile::kMembers, FileOperation::kRead, status);
      }
      member_id_ = member_id;
    }
    added->member_name = member_name_;
    // Score and putts do not depend on the pars.
    const shared::RoundTotals totals = shared::ComputeRoundTotals(added->round, "");
    const shared::NineTotals& nine = added->round.round_type == "1"   ? totals.front
                                     : added->round.round_type == "2" ? totals.back
                                                                      : totals.round;
    added->score = nine.score;
    added->putts = nine.putts;
  }

  shared::RoundFile& rounds_;
  shared::MemberFile& members_;
  shared::RunObserver& observer_;
  AddedPages* pages_;
  const RowSink& rows_;
  const std::string begin_stored_;
  const std::string end_stored_;
  TypeCounts counts_;
  std::string member_id_;    // the member last read
  std::string member_name_;  // its name, or kNotOnFile
};

}  // namespace

void TypeCounts::Add(const std::string& round_type) {
  ++all;
  if (round_type == "1") ++front_nine;
  if (round_type == "2") ++back_nine;
  if (round_type == "3") ++eighteen_holes;
}

std::vector<std::string> CsvRow(const AddedRound& added) {
  const shared::RoundRecord& round = added.round;
  return {CsvDate(round.accounting_date),
          round.member_number + "-" + round.member_suffix,
          TrimRight(added.member_name),
          CsvDate(round.date_played),
          round.tee_area,
          round.round_type,
          round.round_number,
          std::to_string(added.score),
          std::to_string(added.putts)};
}

TypeCounts RunRoundsAdded(shared::RoundFile& rounds, shared::MemberFile& members,
                          const Period& period, shared::RunObserver& observer, AddedPages* pages,
                          const RowSink& rows) {
  return AddedRun(rounds, members, period, observer, pages, rows).Run();
}

}  // namespace rounds_added
