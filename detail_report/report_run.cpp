// The member loop and the round selection of the detail report.
#include "detail_report/report_run.h"

#include <functional>
#include <string>
#include <vector>

#include "detail_report/detail_pages.h"
#include "platform/indexed_file.h"
#include "shared/csv_writer.h"
#include "shared/data_files.h"
#include "shared/date_check.h"
#include "shared/round_totals.h"
#include "shared/tee_area_name.h"

namespace detail_report {
namespace {

using platform::FileStatus;
using shared::DataFile;
using shared::FileOperation;

constexpr int kMemberLine = 20;

// What the report does with what the run selects: pages or rows.
class DetailOutput {
 public:
  virtual ~DetailOutput() = default;
  virtual void StartMember(const shared::MemberRecord& member) = 0;
  // |course| is the course record of the round's tee area.
  virtual void Round(const shared::RoundRecord& round, const shared::CourseRecord& course) = 0;
  // After the member's rounds; |course| is the course record in the record area.
  virtual void EndMember(const shared::CourseRecord& course) = 0;
};

class DetailRun {
 public:
  // Everything passed in must outlive the run.
  DetailRun(shared::RunObserver& observer, const DetailFiles& files, const Criteria& criteria,
            shared::CourseRecord course, DetailOutput& output)
      : observer_(observer),
        files_(files),
        criteria_(criteria),
        output_(output),
        course_(std::move(course)),
        known_courses_{course_},
        begin_stored_(criteria.begin_stored()),
        end_stored_(criteria.end_stored()) {}

  // The member loop; returns the number of rounds selected.
  long long Run() {
    MemberLoop();
    return selected_;
  }

 private:
  [[noreturn]] void Fatal(DataFile file, FileStatus status) {
    shared::StopOnFileError(observer_, file, FileOperation::kRead, status);
  }

  void MemberLoop() {
    shared::MemberFile& members = files_.members;
    const FileStatus start =
        members.Start(shared::kMemberIdKey, platform::Relation::kNotLess, criteria_.start_id());
    // No member at or after the start member: only the criteria page is printed. Any
    // other failure is not "no members" and must not end as a finished report.
    if (start.not_found()) return;
    if (!start.exact_ok()) Fatal(DataFile::kMembers, start);
    const std::string stop_id = criteria_.stop_id();
    shared::MemberRecord member;
    for (;;) {
      observer_.HaltCheck();
      const FileStatus status = members.ReadNext(&member);
      if (status.at_end()) return;
      if (!status.exact_ok()) Fatal(DataFile::kMembers, status);
      if (member.member_id() > stop_id) return;
      if (member.member_status == "I") continue;
      observer_.Showing(kMemberLine, 36, shared::MemberNumberDisplay(member.member_number), true);
      observer_.Showing(kMemberLine, 41, "-", false);
      observer_.Showing(kMemberLine, 43, member.member_suffix, true);
      output_.StartMember(member);
      SelectRounds(member.member_id());
    }
  }

  // True when |round| belongs to |member_id| and was played by the end date.
  bool InPeriod(const shared::RoundRecord& round, const std::string& member_id) const {
    return round.member_id() == member_id && round.date_played <= end_stored_;
  }

  void SelectRounds(const std::string& member_id) {
    shared::RoundFile& rounds = files_.rounds;
    // Tee areas are never "0", so the first round found is the member's first round dated
    // on or after the begin date.
    const FileStatus start = rounds.Start(shared::kRoundPrimaryKey, platform::Relation::kGreater,
                                          member_id + begin_stored_ + "000");
    if (!start.exact_ok() && !start.not_found()) Fatal(DataFile::kRounds, start);
    shared::RoundRecord round;
    if (start.exact_ok()) {
      const FileStatus status = rounds.ReadNext(&round);
      if (!status.exact_ok()) Fatal(DataFile::kRounds, status);
      while (InPeriod(round, member_id)) {
        observer_.HaltCheck();
        if (criteria_.Includes(round)) {
          observer_.Selected();
          ++selected_;
          MakeCourseCurrent(round.tee_area);
          output_.Round(round, course_);
        }
        const FileStatus next = rounds.ReadNext(&round);
        if (next.str() > "10") Fatal(DataFile::kRounds, next);
        if (!next.exact_ok()) break;
      }
    }
    output_.EndMember(course_);
  }

  // The course record of |tee_area| in the record area. Each tee area is read from
  // COURSE.DAT once: rounds of the tee areas alternate, and a read for every round would
  // make the report as slow as the course file's locking.
  void MakeCourseCurrent(const std::string& tee_area) {
    if (course_.tee_area == tee_area) return;
    for (const shared::CourseRecord& known : known_courses_) {
      if (known.tee_area == tee_area) {
        course_ = known;
        return;
      }
    }
    const FileStatus status = files_.course.Read(tee_area, &course_);
    if (!status.exact_ok()) Fatal(DataFile::kCourse, status);
    known_courses_.push_back(course_);
  }

  shared::RunObserver& observer_;
  const DetailFiles& files_;
  const Criteria& criteria_;
  DetailOutput& output_;
  shared::CourseRecord course_;                     // the record area
  std::vector<shared::CourseRecord> known_courses_;  // every tee area read so far
  const std::string begin_stored_;
  const std::string end_stored_;
  long long selected_ = 0;
};

class PageOutput : public DetailOutput {
 public:
  PageOutput(shared::ReportPrinter& printer, const Criteria& criteria) : pages_(printer, criteria) {}
  void StartMember(const shared::MemberRecord& member) override { pages_.StartMember(member); }
  void Round(const shared::RoundRecord& round, const shared::CourseRecord& course) override {
    pages_.PrintRound(round, course);
  }
  void EndMember(const shared::CourseRecord& course) override { pages_.PrintFooter(course); }
  DetailPages& pages() { return pages_; }

 private:
  DetailPages pages_;
};

class CsvOutput : public DetailOutput {
 public:
  explicit CsvOutput(shared::ReportPrinter& printer)
      : csv_(printer, {std::begin(kCsvHeader), std::end(kCsvHeader)}) {}
  void StartMember(const shared::MemberRecord& member) override { member_ = member; }
  void Round(const shared::RoundRecord& round, const shared::CourseRecord& course) override {
    const shared::RoundTotals totals = shared::ComputeRoundTotals(round, course.hole_par);
    const shared::NineTotals& nine = round.round_type == "1"   ? totals.front
                                     : round.round_type == "2" ? totals.back
                                                               : totals.round;
    csv_.Row({member_.member_number + "-" + member_.member_suffix, member_.member_name,
              shared::EntryToDisplay(shared::StoredToEntry(round.date_played)),
              shared::TeeAreaPrintName(round.tee_area), shared::RoundTypePrintName(round.round_type),
              round.round_number, std::to_string(nine.score), std::to_string(nine.putts),
              std::to_string(nine.penalties), std::to_string(nine.fairways),
              std::to_string(nine.greens), std::to_string(nine.fairway_holes)});
  }
  void EndMember(const shared::CourseRecord&) override {}

 private:
  shared::CsvWriter csv_;
  shared::MemberRecord member_;
};

}  // namespace

void PrintDetailReport(shared::RunObserver& observer, const DetailFiles& files,
                       shared::ReportPrinter& printer, const Criteria& criteria,
                       shared::CourseRecord course) {
  PageOutput output(printer, criteria);
  const long long selected = DetailRun(observer, files, criteria, std::move(course), output).Run();
  output.pages().PrintCriteriaPage(selected);
}

void WriteDetailCsv(shared::RunObserver& observer, const DetailFiles& files,
                    shared::ReportPrinter& printer, const Criteria& criteria,
                    shared::CourseRecord course) {
  CsvOutput output(printer);
  DetailRun(observer, files, criteria, std::move(course), output).Run();
}

}  // namespace detail_report
