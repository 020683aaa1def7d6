// The member and round loop of the billing.
#include "billing/billing_run.h"

#include "billing/amount.h"
#include "billing/billing_pages.h"
#include "platform/indexed_file.h"
#include "shared/date_check.h"
#include "shared/record_text.h"

namespace billing {
namespace {

using platform::FileStatus;
using platform::Relation;
using shared::DataFile;
using shared::FileOperation;

std::string TrimRight(const std::string& text) {
  const size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? "" : text.substr(0, end + 1);
}

class BillingRun {
 public:
  // Everything passed in must outlive the run.
  BillingRun(shared::RoundFile& rounds, shared::MemberFile& members, const Criteria& criteria,
             shared::RunObserver& observer, BillingPages* pages, const RowSink& rows)
      : rounds_(rounds),
        members_(members),
        criteria_(criteria),
        observer_(observer),
        pages_(pages),
        rows_(rows),
        begin_stored_(shared::EntryToStored(criteria.begin_date)),
        end_stored_(shared::EntryToStored(criteria.end_date)),
        stop_id_(criteria.stop_id()) {}

  Bill Run(long long* members_billed) {
    bool more = StartAt(Relation::kNotLess, criteria_.start_id() + begin_stored_);
    while (more) {
      const std::string member_id = round_.member_id();
      if (member_id > stop_id_) break;
      if (round_.accounting_date < begin_stored_) {
        more = StartAt(Relation::kNotLess, member_id + begin_stored_);
      } else if (round_.accounting_date > end_stored_) {
        // Greater than the member ID alone (a partial key) passes all its rounds.
        more = StartAt(Relation::kGreater, member_id);
      } else {
        more = BillMember(member_id);
      }
    }
    if (pages_ != nullptr) pages_->PrintClubTotal(club_, billed_);
    if (members_billed != nullptr) *members_billed = billed_;
    return club_;
  }

 private:
  void ReadError(DataFile file, FileStatus status) {
    observer_.FileError(file, FileOperation::kRead, status);
  }

  // Starts key 2 at |value| by |relation| and reads the round there: false when there is
  // none.
  bool StartAt(Relation relation, const std::string& value) {
    const FileStatus start = rounds_.Start(shared::kRoundMemberAccountingKey, relation, value);
    // "23": no round from there on. Any other failure must not end as a finished bill.
    if (start.not_found()) return false;
    if (!start.exact_ok()) ReadError(DataFile::kRounds, start);
    return ReadRound();
  }

  // The next round on key 2 ("02": the next has the same member and date); false at the end.
  bool ReadRound() {
    const FileStatus status = rounds_.ReadNext(&round_);
    if (status.at_end()) return false;
    if (!status.ok()) ReadError(DataFile::kRounds, status);
    return true;
  }

  // Bills the rounds of |member_id| from the current one (in the period) up to the end date;
  // returns whether a round follows.
  bool BillMember(const std::string& member_id) {
    MemberBill billed;
    LookUp(member_id, &billed);
    observer_.Showing(20, 36, shared::MemberNumberDisplay(billed.member.member_number), true);
    observer_.Showing(20, 41, "-", false);
    observer_.Showing(20, 43, billed.member.member_suffix, true);
    if (pages_ != nullptr) pages_->StartMember(billed);
    bool more = true;
    while (more && round_.member_id() == member_id && round_.accounting_date <= end_stored_) {
      observer_.HaltCheck();
      observer_.Selected();
      const long long fee = billed.bill.Add(round_.round_type, criteria_);
      club_.Add(round_.round_type, criteria_);
      if (pages_ != nullptr) pages_->PrintRound(round_, fee);
      more = ReadRound();
    }
    ++billed_;
    if (pages_ != nullptr) pages_->EndMember(billed);
    if (rows_) rows_(CsvRow(billed));
    return more;
  }

  void LookUp(const std::string& member_id, MemberBill* billed) {
    const FileStatus status = members_.Read(member_id, &billed->member);
    if (status.exact_ok()) return;
    if (!status.not_found()) ReadError(DataFile::kMembers, status);
    billed->on_file = false;
    billed->member = shared::MemberRecord();
    billed->member.member_number = member_id.substr(0, 4);
    billed->member.member_suffix = member_id.substr(4, 1);
    billed->member.member_name = shared::PadTo(kNotOnFile, 30);
    billed->member.member_status = " ";
  }

  shared::RoundFile& rounds_;
  shared::MemberFile& members_;
  const Criteria& criteria_;
  shared::RunObserver& observer_;
  BillingPages* pages_;
  const RowSink& rows_;
  const std::string begin_stored_;
  const std::string end_stored_;
  const std::string stop_id_;
  shared::RoundRecord round_;  // the round last read on key 2
  Bill club_;
  long long billed_ = 0;
};

}  // namespace

long long Bill::Add(const std::string& round_type, const Criteria& criteria) {
  long long fee = criteria.fee_9;
  if (round_type == "1") {
    ++front_nine;
  } else if (round_type == "2") {
    ++back_nine;
  } else {
    ++eighteen_holes;
    fee = criteria.fee_18;
  }
  amount += fee;
  return fee;
}

std::vector<std::string> CsvRow(const MemberBill& billed) {
  const shared::MemberRecord& member = billed.member;
  return {member.member_number + "-" + member.member_suffix,
          TrimRight(member.member_name),
          TrimRight(member.account_number),
          std::to_string(billed.bill.nine_hole()),
          std::to_string(billed.bill.eighteen_holes),
          CsvAmount(billed.bill.amount)};
}

Bill RunBilling(shared::RoundFile& rounds, shared::MemberFile& members, const Criteria& criteria,
                shared::RunObserver& observer, BillingPages* pages, const RowSink& rows,
                long long* members_billed) {
  return BillingRun(rounds, members, criteria, observer, pages, rows).Run(members_billed);
}

}  // namespace billing
