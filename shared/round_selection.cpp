// The selection of a statistics report and the scan of the round file.
#include "shared/round_selection.h"

#include "platform/indexed_file.h"

namespace shared {
namespace {

using platform::FileStatus;

bool FlagExcludes(const std::string& flags, const std::string& digit) {
  // Tee areas and round types "1"-"3" have a flag each; a flag "N" excludes.
  if (digit.size() != 1 || digit[0] < '1' || digit[0] > '3') return false;
  const size_t i = static_cast<size_t>(digit[0] - '1');
  return i < flags.size() && flags[i] == 'N';
}

// MEMBER.DAT read alongside the rounds: both files are in member ID order, so each member
// record is read once.
class MemberCursor {
 public:
  MemberCursor(RunObserver& observer, MemberFile& members, const std::string& start_id)
      : observer_(observer), members_(members) {
    const FileStatus status =
        members_.Start(kMemberIdKey, platform::Relation::kNotLess, start_id);
    if (status.not_found()) {
      at_end_ = true;
    } else if (!status.exact_ok()) {
      observer_.FileError(DataFile::kMembers, FileOperation::kRead, status);
    } else {
      Next();
    }
  }

  // The member record of |member_id|; one with a blank name when the file has none.
  // REQUIRES: member IDs asked for in ascending order.
  const MemberRecord& Find(const std::string& member_id) {
    while (!at_end_ && current_.member_id() < member_id) Next();
    if (at_end_ || current_.member_id() != member_id) {
      missing_ = MemberRecord();
      missing_.member_number = member_id.substr(0, 4);
      missing_.member_suffix = member_id.substr(4, 1);
      return missing_;
    }
    return current_;
  }

 private:
  void Next() {
    const FileStatus status = members_.ReadNext(&current_);
    if (status.at_end()) {
      at_end_ = true;
    } else if (!status.ok()) {
      observer_.FileError(DataFile::kMembers, FileOperation::kRead, status);
    }
  }

  RunObserver& observer_;
  MemberFile& members_;
  MemberRecord current_;
  MemberRecord missing_;
  bool at_end_ = false;
};

}  // namespace

bool RoundSelection::Selects(const RoundRecord& round) const {
  const std::string id = round.member_id();
  return id >= start_id && id <= stop_id && round.date_played >= begin_stored &&
         round.date_played <= end_stored && !FlagExcludes(tee_flags, round.tee_area) &&
         !FlagExcludes(type_flags, round.round_type);
}

std::array<CourseRecord, 3> ReadTeeAreas(RunObserver& observer, CourseFile& course) {
  std::array<CourseRecord, 3> records;
  for (size_t i = 0; i < records.size(); ++i) {
    const FileStatus status = course.Read(kTeeAreas[i], &records[i]);
    if (!status.exact_ok()) observer.FileError(DataFile::kCourse, FileOperation::kRead, status);
  }
  return records;
}

void ScanSelectedRounds(RunObserver& observer, RoundFile& rounds, MemberFile& members,
                        const RoundSelection& selection, const MemberShowPlace& place,
                        const SelectedRoundVisitor& visit) {
  const FileStatus start =
      rounds.Start(kRoundPrimaryKey, platform::Relation::kNotLess, selection.start_id);
  // "23": no round at or after the start member.
  if (start.not_found()) return;
  if (!start.exact_ok()) observer.FileError(DataFile::kRounds, FileOperation::kRead, start);
  MemberCursor member_cursor(observer, members, selection.start_id);
  const MemberRecord* member = nullptr;
  RoundRecord round;
  for (;;) {
    observer.HaltCheck();
    const FileStatus status = rounds.ReadNext(&round);
    if (status.at_end()) return;
    if (!status.ok()) observer.FileError(DataFile::kRounds, FileOperation::kRead, status);
    if (round.member_id() > selection.stop_id) return;
    if (member == nullptr || member->member_id() != round.member_id()) {
      member = &member_cursor.Find(round.member_id());
      observer.Showing(place.line, place.col, MemberNumberDisplay(member->member_number), true);
      observer.Showing(place.line, place.col + 5, "-", false);
      observer.Showing(place.line, place.col + 7, member->member_suffix, true);
    }
    if (!selection.Selects(round)) continue;
    // The statistics take the pars from the course record of the round's tee area; no
    // record "1"-"3" gives them for another value.
    if (round.tee_area != "1" && round.tee_area != "2" && round.tee_area != "3") {
      observer.FileError(DataFile::kCourse, FileOperation::kRead, FileStatus::NotFound());
    }
    observer.Selected();
    visit(*member, round);
  }
}

std::string CompactMemberId(const std::string& member_id) {
  const std::string number = member_id.substr(0, 4);
  const size_t first = number.find_first_not_of('0');
  return (first == std::string::npos ? "0" : number.substr(first)) + "-" + member_id.substr(4, 1);
}

}  // namespace shared
