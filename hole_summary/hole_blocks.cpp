// The sums and figures of the hole summary.
#include "hole_summary/hole_blocks.h"


namespace hole_summary {
namespace {

using shared::HoleTally;
using shared::Quotient;

// The three tee areas of one member (or of the club) being summed.
class TeeAreaBlocks {
 public:
  // Block i takes the tee area and pars of courses[i]; Add picks a block by the tee-area digit
  // minus '1', so the courses are taken as tee areas 1, 2 and 3 in that order.
  explicit TeeAreaBlocks(const std::array<shared::CourseRecord, 3>& courses) {
    for (size_t i = 0; i < blocks_.size(); ++i) {
      blocks_[i].tee_area = courses[i].tee_area;
      blocks_[i].hole_par = courses[i].hole_par;
    }
  }

  // Clears the counts and tallies but keeps each block's tee area and pars; null gives the club's
  // empty ID and name. It runs before the first Add and again at each new member.
  void Start(const shared::MemberRecord* member) {
    for (HoleBlock& block : blocks_) {
      block.member_id = member == nullptr ? "" : member->member_id();
      block.member_name = member == nullptr ? "" : member->member_name;
      block.rounds = 0;
      block.holes.fill(HoleTally{});
    }
  }

  // REQUIRES: the round's tee area is "1", "2" or "3".
  void Add(const shared::RoundRecord& round) {
    // Tee area "1" is index 0, "3" is index 2.
    HoleBlock& block = blocks_[static_cast<size_t>(round.tee_area[0] - '1')];
    ++block.rounds;
    // Only the holes the round type covers are tallied; a front-nine round leaves the times played
    // of holes 10-18 unchanged.
    const shared::HoleRange range = shared::CoveredHoles(round.round_type);
    for (int hole = range.first; hole <= range.last; ++hole) {
      shared::AddHole(round, hole, block.hole_par[static_cast<size_t>(hole - 1)],
                      &block.holes[static_cast<size_t>(hole - 1)]);
    }
  }

  // Hands over the blocks of the tee areas played, in tee area order.
  void Finish(const std::function<void(const HoleBlock&)>& emit) const {
    for (const HoleBlock& block : blocks_) {
      // Tee areas with no round added are skipped, so nothing is emitted when no round was added.
      if (block.rounds > 0) emit(block);
    }
  }

 private:
  std::array<HoleBlock, 3> blocks_;
};

// A par that is not a digit counts as 0 in the sums.
int ParValue(char par) { return par >= '0' && par <= '9' ? par - '0' : 0; }

HoleLine LineOf(std::string label, long long par, const HoleTally& t, bool fairway_shown,
                const Quotient& avg_score, const Quotient& avg_putts) {
  HoleLine line;
  line.label = std::move(label);
  line.par = std::to_string(par);
  line.played = std::to_string(t.holes);
  line.avg_score = shared::ShowAverage(avg_score);
  // To par is the average less the par, e.g. 3.125 - 4 = -0.875, shown "-0.88".
  line.avg_to_par = shared::ShowSignedAverage(avg_score - Quotient(par, 1));
  line.avg_putts = shared::ShowAverage(avg_putts);
  // Fairway % is taken over fairway holes only, GIR % over every hole played; penalties and class
  // counts are plain totals.
  if (fairway_shown) line.fairway_pct = shared::ShowPercent(shared::Percent(t.fairways, t.fairway_holes));
  line.gir_pct = shared::ShowPercent(shared::Percent(t.greens, t.holes));
  line.penalties = std::to_string(t.penalties);
  for (size_t c = 0; c < line.classes.size(); ++c) line.classes[c] = std::to_string(t.classes[c]);
  return line;
}

HoleLine RangeLine(const HoleBlock& block, std::string label, int first, int last) {
  HoleTally sum;
  long long par = 0;
  // A blank hole average makes the sum blank.
  Quotient avg_score(0, 1);
  Quotient avg_putts(0, 1);
  for (int hole = first; hole <= last; ++hole) {
    const HoleTally& t = block.holes[static_cast<size_t>(hole - 1)];
    sum.Add(t);
    // Par sums every hole of the range, played or not, so an unplayed nine still shows par 36.
    par += ParValue(block.hole_par[static_cast<size_t>(hole - 1)]);
    // Range averages add the hole averages rather than divide a summed score: hole averages 4.5,
    // 4.5, 3.5, 4, 4, 4.5, 4, 4 and 5.5 give an IN average of 38.5.
    avg_score = avg_score + shared::PerHole(t.score, t);
    avg_putts = avg_putts + shared::PerHole(t.putts, t);
  }
  return LineOf(std::move(label), par, sum, true, avg_score, avg_putts);
}

}  // namespace

std::vector<HoleLine> HoleLines(const HoleBlock& block) {
  std::vector<HoleLine> lines;
  for (int hole = 1; hole <= 18; ++hole) {
    const HoleTally& t = block.holes[static_cast<size_t>(hole - 1)];
    const char par = block.hole_par[static_cast<size_t>(hole - 1)];
    // Par-3 holes pass fairway_shown false, so their fairway_pct stays empty.
    lines.push_back(LineOf(std::to_string(hole), ParValue(par), t, par != '3',
                           shared::PerHole(t.score, t), shared::PerHole(t.putts, t)));
  }
  // OUT, IN and TOT follow the hole lines at indices 18, 19 and 20.
  lines.push_back(RangeLine(block, "OUT", 1, 9));
  lines.push_back(RangeLine(block, "IN", 10, 18));
  lines.push_back(RangeLine(block, "TOT", 1, 18));
  return lines;
}

void SummarizeHoles(shared::RunObserver& observer, const shared::StatsFiles& files,
                    const HoleCriteria& criteria,
                    const std::function<void(const HoleBlock&)>& block) {
  const std::array<shared::CourseRecord, 3> courses = shared::ReadTeeAreas(observer, files.course);
  TeeAreaBlocks blocks(courses);
  const bool by_member = criteria.by == SummaryBy::kMember;
  // Start(nullptr) readies the club blocks; by member, the first member's Start replaces this.
  blocks.Start(nullptr);
  std::string member_id;
  shared::ScanSelectedRounds(
      observer, files.rounds, files.members, criteria.selection,
      shared::kStatsMemberPlace,
      [&](const shared::MemberRecord& member, const shared::RoundRecord& round) {
        // A change of member ID starts new blocks, so each member's rounds are expected to arrive
        // together.
        if (by_member && member.member_id() != member_id) {
          // Nothing was summed before the first member, so only later changes emit.
          if (!member_id.empty()) blocks.Finish(block);
          member_id = member.member_id();
          blocks.Start(&member);
        }
        blocks.Add(round);
      });
  // The club always finishes and emits only the tee areas played; by member, the last member is
  // emitted only if some round was selected.
  if (!by_member || !member_id.empty()) blocks.Finish(block);
}

}  // namespace hole_summary
