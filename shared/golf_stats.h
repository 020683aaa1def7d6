// Golf statistics over the holes of rounds: to par and its five classes, fairways hit (only
// where a hole has a fairway), greens in regulation, scrambles, three-putts and penalties,
// kept as integer sums; and the figures shown from them (averages, percentages, per 18
// holes), each rounded half away from zero from the exact quotient of its sums, only when
// it is shown.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "shared/round_file.h"

namespace shared {

// The classes of a hole by its score to par.
enum HoleClass {
  kEagleOrBetter,  // to par -2 or less
  kBirdie,         // -1
  kPar,            // 0
  kBogey,          // +1
  kDoubleOrWorse,  // +2 or more
};
inline constexpr int kHoleClasses = 5;
HoleClass ClassOf(int to_par);

// The holes a round type covers, 1-18: "1" holes 1-9, "2" holes 10-18, anything else 1-18.
struct HoleRange {
  int first;
  int last;
};
HoleRange CoveredHoles(std::string_view round_type);

// Integer sums over covered holes: one hole over many rounds, a nine, a member's rounds.
struct HoleTally {
  long long holes = 0;             // covered holes (times played)
  long long score = 0;             // the score digits; a non-digit counts 0
  long long par = 0;               // the hole pars of the round's tee area
  long long putts = 0;
  long long fairway_holes = 0;     // holes whose fairway flag is "*" or a space
  long long fairways = 0;          // of them hit ("*")
  long long greens = 0;            // greens in regulation ("*")
  long long green_putts = 0;       // putts on the greens in regulation
  long long missed_greens = 0;     // holes without a green in regulation
  long long scrambles = 0;         // of them played to par or better
  long long penalties = 0;         // penalty flag "*"
  long long three_putts = 0;       // 3 putts or more
  std::array<long long, kHoleClasses> classes{};

  void Add(const HoleTally& other);
  bool operator==(const HoleTally&) const = default;
};

// Adds hole |hole| (1-18) of |round|, whose par is the digit |par| ('3'-'5'; a non-digit
// counts 0), to |tally|.
void AddHole(const RoundRecord& round, int hole, char par, HoleTally* tally);

// An exact quotient of integer sums; blank when its count (the denominator) is zero.
class Quotient {
 public:
  Quotient() = default;  // blank
  Quotient(long long sum, long long count);
  bool blank() const { return count_ == 0; }
  long long sum() const { return sum_; }
  long long count() const { return count_; }
  // Exact sums and differences (reduced); blank when either side is blank.
  Quotient operator+(const Quotient& other) const;
  Quotient operator-(const Quotient& other) const;
  bool operator==(const Quotient&) const = default;

 private:
  long long sum_ = 0;
  long long count_ = 0;  // > 0 unless blank
};

// The figures of a tally: average per hole of |sum| over the tally's holes, percentages.
Quotient PerHole(long long sum, const HoleTally& tally);
// |sum| over all covered holes, divided by their number, times 18.
Quotient Per18(long long sum, const HoleTally& tally);
// |part| of |whole| in percent.
Quotient Percent(long long part, long long whole);

// The quotient rounded half away from zero to |decimals| places, as a number of units of
// the last place (12.345 with 2 decimals: 1235). REQUIRES: not blank.
long long RoundedUnits(const Quotient& q, int decimals);
// The quotient shown with |decimals| places ("12.35", "-0.50", "0.00"); "" when blank. With
// |sign| a value above zero shows a "+" ("+0.50"); zero shows none.
std::string ShowQuotient(const Quotient& q, int decimals, bool sign = false);
// An average or a per-18 figure (2 decimals) and a percentage (1 decimal).
inline std::string ShowAverage(const Quotient& q) { return ShowQuotient(q, 2); }
inline std::string ShowSignedAverage(const Quotient& q) { return ShowQuotient(q, 2, true); }
inline std::string ShowPercent(const Quotient& q) { return ShowQuotient(q, 1); }

}  // namespace shared
