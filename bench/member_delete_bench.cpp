// Benchmark of deleting a member's rounds: the cascade delete of member maintenance removes
// the 10,000 rounds of one member from a round file of 1,000,000 rounds on disk and commits,
// as the program does at its next wait for a key. One variant runs the cascade alone, the
// other with the rounds-deleted counter written to an in-memory screen on the system clock.
//
// The round file is built once through the indexed-file layer and kept in a cache folder
// (PARSCRIBE_BENCH_CACHE, default <temp>/parscribe-bench-cache). After each run the deleted
// rounds are written back outside the timing, so every run starts from the same file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "members/cascade_delete.h"
#include "platform/indexed_file.h"
#include "platform/memory_terminal.h"
#include "platform/system.h"
#include "shared/data_files.h"
#include "shared/round_file.h"

namespace {

constexpr int kOtherMembers = 2000;
constexpr int kRoundsPerOtherMember = 495;  // 2,000 x 495 = 990,000
constexpr int kMemberRounds = 10000;        // the deleted member's: 1,000,000 in all
// Member number 1000 suffix 2: between the other members' 10001 and 10011, mid-file.
constexpr char kMemberId[] = "10002";

std::string Digits(long value, int width) {
  std::string text = std::to_string(value);
  return std::string(static_cast<size_t>(width) - text.size(), '0') + text;
}

// A date from a day count: 12 months of 28 days from 1990 on, always a valid date.
std::string DayToDate(long day) {
  return Digits(1990 + day / 336, 4) + Digits(1 + (day % 336) / 28, 2) + Digits(1 + day % 28, 2);
}

// Round |i| of |member_id|: 27 rounds a day (3 tee areas x 9 round numbers, 18 holes).
shared::RoundRecord MakeRound(const std::string& member_id, int i) {
  shared::RoundRecord round;
  round.member_number = member_id.substr(0, 4);
  round.member_suffix = member_id.substr(4, 1);
  round.date_played = DayToDate(i / 27);
  round.tee_area = std::to_string(1 + (i / 9) % 3);
  round.round_type = "3";
  round.round_number = std::to_string(1 + i % 9);
  round.accounting_date = round.date_played;
  round.score = std::string(18, '4');
  round.putts = std::string(18, '2');
  return round;
}

std::vector<shared::RoundRecord> MemberRounds() {
  std::vector<shared::RoundRecord> rounds;
  for (int i = 0; i < kMemberRounds; ++i) rounds.push_back(MakeRound(kMemberId, i));
  return rounds;
}

void Check(platform::FileStatus status, const char* what) {
  if (status.ok()) return;
  std::fprintf(stderr, "member_delete_bench: %s gave %s\n", what, status.str().c_str());
  std::exit(1);
}

std::string CachedRoundFile() {
  const char* cache = std::getenv("PARSCRIBE_BENCH_CACHE");
  const std::filesystem::path dir =
      cache != nullptr ? std::filesystem::path(cache)
                       : std::filesystem::temp_directory_path() / "parscribe-bench-cache";
  std::filesystem::create_directories(dir);
  return (dir / "member_delete_v2_GOLFSTAT.DAT").string();
}

// Builds the 1,000,000-round file unless the cache holds it already (complete: a file is
// only renamed into place once written and closed).
std::string RoundFilePath() {
  const std::string path = CachedRoundFile();
  if (std::filesystem::exists(path)) return path;
  const std::string building = path + ".building";
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    std::filesystem::remove(building + suffix);
  }
  std::fprintf(stderr, "member_delete_bench: building %s (once)\n", path.c_str());
  auto store = platform::NewDiskIndexedFileStore();
  const shared::DataFileLayout& layout = shared::LayoutOf(shared::DataFile::kRounds);
  Check(store->Create(building, layout.record_length, shared::KeySpecOf(layout.file)), "create");
  std::unique_ptr<platform::IndexedFile> file;
  Check(store->Open(building, layout.record_length, shared::KeySpecOf(layout.file), &file),
        "open");
  for (int m = 1; m <= kOtherMembers; ++m) {
    const std::string member_id = Digits(m, 4) + "1";
    for (int i = 0; i < kRoundsPerOtherMember; ++i) {
      Check(file->Write(MakeRound(member_id, i).Format()), "write");
    }
    if (m % 200 == 0) Check(file->Commit(), "commit");
  }
  for (const shared::RoundRecord& round : MemberRounds()) Check(file->Write(round.Format()), "write");
  Check(file->Close(), "close");
  std::filesystem::rename(building, path);
  return path;
}

// The round file opened from the cache, with the member's rounds in place.
shared::RoundFile OpenRounds() {
  auto store = platform::NewDiskIndexedFileStore();
  std::unique_ptr<platform::IndexedFile> file;
  const shared::DataFileLayout& layout = shared::LayoutOf(shared::DataFile::kRounds);
  Check(store->Open(RoundFilePath(), layout.record_length, shared::KeySpecOf(layout.file), &file),
        "open");
  shared::RoundFile rounds(std::move(file));
  shared::RoundRecord first;
  if (!rounds.Read(MakeRound(kMemberId, 0).primary_key(), &first).exact_ok()) {
    // An earlier run was stopped between its delete and the write-back.
    for (const shared::RoundRecord& round : MemberRounds()) Check(rounds.Write(round), "write");
    Check(rounds.Commit(), "commit");
  }
  return rounds;
}

void RestoreMemberRounds(shared::RoundFile& rounds, const std::vector<shared::RoundRecord>& all) {
  for (const shared::RoundRecord& round : all) Check(rounds.Write(round), "write back");
  Check(rounds.Commit(), "commit");
}

void BM_CascadeDelete(benchmark::State& state) {
  shared::RoundFile rounds = OpenRounds();
  const std::vector<shared::RoundRecord> all = MemberRounds();
  for (auto _ : state) {
    const members::CascadeResult result = members::CascadeDeleteRounds(rounds, kMemberId, nullptr);
    Check(result.status, "cascade");
    Check(rounds.Commit(), "commit");
    if (result.rounds_deleted != kMemberRounds) {
      state.SkipWithError("not every round of the member was deleted");
      break;
    }
    state.PauseTiming();
    RestoreMemberRounds(rounds, all);
    state.ResumeTiming();
  }
  state.counters["rounds"] = kMemberRounds;
}

void BM_CascadeDeleteWithCounter(benchmark::State& state) {
  shared::RoundFile rounds = OpenRounds();
  const std::vector<shared::RoundRecord> all = MemberRounds();
  platform::MemoryTerminal terminal;
  auto clock = platform::NewSystemClock();
  int shown = 0;
  for (auto _ : state) {
    members::RoundsDeletedCounter counter(terminal, *clock);
    const members::CascadeResult result = members::CascadeDeleteRounds(
        rounds, kMemberId, [&counter](int count) { counter.Update(count); });
    counter.Finish(result.rounds_deleted);
    Check(result.status, "cascade");
    Check(rounds.Commit(), "commit");
    shown = counter.times_shown();
    state.PauseTiming();
    RestoreMemberRounds(rounds, all);
    state.ResumeTiming();
  }
  state.counters["counter_shown"] = shown;
}

BENCHMARK(BM_CascadeDelete)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CascadeDeleteWithCounter)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
