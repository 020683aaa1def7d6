// Totals of a round, computed from its per-hole fields and the hole pars of its tee area;
// totals are never stored.
#pragma once

#include <string_view>

#include "shared/course_file.h"
#include "shared/round_file.h"

namespace shared {

struct NineTotals {
  int score = 0;          // sum of the score digits; a non-digit counts 0
  int putts = 0;          // sum of the putt digits; a non-digit counts 0
  int penalties = 0;      // holes whose penalty flag is "*"
  int fairways = 0;       // holes whose fairway flag is "*"
  int fairway_holes = 0;  // holes of the nine whose par is not '3' (fairway chances)
  int greens = 0;         // holes whose green flag is "*"
  bool operator==(const NineTotals&) const = default;
};

struct RoundTotals {
  NineTotals front;  // holes 1-9
  NineTotals back;   // holes 10-18
  NineTotals round;  // front + back
  bool operator==(const RoundTotals&) const = default;
};

// The digit of hole |i| (0-based) in a per-hole field; a non-digit or a missing position
// counts 0.
int HoleDigit(std::string_view text, size_t i);
// True when hole |i| (0-based) of a flag field holds "*".
bool HoleMarked(std::string_view flags, size_t i);

// Both nines and their sum, whatever the round type; the caller shows the nines its round
// type covers (a front-nine round only the front values, and so on).
// |hole_par| is the course record's 18 hole pars.
RoundTotals ComputeRoundTotals(const RoundRecord& round, std::string_view hole_par);

}  // namespace shared
