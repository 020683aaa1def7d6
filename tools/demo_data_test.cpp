// Tests of the demo club: a complete course, well-formed members, and rounds that every
// program would accept, in primary-key order with the lowest free round numbers.
#include "tools/demo_data.h"

#include <map>
#include <set>

#include "gtest/gtest.h"
#include "shared/date_check.h"
#include "shared/round_file.h"

namespace tools {
namespace {

// Collects every record GenerateRounds hands over; the callback always returns true, so generation
// should run to the end, and the expectation checks that it reports doing so.
std::vector<std::string> Rounds(DemoClub& club) {
  std::vector<std::string> rounds;
  EXPECT_TRUE(club.GenerateRounds([&](std::string_view record) {
    rounds.emplace_back(record);
    return true;
  }));
  return rounds;
}

// Tee areas must come back as "1", "2", "3" in that order, each set up, sharing the first area's
// course and group names, with a stored total that matches ComputeParTotals and pars made only of
// the digits 3, 4 and 5; areas 1 and 3 are pinned to totals 73 and 72.
TEST(DemoClubTest, CourseIsCompleteWithTheSameNamesOnEveryTeeArea) {
  DemoClub club({.working_date = "06152024"});
  ASSERT_EQ(club.course().size(), 3u);
  for (size_t t = 0; t < 3; ++t) {
    const shared::CourseRecord& tee = club.course()[t];
    EXPECT_EQ(tee.tee_area, std::to_string(t + 1));
    EXPECT_TRUE(tee.set_up());
    EXPECT_EQ(tee.course_name, club.course()[0].course_name);
    EXPECT_EQ(tee.group_name, club.course()[0].group_name);
    const shared::ParTotals totals = shared::ComputeParTotals(tee.hole_par);
    EXPECT_EQ(tee.total_par, totals.total);
    EXPECT_EQ(tee.hole_par.find_first_not_of("345"), std::string::npos);
  }
  EXPECT_EQ(club.course()[0].total_par, "73");
  EXPECT_EQ(club.course()[2].total_par, "72");
}

TEST(DemoClubTest, MembersHaveUniqueValidIdsInOrder) {
  // The counts run from a single member up to kMaxDemoMembers (9999 numbers times 9 suffixes);
  // strictly increasing member IDs prove both the order and that no ID repeats.
  for (int count : {1, 40, 10000, kMaxDemoMembers}) {
    SCOPED_TRACE(count);
    DemoClub club({.members = count, .working_date = "06152024"});
    const auto& members = club.members();
    ASSERT_EQ(members.size(), static_cast<size_t>(count));
    for (size_t i = 0; i < members.size(); ++i) {
      const shared::MemberRecord& m = members[i];
      ASSERT_EQ(m.Format().size(), 104u);
      ASSERT_TRUE(m.member_number >= "0001" && m.member_number <= "9999") << m.member_number;
      ASSERT_TRUE(m.member_suffix >= "1" && m.member_suffix <= "9") << m.member_suffix;
      ASSERT_TRUE(i == 0 || members[i - 1].member_id() < m.member_id()) << m.member_id();
      ASSERT_NE(m.member_name.find_first_not_of(' '), std::string::npos);
      ASSERT_EQ(m.member_name.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos);
      ASSERT_TRUE(m.member_status == "A" || m.member_status == "I");
    }
  }
}

TEST(DemoClubTest, RoundsAreValidInKeyOrderWithTheLowestFreeRoundNumbers) {
  // The option takes the working date as MMDDYYYY, but records store dates as YYYYMMDD, so
  // comparisons below use this form.
  const std::string working = "20240615";
  DemoClub club({.rounds = 6000, .members = 25, .working_date = "06152024"});
  ASSERT_EQ(club.CheckRounds(), "");
  const std::vector<std::string> rounds = Rounds(club);
  ASSERT_EQ(rounds.size(), 6000u);
  std::set<std::string> member_ids;
  for (const auto& m : club.members()) member_ids.insert(m.member_id());
  std::map<std::string, int> per_slot;  // positions 1-15 -> rounds so far
  std::set<std::string> dates;
  for (size_t i = 0; i < rounds.size(); ++i) {
    SCOPED_TRACE(rounds[i]);
    ASSERT_EQ(rounds[i].size(), 114u);
    const shared::RoundRecord r = shared::RoundRecord::Parse(rounds[i]);
    // The first 16 characters of a record are its key; requiring each to be strictly greater than
    // the last proves key order with no duplicates.
    ASSERT_TRUE(i == 0 || rounds[i - 1].substr(0, 16) < rounds[i].substr(0, 16));
    ASSERT_EQ(member_ids.count(r.member_id()), 1u);
    ASSERT_TRUE(shared::IsValidDate(shared::StoredToEntry(r.date_played)));
    ASSERT_TRUE(shared::IsValidDate(shared::StoredToEntry(r.accounting_date)));
    ASSERT_LE(r.date_played, r.accounting_date);
    ASSERT_LE(r.accounting_date, working);
    // Date played must fall after the day two years before the working date, which the 730-day
    // playing window keeps.
    ASSERT_GT(r.date_played, "20220615");
    dates.insert(r.date_played);
    // The first 15 characters are the slot (member, date played, tee area, round type), so within
    // a slot the round numbers must run 1, 2, 3… with no gaps.
    ASSERT_EQ(r.round_number, std::to_string(++per_slot[rounds[i].substr(0, 15)]));
    const std::string& pars = club.course()[static_cast<size_t>(r.tee_area[0] - '1')].hole_par;
    for (int hole = 1; hole <= 18; ++hole) {
      const size_t at = static_cast<size_t>(hole - 1);
      // Type "3" covers all 18 holes, type "1" holes 1-9, and any other type holes 10-18; for
      // example, a type "2" round at hole 4 gives false == true, so the hole is not covered.
      const bool covered = r.round_type == "3" || (r.round_type == "1") == (hole <= 9);
      const int par = pars[at] - '0', score = r.score[at] - '0', putts = r.putts[at] - '0';
      if (!covered) {
        ASSERT_EQ(std::string({r.score[at], r.putts[at], r.penalty[at], r.fairway[at], r.green[at]}),
                  "00   ");
        continue;
      }
      // A par 5 needs at least 2 strokes and no hole goes past par + 4; green is '*' exactly when
      // strokes before putting are at most par - 2, e.g. par 4, score 5, putts 3 gives 2 <= 2.
      ASSERT_GE(score, par == 5 ? 2 : 1);
      ASSERT_LE(score, par + 4);
      ASSERT_TRUE(putts >= 0 && putts <= 4 && putts < score);
      ASSERT_EQ(r.fairway[at] == '-', par == 3);
      ASSERT_NE(std::string("* ").find(r.penalty[at]), std::string::npos);
      ASSERT_EQ(r.green[at] == '*', score - putts <= par - 2);
    }
  }
  EXPECT_GT(dates.size(), 300u);  // spread over the two years
}

// Equal options, seed included, must give identical members and rounds; changing only the seed
// must change the rounds.
TEST(DemoClubTest, SameOptionsGiveTheSameClub) {
  const DemoOptions options{.rounds = 500, .members = 12, .working_date = "01021981"};
  DemoClub first(options), second(options);
  EXPECT_EQ(first.members(), second.members());
  EXPECT_EQ(Rounds(first), Rounds(second));
  DemoClub other_seed({.rounds = 500, .members = 12, .working_date = "01021981", .seed = 7});
  EXPECT_NE(Rounds(first), Rounds(other_seed));
}

TEST(DemoClubTest, RoundsNeverFallBeforeTheFirstValidDate) {
  // With a working date of 1 March 1980, the 730-day window would start before 1980; the date
  // fields at offsets 5 and 16 must still stay between 1 January 1980 and the working date.
  DemoClub club({.rounds = 300, .members = 3, .working_date = "03011980"});
  ASSERT_EQ(club.CheckRounds(), "");
  for (const std::string& round : Rounds(club)) {
    ASSERT_GE(round.substr(5, 8), "19800101");
    ASSERT_LE(round.substr(16, 8), "19800301");
  }
}

TEST(DemoClubTest, TooManyRoundsForTheMembersAreRefused) {
  // A hundred thousand rounds over two members cannot be spread, and the refusal must name the
  // member count.
  DemoClub club({.rounds = 100000, .members = 2, .working_date = "06152024"});
  EXPECT_NE(club.CheckRounds().find("too many for 2 members"), std::string::npos)
      << club.CheckRounds();
}

}  // namespace
}  // namespace tools
