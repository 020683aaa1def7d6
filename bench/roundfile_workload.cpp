// Generation of the round-file workload, draw for draw as the peer makes it.
#include "bench/roundfile_workload.h"

#include <cstdio>
#include <random>

namespace roundfile {
namespace {

// Twenty surnames indexed by the member draw modulo 20; with the ten first names they make 200
// name pairs, the size of name_seen below.
constexpr const char* kSurnames[20] = {
    "SMITH",    "JOHNSON", "WILLIAMS", "BROWN",     "JONES",  "MILLER",   "DAVIS",
    "GARCIA",   "RODRIGUEZ", "WILSON", "MARTINEZ",  "ANDERSON", "TAYLOR", "THOMAS",
    "HERNANDEZ", "MOORE",  "MARTIN",   "JACKSON",   "THOMPSON", "WHITE"};
constexpr const char* kFirstNames[10] = {"JAMES", "MARY",    "ROBERT", "PATRICIA", "JOHN",
                                         "JENNIFER", "MICHAEL", "LINDA", "DAVID",  "ELIZABETH"};
// One par digit per hole, hole h at index h - 1; a par of 3 puts '-' in that hole's fairway
// column.
constexpr char kPars[] = "435443454443544354";

// Cuts or blank-pads the text to exactly width characters.
std::string Padded(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

// Zero-pads to at least width digits but never cuts: Digits(7, 4) is "0007", Digits(12345, 4) is
// "12345".
std::string Digits(long long value, int width) {
  char text[32];
  std::snprintf(text, sizeof text, "%0*lld", width, value);
  return text;
}

}  // namespace

// Virtual years of 336 days: day 365 is year 2000 + 1, month 1 + 29 / 28 = 2, day 1 + 365 % 28 =
// 2, so "20010202".
std::string VirtualDate(long day) {
  return Digits(2000 + day / 336, 4) + Digits(1 + (day % 336) / 28, 2) + Digits(1 + day % 28, 2);
}

// Reads eight digit characters without checking them; "20010202" gives 1 * 336 + 1 * 28 + 1 = 365,
// undoing VirtualDate.
long VirtualDay(std::string_view d) {
  auto number = [&](size_t at, size_t length) {
    long value = 0;
    for (size_t i = at; i < at + length; ++i) value = value * 10 + (d[i] - '0');
    return value;
  };
  return (number(0, 4) - 2000) * 336 + (number(4, 2) - 1) * 28 + (number(6, 2) - 1);
}

Workload Generate(long n) {
  Workload w;
  w.n = n;
  // Every figure depends on the order of draws from this fixed-seed stream (members, rounds,
  // shuffle, reads, ranges, rewrites); adding or moving a draw shifts all later data.
  std::minstd_rand g(12345);
  // Rounds per member rounded up, so mid_day halves the span of play days 7k + jitter: n = 5000
  // gives 3 and mid_day 10.
  const long per_member = (n + kMembers - 1) / kMembers;
  const long mid_day = 7 * per_member / 2;
  w.mid_date = VirtualDate(mid_day);

  // 1. Members, one draw each.
  bool name_seen[200] = {};
  for (int m = 0; m < kMembers; ++m) {
    // One draw split into mixed-radix digits: surname, first name, status (0, one in ten, means
    // inactive) and an eight-digit account.
    const std::uint64_t c = g();
    const int si = static_cast<int>(c % 20), fi = static_cast<int>((c / 20) % 10);
    const int st = static_cast<int>((c / 200) % 10);
    const long long acct = static_cast<long long>((c / 2000) % 100000000);
    // The five-character ID is m + 1 in four digits and the digit 1 + m % 9; the fields add up to
    // kMemberLength, 5 + 30 + 8 + 1 + 30 + 30 = 104.
    std::string record = Digits(m + 1, 4) + Digits(1 + m % 9, 1);
    record += Padded(std::string(kSurnames[si]) + ", " + kFirstNames[fi], 30);
    record += Digits(acct, 8);
    record += st == 0 ? "I" : "A";
    record += Padded("BENCHMARK MEMBER", 30) + std::string(30, ' ');
    w.members.push_back(record);
    if (st != 0) ++w.active_members;
    // Counts members whose name pair has already occurred.
    if (name_seen[si * 10 + fi]) ++w.member_st02;
    name_seen[si * 10 + fi] = true;
  }

  // 2. Round records: one draw for the record, one per covered hole.
  w.rounds.reserve(static_cast<size_t>(n) * kRoundLength);
  w.digit_sums.resize(static_cast<size_t>(n));
  std::vector<long> acct_day(static_cast<size_t>(n));
  std::vector<long long> member_sum(kMembers, 0);
  // Record j is round k of member j % kMembers, so member m owns records m, m + 2000, m + 4000 and
  // so on.
  for (long j = 0; j < n; ++j) {
    const long k = j / kMembers;
    const int m = static_cast<int>(j % kMembers);
    // One draw per record gives jitter 0..6, tee 1..3, round type 1..3 and an accounting offset of
    // 0..3 days.
    const std::uint64_t a = g();
    const long jit = static_cast<long>(a % 7);
    const int tee = static_cast<int>(1 + (a / 7) % 3), type = static_cast<int>(1 + (a / 21) % 3);
    const long aoff = static_cast<long>((a / 63) % 4);
    const long d = 7 * k + jit;
    // A 24-character header (ID, play date, tee, type, "1", accounting date) plus five
    // 18-character hole columns makes kRoundLength, 114.
    std::string r = w.members[static_cast<size_t>(m)].substr(0, 5) + VirtualDate(d) +
                    Digits(tee, 1) + Digits(type, 1) + "1" + VirtualDate(d + aoff);
    std::string score(18, '0'), putts(18, '0'), penalty(18, ' '), fairway(18, ' '), green(18, ' ');
    int sum = 0;
    for (int h = 1; h <= 18; ++h) {
      // Type 1 covers the front nine, 2 the back nine and 3 all eighteen; uncovered holes keep
      // score and putts '0' and blank flags, and they take no draw.
      const bool covered = type == 3 || (type == 1 && h <= 9) || (type == 2 && h >= 10);
      if (!covered) continue;
      const std::uint64_t b = g();
      const int par = kPars[h - 1] - '0';
      // The score runs from par - 1 to par + 2 and is always one digit: par 5 gives 4..7.
      const int s = par - 1 + static_cast<int>(b % 4);
      score[h - 1] = static_cast<char>('0' + s);
      putts[h - 1] = static_cast<char>('0' + (b / 4) % 4);
      if ((b / 16) % 10 == 0) penalty[h - 1] = '*';
      fairway[h - 1] = par == 3 ? '-' : (b / 160) % 2 == 0 ? '*' : ' ';
      if ((b / 320) % 3 == 0) green[h - 1] = '*';
      sum += s;
    }
    w.rounds += r + score + putts + penalty + fairway + green;
    w.digit_sums[static_cast<size_t>(j)] = sum;
    // The accounting day is kept apart from the record text so that rewrites can move it.
    acct_day[static_cast<size_t>(j)] = d + aoff;
    member_sum[static_cast<size_t>(m)] += sum;
    w.scan.sum += sum;
    // Counts rounds played on or after mid_day.
    if (d >= mid_day) ++w.datescan.recs;
  }
  w.scan.recs = n;

  // 3. The load order: Fisher-Yates.
  w.load_order.resize(static_cast<size_t>(n));
  for (long i = 0; i < n; ++i) w.load_order[static_cast<size_t>(i)] = static_cast<std::uint32_t>(i);
  // Each i takes one draw that picks r in 0..i, which leaves a permutation of 0..n - 1.
  for (long i = n - 1; i >= 1; --i) {
    const long r = static_cast<long>(g() % static_cast<std::uint64_t>(i + 1));
    std::swap(w.load_order[static_cast<size_t>(i)], w.load_order[static_cast<size_t>(r)]);
  }

  // 4. Reads.
  for (long t = 0; t < n / 2; ++t) {
    // Drawn with replacement, so a record may be read more than once and is counted in the sum
    // each time.
    const auto j = static_cast<std::uint32_t>(g() % static_cast<std::uint64_t>(n));
    w.read_list.push_back(j);
    w.reads.sum += w.digit_sums[j];
  }
  w.reads.recs = n / 2;

  // 5. Member ranges.
  for (int t = 0; t < kRangeMembers; ++t) {
    const auto m = static_cast<std::uint32_t>(g() % kMembers);
    w.range_list.push_back(m);
    // Member m owns the records m, m + 2000, ... below n, ceil((n - m) / 2000) of them: n = 5000
    // and m = 1000 give 2; with m >= n it owns none and member_sum[m] is 0.
    if (m < n) w.range.recs += (n - m + kMembers - 1) / kMembers;
    w.range.sum += member_sum[m];
  }

  // 6. Rewrites, with the accounting days they leave behind.
  for (long t = 0; t < n / 10; ++t) {
    const auto j = static_cast<std::uint32_t>(g() % static_cast<std::uint64_t>(n));
    // Two draws per rewrite, the record and then 1..30 days; a record rewritten twice accumulates
    // both shifts, and each rewrite adds the running accounting day to the sum.
    const int days = static_cast<int>(1 + g() % 30);
    w.rewrite_list.push_back(j);
    w.rewrite_days.push_back(days);
    acct_day[j] += days;
    w.rewrite.sum += acct_day[j];
  }
  w.rewrite.recs = n / 10;

  // 7. Deletes: the records loaded at positions N/2 .. N/2 + N/10 - 1.
  long long all_acct = 0, deleted_sum = 0, deleted_acct = 0;
  // Summed after the rewrites so that the final checksum sees every shift.
  for (long j = 0; j < n; ++j) all_acct += acct_day[static_cast<size_t>(j)];
  for (long t = 0; t < n / 10; ++t) {
    // load_order is a permutation, so these n / 10 records are distinct.
    const std::uint32_t j = w.load_order[static_cast<size_t>(n / 2 + t)];
    deleted_sum += w.digit_sums[j];
    deleted_acct += acct_day[j];
  }
  w.final.recs = n - n / 10;
  w.final.sum = w.scan.sum - deleted_sum;
  w.final.aux = all_acct - deleted_acct;
  return w;
}

}  // namespace roundfile
