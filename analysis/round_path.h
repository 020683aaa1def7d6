// How the system analysis reads the rounds of its period: in date-played order from the
// begin date, or the whole round file in primary-key order, and the estimate that picks one.
#pragma once

#include <string_view>

namespace analysis {

enum class RoundPath {
  kChoose,     // by ReadWholeFile over the first and last date played in the file
  kDateOrder,  // a start not less than the begin date on the date played, read until a later date
  kWholeFile,  // every round in primary-key order, each one's date played checked
};

// True when reading the whole file in primary-key order should be faster than reading the
// period in date order. A read in date order fetches each record apart (many times the cost
// of a round in primary-key order), so it pays only for a small share of the file. |first|
// and |last| are the lowest and highest date played in the file, |begin| and |end| the
// period, all stored form (YYYYMMDD). The rounds are taken as spread evenly over the days
// from |first| to |last|: the whole file is read when the period covers them all or at least
// 1/16 of them. When |first| or |last| is no calendar date the share cannot be told, and the
// whole file (whose cost has a bound) is read.
bool ReadWholeFile(std::string_view first, std::string_view last, std::string_view begin,
                   std::string_view end);

}  // namespace analysis
