// The run of the billing: for each member of the range the rounds whose accounting date lies
// in the period, read through the member ID + accounting date key of GOLFSTAT.DAT, each
// billed at the nine-hole or the eighteen-hole fee, printed as the billing report or the
// billing summary, and/or given as one CSV row per member billed.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/member_file.h"
#include "shared/report_run.h"
#include "shared/round_file.h"

namespace billing {

struct Criteria {
  std::string start_number = "0000";  // member number, 4 digits
  std::string start_suffix = "0";     // member suffix, 1 digit
  std::string stop_number = "0000";
  std::string stop_suffix = "0";
  std::string begin_date = "        ";  // accounting period, entry form MMDDYYYY
  std::string end_date = "        ";
  long long fee_9 = 0;   // cents, 0-99999
  long long fee_18 = 0;  // cents

  std::string start_id() const { return start_number + start_suffix; }
  std::string stop_id() const { return stop_number + stop_suffix; }
};

// The member name of rounds whose member is not in MEMBER.DAT.
inline constexpr std::string_view kNotOnFile = "** NOT ON FILE **";

// The rounds billed to one member (or to the whole club) and what they cost.
struct Bill {
  long long front_nine = 0;
  long long back_nine = 0;
  long long eighteen_holes = 0;  // round type "3" (and any type but "1" and "2")
  long long amount = 0;          // cents
  long long nine_hole() const { return front_nine + back_nine; }
  // Counts |round_type| and adds its fee; returns the fee in cents. Front-nine and back-nine
  // rounds are nine-hole rounds.
  long long Add(const std::string& round_type, const Criteria& criteria);
};

// One member billed: the member record (the ID only, a blank account and kNotOnFile as the
// name when |on_file| is false) and the bill.
struct MemberBill {
  shared::MemberRecord member;
  bool on_file = true;
  Bill bill;
};

// The CSV header and the row of one member billed: member_id, member_name, account_number,
// rounds_9, rounds_18, amount.
inline const std::vector<std::string> kCsvHeader = {"member_id", "member_name", "account_number",
                                                    "rounds_9",  "rounds_18",   "amount"};
std::vector<std::string> CsvRow(const MemberBill& billed);
using RowSink = std::function<void(const std::vector<std::string>&)>;

class BillingPages;

// Reads the rounds of the member range and period on alternate key 2 of |rounds|: from the
// start member and the begin date on, each member's rounds up to the end date, then on to
// the next member ID found in the file (members without rounds in the period cost nothing to
// pass). Members are looked up in |members|; rounds whose member is not on file are billed
// under kNotOnFile rather than left out. Per member billed: its heading, rounds and total on
// |pages| (when not null), its row to |rows| (when set); at the end the club total (pages).
// Progress goes to |observer| (Selected per round billed, the member ID at line 20 column 36,
// a halt check before each round); a file status the run cannot handle goes to
// observer.FileError. Returns the club total; |*members_billed| counts the members.
Bill RunBilling(shared::RoundFile& rounds, shared::MemberFile& members, const Criteria& criteria,
                shared::RunObserver& observer, BillingPages* pages, const RowSink& rows,
                long long* members_billed = nullptr);

}  // namespace billing
