// Hole sums and the figures shown from them.
#include "shared/golf_stats.h"

#include <cstdlib>
#include <numeric>

#include "shared/round_totals.h"

namespace shared {
namespace {

// PowerOfTen(2) is 100, the scale of the last place shown with 2 decimals.
long long PowerOfTen(int decimals) {
  long long p = 1;
  for (int i = 0; i < decimals; ++i) p *= 10;
  return p;
}

}  // namespace

HoleClass ClassOf(int to_par) {
  // There is no floor: -3 or -4 is still kEagleOrBetter. Likewise any value from +2 upward falls
  // through to kDoubleOrWorse.
  if (to_par <= -2) return kEagleOrBetter;
  if (to_par == -1) return kBirdie;
  if (to_par == 0) return kPar;
  if (to_par == 1) return kBogey;
  return kDoubleOrWorse;
}

// This is an exact comparison. "1 ", "" and "3" all cover holes 1-18.
HoleRange CoveredHoles(std::string_view round_type) {
  if (round_type == "1") return {1, 9};
  if (round_type == "2") return {10, 18};
  return {1, 18};
}

void HoleTally::Add(const HoleTally& o) {
  holes += o.holes;
  score += o.score;
  par += o.par;
  putts += o.putts;
  fairway_holes += o.fairway_holes;
  fairways += o.fairways;
  greens += o.greens;
  green_putts += o.green_putts;
  missed_greens += o.missed_greens;
  scrambles += o.scrambles;
  penalties += o.penalties;
  three_putts += o.three_putts;
  // The class counts are added too, so tallies of different holes or rounds combine field by
  // field.
  for (int c = 0; c < kHoleClasses; ++c) classes[c] += o.classes[c];
}

void AddHole(const RoundRecord& round, int hole, char par, HoleTally* t) {
  // The hole is 1-based, so hole 1 reads index 0 of each per-hole field.
  const size_t i = static_cast<size_t>(hole - 1);
  const int score = HoleDigit(round.score, i);
  const int putts = HoleDigit(round.putts, i);
  const int par_value = par >= '0' && par <= '9' ? par - '0' : 0;
  const int to_par = score - par_value;
  ++t->holes;
  t->score += score;
  t->par += par_value;
  t->putts += putts;
  // "-" marks a hole without a fairway (a par 3); "*" and a space are a fairway hit or missed.
  const char fairway = i < round.fairway.size() ? round.fairway[i] : ' ';
  // Any other flag, such as "-", gives the hole no fairway chance, so it is left out of the
  // fairways percentage.
  if (fairway == '*' || fairway == ' ') {
    ++t->fairway_holes;
    if (fairway == '*') ++t->fairways;
  }
  // Every hole lands in exactly one of greens and missed_greens. A scramble is a missed green
  // played to par or better, e.g. par 4 in 4.
  if (HoleMarked(round.green, i)) {
    ++t->greens;
    t->green_putts += putts;
  } else {
    ++t->missed_greens;
    if (to_par <= 0) ++t->scrambles;
  }
  if (HoleMarked(round.penalty, i)) ++t->penalties;
  // A three-putt counts whether or not the green was hit in regulation.
  if (putts >= 3) ++t->three_putts;
  ++t->classes[ClassOf(to_par)];
}

// The sign moves to the sum so that count_ stays positive: Quotient(12345, -1000) holds
// -12345/1000. A zero count also zeroes the sum, so every blank equals Quotient().
Quotient::Quotient(long long sum, long long count) : sum_(sum), count_(count) {
  if (count_ < 0) {
    sum_ = -sum_;
    count_ = -count_;
  }
  if (count_ == 0) sum_ = 0;
}

Quotient Quotient::operator+(const Quotient& o) const {
  if (blank() || o.blank()) return Quotient();
  // Equal counts add their sums directly, without reducing.
  if (count_ == o.count_) return Quotient(sum_ + o.sum_, count_);
  // a/b + c/d over the least common count; the counts of one report are few and small.
  const long long g = std::gcd(count_, o.count_);
  const long long count = count_ / g * o.count_;
  // Worked case 1/3 + 1/6: g is 3, count is 3/3*6 = 6 and sum is 1*2 + 1*1 = 3; reduced by r = 3
  // this gives 1/2.
  const long long sum = sum_ * (o.count_ / g) + o.sum_ * (count_ / g);
  // llabs is used because the sum may be negative. The count is positive here, so r is at least 1.
  const long long r = std::gcd(std::llabs(sum), count);
  return Quotient(sum / r, count / r);
}

Quotient Quotient::operator-(const Quotient& o) const {
  // Only the sum is negated, so a blank o keeps its zero count and the result is blank.
  return *this + Quotient(-o.sum_, o.count_);
}

Quotient PerHole(long long sum, const HoleTally& tally) { return Quotient(sum, tally.holes); }

// Worked case: 3 over 27 holes gives 54/27, which shows as 2.00.
Quotient Per18(long long sum, const HoleTally& tally) { return Quotient(sum * 18, tally.holes); }

Quotient Percent(long long part, long long whole) { return Quotient(part * 100, whole); }

long long RoundedUnits(const Quotient& q, int decimals) {
  // Half away from zero: the magnitude rounded half up, then the sign.
  const __int128 scaled = static_cast<__int128>(q.sum()) * PowerOfTen(decimals);
  const __int128 magnitude = scaled < 0 ? -scaled : scaled;
  // (2m + c) / (2c) is floor(m/c + 1/2). For 1/200 with 2 decimals, m is 100 and the result is
  // 400/400 = 1, shown 0.01. For 1/201 it is 401/402 = 0.
  const __int128 units = (2 * magnitude + q.count()) / (2 * static_cast<__int128>(q.count()));
  return static_cast<long long>(scaled < 0 ? -units : units);
}

std::string ShowQuotient(const Quotient& q, int decimals, bool sign) {
  if (q.blank()) return "";
  const long long units = RoundedUnits(q, decimals);
  const long long scale = PowerOfTen(decimals);
  const long long magnitude = units < 0 ? -units : units;
  std::string text = std::to_string(magnitude / scale);
  if (decimals > 0) {
    std::string fraction = std::to_string(magnitude % scale);
    // The fraction is left-padded to the number of decimals: with 1 unit at 2 decimals, "1"
    // becomes "01", giving "0.01".
    text += "." + std::string(static_cast<size_t>(decimals) - fraction.size(), '0') + fraction;
  }
  // The sign follows the rounded units, not the raw sum, so -1/201 rounds to 0 and shows "0.00"
  // with no "-".
  if (units < 0) return "-" + text;
  if (units > 0 && sign) return "+" + text;
  return text;
}

}  // namespace shared
