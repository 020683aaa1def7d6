// The sums and figures of the rounds summary.
#include "rounds_summary/rounds_blocks.h"

#include "shared/round_totals.h"

namespace rounds_summary {
namespace {

using shared::Quotient;

// Counts show without padding, and unlike averages they also show when zero: a club entry without
// rounds shows 0 rather than blank.
std::string Count(long long value) { return std::to_string(value); }

}  // namespace

// Hole h uses score digit h-1 and par character h-1 of hole_par. When hole_par is shorter, the par
// is a blank. The round's score is summed over the covered holes only. Types "1" and "2" count as
// front and back nine rounds, and any other type as an eighteen-hole round.
void RoundsEntry::Add(const shared::RoundRecord& round, const std::string& hole_par) {
  const shared::HoleRange range = shared::CoveredHoles(round.round_type);
  int score = 0;
  for (int hole = range.first; hole <= range.last; ++hole) {
    const size_t i = static_cast<size_t>(hole - 1);
    score += shared::HoleDigit(round.score, i);
    shared::AddHole(round, hole, i < hole_par.size() ? hole_par[i] : ' ', &holes);
  }
  if (round.round_type == "1" || round.round_type == "2") {
    (round.round_type == "1" ? rounds_front9 : rounds_back9) += 1;
    score_9 += score;
    return;
  }
  // Best and worst both start at 0, so the first eighteen-hole round sets them outright. For
  // example, 81, 72 and 99 give best 72 and worst 99.
  if (rounds_18 == 0 || score < best_18) best_18 = score;
  if (rounds_18 == 0 || score > worst_18) worst_18 = score;
  ++rounds_18;
  score_18 += score;
  // Only a member keeps its list of scores, for its line chart. The club collects member averages
  // instead.
  if (!club()) scores_18.push_back(score);
}

// Best and worst stay empty without an eighteen-hole round, because their 0 means none. Averages
// and percentages show blank when their divisor is zero.
RoundsFigures FiguresOf(const RoundsEntry& e) {
  const shared::HoleTally& t = e.holes;
  RoundsFigures f;
  f.rounds_front9 = Count(e.rounds_front9);
  f.rounds_back9 = Count(e.rounds_back9);
  f.rounds_18 = Count(e.rounds_18);
  f.rounds_9 = Count(e.rounds_front9 + e.rounds_back9);
  f.holes_played = Count(t.holes);
  f.avg_18 = shared::ShowAverage(Quotient(e.score_18, e.rounds_18));
  if (e.rounds_18 > 0) {
    f.best_18 = Count(e.best_18);
    f.worst_18 = Count(e.worst_18);
  }
  // Front and back nine rounds pool into one nine-hole average: 40 and 38 give 39.00.
  f.avg_9 = shared::ShowAverage(Quotient(e.score_9, e.rounds_front9 + e.rounds_back9));
  // To par is the tally's score less its par, scaled per 18 holes: 78 on par 72 over 18 holes
  // gives +6.00.
  f.to_par_per_18 = shared::ShowSignedAverage(shared::Per18(t.score - t.par, t));
  f.putts_per_18 = shared::ShowAverage(shared::Per18(t.putts, t));
  f.putts_per_gir = shared::ShowAverage(Quotient(t.green_putts, t.greens));
  f.fairway_pct = shared::ShowPercent(shared::Percent(t.fairways, t.fairway_holes));
  f.gir_pct = shared::ShowPercent(shared::Percent(t.greens, t.holes));
  f.scrambling_pct = shared::ShowPercent(shared::Percent(t.scrambles, t.missed_greens));
  f.penalties_per_18 = shared::ShowAverage(shared::Per18(t.penalties, t));
  f.three_putts = Count(t.three_putts);
  // Each class share is of all holes played, so the five shares of an entry add up to about 100.
  for (size_t c = 0; c < f.class_pcts.size(); ++c) {
    f.class_pcts[c] = shared::ShowPercent(shared::Percent(t.classes[c], t.holes));
  }
  return f;
}

namespace {

// Hands a member's finished entry on and notes its eighteen-hole average in the club's.
void HandOn(const RoundsEntry& member, RoundsEntry* club,
            const std::function<void(const RoundsEntry&)>& entry) {
  // A member without an eighteen-hole round adds nothing to the histogram. The average is the
  // plain mean: 164 over 2 rounds gives 82.
  if (member.rounds_18 > 0) {
    club->member_averages_18.push_back(static_cast<double>(member.score_18) /
                                       static_cast<double>(member.rounds_18));
  }
  entry(member);
}

}  // namespace

void SummarizeRounds(shared::RunObserver& observer, const shared::StatsFiles& files,
                     const shared::RoundSelection& selection,
                     const std::function<void(const RoundsEntry&)>& entry) {
  // The tee areas are read once. A round's tee area digit '1', '2' or '3' picks index 0, 1 or 2
  // for its pars.
  const std::array<shared::CourseRecord, 3> courses = shared::ReadTeeAreas(observer, files.course);
  RoundsEntry club;
  RoundsEntry member;
  shared::ScanSelectedRounds(
      observer, files.rounds, files.members, selection, shared::kStatsMemberPlace,
      [&](const shared::MemberRecord& read, const shared::RoundRecord& round) {
        // Rounds come grouped by member, so a new member ID closes the current entry. Before the
        // first round, member is still the empty-ID entry, which counts as the club and is not
        // handed on.
        if (read.member_id() != member.member_id) {
          if (!member.club()) HandOn(member, &club, entry);
          member = RoundsEntry();
          member.member_id = read.member_id();
          member.member_name = read.member_name;
        }
        const std::string& hole_par = courses[static_cast<size_t>(round.tee_area[0] - '1')].hole_par;
        member.Add(round, hole_par);
        // Each round goes into both the member's sums and the club's.
        club.Add(round, hole_par);
      });
  // The last member is handed on here unless no round came. The club always follows, so it is the
  // last entry, even when it is empty.
  if (!member.club()) HandOn(member, &club, entry);
  entry(club);
}

}  // namespace rounds_summary
