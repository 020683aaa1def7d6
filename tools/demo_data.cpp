// Generation of the demo club: course, members and rounds.
#include "tools/demo_data.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <map>
#include <random>
#include <tuple>

#include "shared/round_file.h"

namespace tools {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr std::string_view kCourseName = "MAPLE RIDGE GOLF CLUB";
constexpr std::string_view kGroupName = "THURSDAY MORNING GROUP";
// Pars of holes 1-18 per tee area: the Front tees play hole 6 as a par 5.
constexpr std::array<std::string_view, 3> kPars = {
    "443545345434544345",  // 1 Front: 37 + 36
    "443544345434544345",  // 2 Middle: 36 + 36
    "443544345434544345",  // 3 Back: 36 + 36
};

constexpr std::string_view kSurnames[] = {
    "ANDERSON", "BAKER",    "BROOKS",   "CAMPBELL", "CARTER",   "CLARK",   "COLLINS", "COOPER",
    "DAVIS",    "EDWARDS",  "EVANS",    "FISHER",   "FOSTER",   "GARCIA",  "GRAHAM",  "GRAY",
    "HALL",     "HARRIS",   "HAYES",    "HUGHES",   "JACKSON",  "JOHNSON", "KELLY",   "KING",
    "LEWIS",    "MARSHALL", "MARTIN",   "MILLER",   "MITCHELL", "MOORE",   "MORGAN",  "MURPHY",
    "NELSON",   "O'BRIEN",  "PARKER",   "PATEL",    "PETERSON", "PHILLIPS", "PRICE",  "REED",
    "REYNOLDS", "ROBERTS",  "ROSS",     "RUSSELL",  "SANDERS",  "SCOTT",   "SMITH",   "STEWART",
    "SULLIVAN", "TAYLOR",   "THOMPSON", "TURNER",   "WALKER",   "WARD",    "WATSON",  "WHITE",
    "WILLIAMS", "WILSON",   "WOOD",     "YOUNG"};
constexpr std::string_view kFirstNames[] = {
    "ALICE",  "ANDREW", "ANNA",    "BARBARA", "BRIAN",  "CAROL",    "CHARLES", "CHRISTINE",
    "DANIEL", "DAVID",  "DIANE",   "DONALD",  "EDWARD", "ELIZABETH", "EMILY",  "FRANK",
    "GEORGE", "HELEN",  "JAMES",   "JANET",   "JENNIFER", "JOHN",   "JOSEPH",  "KAREN",
    "KEVIN",  "LAURA",  "LINDA",   "MARGARET", "MARK",  "MARY",     "MICHAEL", "NANCY",
    "PAUL",   "PETER",  "RICHARD", "ROBERT",  "RUTH",   "SANDRA",   "SARAH",   "SUSAN",
    "STEVEN", "THOMAS", "WILLIAM", "PATRICIA"};
constexpr std::string_view kRemarks[] = {
    "", "", "", "PREFERS EARLY TEE TIMES", "CART ALWAYS", "WALKS THE COURSE",
    "CLUB CHAMPION 2019", "JUNIOR PROGRAM", "LEAGUE CAPTAIN", "LEFT-HANDED"};

int DayNumber(const year_month_day& date) { return sys_days(date).time_since_epoch().count(); }

year_month_day DateOf(int day_number) { return year_month_day(sys_days(days(day_number))); }

std::string Digits(long value, int width) {
  std::string text = std::to_string(value);
  return std::string(static_cast<size_t>(std::max(0, width - static_cast<int>(text.size()))), '0') +
         text;
}

// YYYYMMDD of |day_number|.
std::string StoredDate(int day_number) {
  const year_month_day date = DateOf(day_number);
  return Digits(static_cast<int>(date.year()), 4) +
         Digits(static_cast<unsigned>(date.month()), 2) +
         Digits(static_cast<unsigned>(date.day()), 2);
}


}  // namespace

// Draws from one seeded stream; the arithmetic is spelled out so the same seed gives the
// same club with any standard library.
class DemoClub::Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}
  // 0 .. n - 1.
  long Below(long n) { return static_cast<long>(engine_() % static_cast<std::uint64_t>(n)); }
  // [0, 1).
  double Unit() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
  bool Chance(double p) { return Unit() < p; }
  // The index of the first of |cumulative| (ascending, last = total) above a uniform draw.
  size_t Pick(const std::vector<double>& cumulative) {
    const double x = Unit() * cumulative.back();
    return static_cast<size_t>(std::upper_bound(cumulative.begin(), cumulative.end(), x) -
                               cumulative.begin());
  }

 private:
  std::mt19937_64 engine_;
};

DemoClub::DemoClub(const DemoOptions& options) : options_(options) {
  for (size_t t = 0; t < kPars.size(); ++t) {
    shared::CourseRecord record;
    record.tee_area = std::string(shared::kTeeAreas[t]);
    record.course_name = shared::PadTo(kCourseName, 25);
    record.group_name = shared::PadTo(kGroupName, 25);
    record.hole_par = std::string(kPars[t]);
    shared::UpdateParTotals(&record);
    course_.push_back(record);
  }

  // Members: each member number is a family of one to three (suffixes 1, 2, 3), more when
  // so many members are asked for that the numbers would not last.
  Random random(options_.seed);
  const int count = options_.members;
  int number = 1;
  while (static_cast<int>(members_.size()) < count) {
    const int left = count - static_cast<int>(members_.size());
    const int numbers_left = 9999 - number + 1;
    int family = 1 + random.Chance(0.18) + random.Chance(0.05);
    family = std::clamp(std::max(family, (left + numbers_left - 1) / numbers_left), 1, 9);
    family = std::min(family, left);
    const std::string_view surname = kSurnames[random.Below(std::size(kSurnames))];
    for (int suffix = 1; suffix <= family; ++suffix) {
      shared::MemberRecord member;
      member.member_number = Digits(number, 4);
      member.member_suffix = std::to_string(suffix);
      const std::string name =
          std::string(surname) + ", " + std::string(kFirstNames[random.Below(std::size(kFirstNames))]);
      member.member_name = shared::PadTo(name, 30);
      member.account_number = "AC" + Digits(100000 + number * 10 + suffix, 6);
      const bool active = !random.Chance(0.1);
      member.member_status = active ? "A" : "I";
      member.comment_1 = shared::PadTo(
          "MEMBER SINCE " + std::to_string(1985 + random.Below(38)), 30);
      member.comment_2 = shared::PadTo(kRemarks[random.Below(std::size(kRemarks))], 30);
      members_.push_back(member);
      // Handicaps spread from scratch to 36, most between 10 and 25.
      const int handicap =
          static_cast<int>(std::clamp(std::lround(17 + 9 * (random.Unit() + random.Unit() +
                                                            random.Unit() - 1.5) * 1.4),
                                      0L, 36L));
      golfers_.push_back({handicap, active ? 0.3 + 1.7 * random.Unit() : 0.15});
    }
    ++number;
  }

  // Playing days: the two years up to the working date (never before 01/01/1980), the
  // summer months and the weekends busier than the rest.
  const std::string& date = options_.working_date;
  const year_month_day working{std::chrono::year(std::stoi(date.substr(4, 4))),
                               std::chrono::month(static_cast<unsigned>(std::stoi(date.substr(0, 2)))),
                               std::chrono::day(static_cast<unsigned>(std::stoi(date.substr(2, 2))))};
  last_day_ = DayNumber(working);
  first_day_ = std::max(last_day_ - (kDemoDays - 1),
                        DayNumber(std::chrono::year(1980) / std::chrono::January / 1));
  static constexpr double kMonthWeights[] = {0.2, 0.25, 0.5, 0.9, 1.2, 1.4,
                                             1.5, 1.4,  1.1, 0.8, 0.4, 0.2};
  double total = 0;
  for (int day = first_day_; day <= last_day_; ++day) {
    const unsigned month = static_cast<unsigned>(DateOf(day).month());
    const std::chrono::weekday weekday{sys_days(days(day))};
    const bool weekend = weekday == std::chrono::Saturday || weekday == std::chrono::Sunday;
    total += kMonthWeights[month - 1] * (weekend ? 1.8 : 1.0);
    day_weights_.push_back(total);
  }
}

std::vector<long> DemoClub::RoundsPerMember() const {
  // The rounds shared out by activity, the remainders going to the largest fractions.
  double total = 0;
  for (const Golfer& golfer : golfers_) total += golfer.activity;
  std::vector<long> counts(golfers_.size());
  std::vector<std::pair<double, size_t>> fractions;
  long given = 0;
  for (size_t i = 0; i < golfers_.size(); ++i) {
    const double share = static_cast<double>(options_.rounds) * golfers_[i].activity / total;
    counts[i] = static_cast<long>(share);
    given += counts[i];
    fractions.push_back({counts[i] - share, i});
  }
  std::sort(fractions.begin(), fractions.end());
  for (size_t i = 0; given < options_.rounds; ++i, ++given) ++counts[fractions[i].second];
  return counts;
}

std::string DemoClub::CheckRounds() const {
  // Keeping a member below one round per day, tee area and round type on average leaves the
  // nine round numbers of every such day plenty of room.
  const long limit = static_cast<long>(day_weights_.size()) * 9;
  const std::vector<long> counts = RoundsPerMember();
  const long most = counts.empty() ? 0 : *std::max_element(counts.begin(), counts.end());
  if (most > limit) {
    return std::to_string(options_.rounds) + " rounds are too many for " +
           std::to_string(options_.members) + " members (one member would play " +
           std::to_string(most) + " rounds in " + std::to_string(day_weights_.size()) +
           " days; at most " + std::to_string(limit) + ")";
  }
  return "";
}

bool DemoClub::GenerateRounds(const std::function<bool(std::string_view)>& write) {
  Random random(options_.seed + 1);
  const std::vector<long> counts = RoundsPerMember();
  struct Slot {
    int day;
    int tee;   // 1-3
    int type;  // 1-3
    auto operator<=>(const Slot&) const = default;
  };
  std::vector<Slot> slots;
  std::map<Slot, int> taken;
  for (size_t m = 0; m < members_.size(); ++m) {
    const Golfer& golfer = golfers_[m];
    // Better players tend to the back tees.
    const double back = golfer.handicap < 10 ? 0.6 : golfer.handicap < 20 ? 0.2 : 0.1;
    const double front = golfer.handicap < 10 ? 0.05 : golfer.handicap < 20 ? 0.2 : 0.45;
    slots.clear();
    taken.clear();
    while (static_cast<long>(slots.size()) < counts[m]) {
      Slot slot;
      slot.day = first_day_ + static_cast<int>(random.Pick(day_weights_));
      const double t = random.Unit();
      slot.tee = t < front ? 1 : t < 1 - back ? 2 : 3;
      const double r = random.Unit();
      slot.type = r < 0.7 ? 3 : r < 0.88 ? 1 : 2;
      if (++taken[slot] > 9) continue;  // all nine round numbers of that day are used
      slots.push_back(slot);
    }
    std::sort(slots.begin(), slots.end());
    for (size_t i = 0; i < slots.size(); ++i) {
      const Slot& slot = slots[i];
      shared::RoundRecord round;
      round.member_number = members_[m].member_number;
      round.member_suffix = members_[m].member_suffix;
      round.date_played = StoredDate(slot.day);
      round.tee_area = std::to_string(slot.tee);
      round.round_type = std::to_string(slot.type);
      // The lowest free number: the rounds of one slot come one after the other.
      int number = 1;
      while (i >= static_cast<size_t>(number) && slots[i - static_cast<size_t>(number)] == slot) {
        ++number;
      }
      round.round_number = std::to_string(number);
      // Usually entered the same day, sometimes a few days later, never after the working date.
      const double late = random.Unit();
      const int delay = late < 0.6 ? 0 : late < 0.85 ? 1 : 2 + static_cast<int>(random.Below(5));
      round.accounting_date = StoredDate(std::min(slot.day + delay, last_day_));
      const std::string& pars = course_[static_cast<size_t>(slot.tee - 1)].hole_par;
      const int h = golfer.handicap;
      for (int hole = 1; hole <= 18; ++hole) {
        const bool covered = slot.type == 3 || (slot.type == 1) == (hole <= 9);
        if (!covered) continue;
        const size_t at = static_cast<size_t>(hole - 1);
        const int par = pars[at] - '0';
        // Strokes over par: birdies for the good, doubles and worse for the rest.
        const double birdie = std::max(0.01, 0.16 - 0.005 * h);
        const double even = std::max(0.12, 0.58 - 0.014 * h);
        const double double_bogey = std::min(0.30, 0.02 + 0.009 * h);
        const double triple = std::min(0.15, 0.002 + 0.004 * h);
        const double bogey = 1 - birdie - even - double_bogey - triple;
        double u = random.Unit();
        int over = 3;
        for (const auto& [p, value] : {std::pair{birdie, -1}, {even, 0}, {bogey, 1},
                                       {double_bogey, 2}, {triple, 3}}) {
          if (u < p) {
            over = value;
            break;
          }
          u -= p;
        }
        if (par == 5 && over == -1 && random.Chance(0.03)) over = -2;   // an eagle
        if (par == 3 && over == -1 && random.Chance(0.004)) over = -2;  // a hole in one
        if (over == 3 && random.Chance(0.3)) over = 4;
        // The scores the scorecard accepts: 1-7 on a par 3, 1-8 on a par 4, 2-9 on a par 5.
        const int score = std::clamp(par + over, par == 5 ? 2 : 1, par + 4);
        int putts;
        const double p = random.Unit();
        if (score == 1) {
          putts = 0;
        } else {
          putts = p < 0.03 ? 0 : p < 0.23 ? 1 : p < 0.83 - 0.004 * h ? 2 : p < 0.99 ? 3 : 4;
          putts = std::min(putts, score - 1);
        }
        round.score[at] = static_cast<char>('0' + score);
        round.putts[at] = static_cast<char>('0' + putts);
        round.penalty[at] = random.Chance(0.02 + 0.005 * h) ? '*' : ' ';
        round.fairway[at] = par == 3 ? '-' : random.Chance(0.7 - 0.01 * h) ? '*' : ' ';
        round.green[at] = score - putts <= par - 2 ? '*' : ' ';
      }
      if (!write(round.Format())) return false;
    }
  }
  return true;
}

}  // namespace tools
