// The round loop and the member loop of the system analysis.
#include "analysis/analysis_run.h"

#include "analysis/count_table.h"
#include "platform/indexed_file.h"
#include "shared/data_files.h"
#include "shared/fatal_error.h"
#include "shared/member_file.h"
#include "shared/program.h"
#include "shared/record_file.h"
#include "shared/round_file.h"

namespace analysis {
namespace {

using platform::FileStatus;
using shared::DataFile;

class AnalysisRun {
 public:
  // The frame must outlive the run.
  explicit AnalysisRun(shared::ReportFrame& frame)
      : frame_(frame), program_(frame.program()), table_(frame) {}

  void Run(const std::string& begin_stored, const std::string& end_stored) {
    program_.terminal().Display(20, 21, std::string(43, ' '));
    table_.PaintRoundCounts();
    frame_.StartRunDisplay();
    CountRounds(begin_stored, end_stored);
    table_.PaintMemberCounts();
    CountMembers();
    frame_.EndOfReport();
  }

 private:
  [[noreturn]] void ReadError(DataFile file, FileStatus status) {
    frame_.ShowNow();
    shared::FatalScreenError(program_, file, shared::FileOperation::kRead, status);
  }

  // Reads |file| from a start on key |key| by |relation| at |value|, in that key's order:
  // each record goes to |take| after the halt check, until |take| returns false or the file
  // ends. "23" at the start means no record; any other failure is not "no records" and must
  // not end as finished counts.
  template <typename Record, typename Take>
  void Scan(shared::RecordFile<Record>& file, DataFile which, int key, platform::Relation relation,
            const std::string& value, Take take) {
    const FileStatus start = file.Start(key, relation, value);
    if (start.not_found()) return;
    if (!start.exact_ok()) ReadError(which, start);
    Record record;
    FileStatus status = file.ReadNext(&record);
    if (!status.ok()) ReadError(which, status);
    for (;;) {
      frame_.HaltCheck();
      if (!take(record)) return;
      // "02": the next record has the same key value (rounds of one date played).
      status = file.ReadNext(&record);
      if (status.at_end()) return;
      if (!status.ok()) ReadError(which, status);
    }
  }

  // The rounds dated from the begin date on, in date order, until the first one after the
  // end date.
  void CountRounds(const std::string& begin_stored, const std::string& end_stored) {
    Scan(program_.rounds(), DataFile::kRounds, shared::kRoundDatePlayedKey,
         platform::Relation::kNotLess, begin_stored,
         [this, &end_stored](const shared::RoundRecord& round) {
           if (round.date_played > end_stored) return false;
           frame_.CountSelected();
           table_.CountRound(round.round_type, round.tee_area);
           return true;
         });
  }

  // Every member, whatever the period, in member ID order.
  void CountMembers() {
    Scan(program_.members(), DataFile::kMembers, shared::kMemberIdKey, platform::Relation::kGreater,
         "00000", [this](const shared::MemberRecord& member) {
           table_.CountMember(member.member_status);
           return true;
         });
  }

  shared::ReportFrame& frame_;
  shared::Program& program_;
  CountTable table_;
};

}  // namespace

void RunAnalysis(shared::ReportFrame& frame, const std::string& begin_stored,
                 const std::string& end_stored) {
  AnalysisRun(frame).Run(begin_stored, end_stored);
}

}  // namespace analysis
