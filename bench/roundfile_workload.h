// The round-file workload of the side-by-side comparison with the GnuCOBOL peer: the data
// drawn from one minimal-standard random stream (members, round records, load order and
// operation lists) and the figures every phase must reach, all made before any timing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace roundfile {

inline constexpr int kMembers = 2000;
inline constexpr int kRangeMembers = 500;
inline constexpr int kMemberLength = 104;
inline constexpr int kRoundLength = 114;

// YYYYMMDD of virtual day |day| (12 months of 28 days from 2000-01-01), and back.
std::string VirtualDate(long day);
long VirtualDay(std::string_view yyyymmdd);

// What a phase must report; figures a phase does not check are 0.
struct Expected {
  long recs = 0;
  long long sum = 0;
  long long aux = 0;
};

struct Workload {
  long n = 0;
  std::vector<std::string> members;  // m = 0 .. 1999, in member ID order
  std::string rounds;                // round record j at j * kRoundLength
  std::vector<int> digit_sums;       // per round record: the sum of its 18 score digits
  std::vector<std::uint32_t> load_order;   // P
  std::vector<std::uint32_t> read_list;    // RL
  std::vector<std::uint32_t> range_list;   // ML (member numbers m)
  std::vector<std::uint32_t> rewrite_list; // RJ
  std::vector<int> rewrite_days;           // RI
  std::string mid_date;

  // Expected figures, computed from the data as the peer computes them.
  long active_members = 0;  // mscan sum
  long member_st02 = 0;     // mload st02 (informational)
  Expected reads, scan, datescan, range, rewrite, final;  // final: rscan and the checksum

  std::string_view Round(std::uint32_t j) const {
    return std::string_view(rounds).substr(static_cast<size_t>(j) * kRoundLength, kRoundLength);
  }
  std::string_view MemberId(std::uint32_t m) const {
    return std::string_view(members[m]).substr(0, 5);
  }
};

// Generates the workload for |n| round records (REQUIRES: 10 <= n <= 2,000,000).
Workload Generate(long n);

}  // namespace roundfile
