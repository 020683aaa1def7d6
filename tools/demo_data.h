// The made-up club of the demo working directory: a complete course, members with families
// and playing strengths, and rounds scored realistically for each hole's par, all drawn
// from a fixed seed so the same options always give the same files.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/course_file.h"
#include "shared/member_file.h"

namespace tools {

struct DemoOptions {
  long rounds = 3000;
  int members = 40;
  std::string working_date;  // MMDDYYYY: the last day a round can be played or accounted
  std::uint64_t seed = 1980;
};

// The most members a demo can have: member numbers 0001-9999, suffixes 1-9.
inline constexpr int kMaxDemoMembers = 9999 * 9;
// Days before the working date (inclusive) over which rounds are played.
inline constexpr int kDemoDays = 730;

class DemoClub {
 public:
  // REQUIRES: options.working_date is a valid date; 1 <= members <= kMaxDemoMembers.
  explicit DemoClub(const DemoOptions& options);

  // The three tee areas "1", "2", "3", every one set up (names, pars and totals).
  const std::vector<shared::CourseRecord>& course() const { return course_; }
  // The members in member ID order.
  const std::vector<shared::MemberRecord>& members() const { return members_; }

  // "" when the requested rounds can be spread over the members, otherwise why not.
  std::string CheckRounds() const;

  // Hands every round record (114 characters) to |write| in primary-key order; round numbers
  // are the lowest free for their member, date played, tee area and round type. Stops early
  // and returns false when |write| does.
  // REQUIRES: CheckRounds() is "".
  bool GenerateRounds(const std::function<bool(std::string_view)>& write);

 private:
  struct Golfer {
    int handicap;     // 0-36: how far over par the member plays
    double activity;  // relative share of the rounds
  };
  class Random;

  std::vector<long> RoundsPerMember() const;

  DemoOptions options_;
  std::vector<shared::CourseRecord> course_;
  std::vector<shared::MemberRecord> members_;
  std::vector<Golfer> golfers_;  // one per member, same order
  int first_day_;                // days since 1970-01-01 of the first playing day
  int last_day_;                 // the working date
  std::vector<double> day_weights_;  // cumulative, one per playing day
};

}  // namespace tools
