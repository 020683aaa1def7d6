// roundfile: the round-file workload of the comparison with the GnuCOBOL peer, run over the
// platform's indexed-file store (the layer every program uses, with its shipped settings).
// Prints one line per phase, the checksum and the verdict, in the peer's format.
//
//   roundfile [N] [run|genonly|dump]    N round records (default $BENCH_N, else 200000)
//
// run: creates MEMBER.DAT and GOLFSTAT.DAT in the current (empty) directory and times the
// phases; genonly: makes the data and prints the expected figures, touching no file (the
// memory baseline); dump: prints the members and the round records in load order.
// ROUNDFILE_PROFILE=<phase> limits what callgrind counts (valgrind --tool=callgrind
// --collect-atstart=no) to that phase; ROUNDFILE_RSS=1 adds the peak memory after each phase.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include "bench/roundfile_workload.h"
#include "platform/indexed_file.h"
#include "shared/data_files.h"

namespace roundfile {
namespace {

using platform::FileStatus;
using platform::IndexedFile;
using platform::Relation;

// One phase: its figures, its clock and its check.
struct Phase {
  // The phase's name, as printed after "phase=" and as matched against ROUNDFILE_PROFILE.
  std::string name;
  // Every call on a file counts as one op, including the START and the final read that answers
  // at-end, so a clean scan of 3 records shows ops=5 and recs=3.
  long long ops = 0;
  long recs = 0;
  // A phase-specific checksum (active members, digit sums or new day numbers); aux is the rscan
  // phase's second sum of day numbers.
  long long sum = 0;
  long long aux = 0;
  // Records out of key order, missing or differing from the generated data; every check in Run
  // expects zero where it tests it.
  long bad = 0;
  // Answers that passed ok() but reported a duplicate alternate key ("02"); printed but never
  // checked.
  long st02 = 0;
  // Begin and the total phase both overwrite this, so the default only matters if a Phase is built
  // without Begin.
  std::chrono::steady_clock::time_point began = std::chrono::steady_clock::now();
};

class Runner {
 public:
  // Holds the workload by reference, so the Workload must outlive the Runner, as it does in main.
  explicit Runner(const Workload& w) : w_(w) {}
  int Run();

 private:
  // Each Begin must be matched by End on the same phase, because both toggle callgrind collection
  // for the profiled phase and an unmatched toggle would leave collection on or off.
  Phase Begin(const char* name) {
    Phase phase;
    phase.name = name;
    // The clock is read after the toggle so starting collection is not timed.
    if (Profiled(name)) CALLGRIND_TOGGLE_COLLECT;
    phase.began = std::chrono::steady_clock::now();
    return phase;
  }
  static bool Profiled(const std::string& name) {
    const char* profiled = std::getenv("ROUNDFILE_PROFILE");
    return profiled != nullptr && name == profiled;
  }
  // Prints the phase line; |ok| is whether it met its expected figures.
  void End(const Phase& phase, bool ok) {
    // Elapsed time is taken before collection is toggled off, so the toggle is not timed.
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::steady_clock::now() - phase.began)
                        .count();
    if (Profiled(phase.name)) CALLGRIND_TOGGLE_COLLECT;
    // The total phase reports the sum of all other phases, so it must not add to itself.
    if (phase.name != "total") total_ops_ += phase.ops;
    // usop is microseconds per op: 2,000,000 ns over 1,000 ops prints usop=2.000; a phase with no
    // ops prints 0.
    std::printf("phase=%s ops=%lld secs=%.6f usop=%.3f recs=%ld sum=%lld aux=%lld bad=%ld st02=%ld\n",
                phase.name.c_str(), phase.ops, static_cast<double>(ns) / 1e9,
                phase.ops > 0 ? static_cast<double>(ns) / 1000.0 / static_cast<double>(phase.ops) : 0.0,
                phase.recs, phase.sum, phase.aux, phase.bad, phase.st02);
    // Only presence is tested, so ROUNDFILE_RSS=0 also prints the memory lines.
    if (std::getenv("ROUNDFILE_RSS") != nullptr) PrintPeakMemory(phase.name);
    if (!ok) {
      ++failures_;
      std::printf("verify-fail phase=%s\n", phase.name.c_str());
    }
    std::fflush(stdout);
  }
  // With ROUNDFILE_RSS set: the peak resident memory so far, after each phase.
  static void PrintPeakMemory(const std::string& phase) {
    // Each matching line from /proc/self/status keeps its own newline, so the printf adds none.
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) return;
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr) {
      const std::string_view text(line);
      if (text.starts_with("VmHWM:") || text.starts_with("Rss")) {
        std::printf("# after %s %s", phase.c_str(), line);
      }
    }
    std::fclose(status);
  }
  // Any status a phase does not expect stops the program, as in the peer.
  [[noreturn]] void Fatal(const char* file, const Phase& phase, FileStatus status) {
    std::fflush(stdout);
    std::fprintf(stderr, "roundfile: %s %s status %s\n", file, phase.name.c_str(),
                 status.str().c_str());
    std::exit(9);
  }
  // Sums bytes 24 to 41 as digits, so eighteen '4's give 72; the record must be at least 42 bytes
  // and those bytes digits.
  static long long DigitSum(const std::string& record) {
    long long sum = 0;
    for (size_t i = 24; i < 42; ++i) sum += record[i] - '0';
    return sum;
  }
  // OPEN OUTPUT: a new empty file, opened.
  FileStatus Create(shared::DataFile file, std::unique_ptr<IndexedFile>* opened) {
    const shared::DataFileLayout& layout = shared::LayoutOf(file);
    FileStatus status = store_->Create(std::string(layout.name), layout.record_length,
                                       shared::KeySpecOf(file));
    if (!status.ok()) return status;
    return shared::OpenDataFile(*store_, file, opened);
  }
  // START on |key| with |relation| and |value|, then READ NEXT (or PREVIOUS) to the end;
  // |each| sees every record. Counts the ops and "02" answers.
  template <typename Each>
  void ScanToEnd(IndexedFile& file, const char* file_name, Phase& phase, int key,
                 Relation relation, std::string_view value, bool backward, Each each) {
    // A START that is not exact_ok is fatal here, so a scan whose starting point finds nothing
    // stops the program; the range phase handles that case itself.
    FileStatus status = file.Start(key, relation, value);
    ++phase.ops;
    if (!status.exact_ok()) Fatal(file_name, phase, status);
    for (;;) {
      status = backward ? file.ReadPrevious(&record_) : file.ReadNext(&record_);
      ++phase.ops;
      if (status.at_end()) break;
      if (!status.ok()) Fatal(file_name, phase, status);
      // Tested after ok(), so an "02" answer counts as a successful read.
      if (status.duplicate_alternate()) ++phase.st02;
      ++phase.recs;
      each(record_);
    }
  }

  const Workload& w_;
  std::unique_ptr<platform::IndexedFileStore> store_ = platform::NewDiskIndexedFileStore();
  std::unique_ptr<IndexedFile> members_;
  std::unique_ptr<IndexedFile> rounds_;
  // One reused record buffer shared by every read in every phase.
  std::string record_;
  long long total_ops_ = 0;
  // Counts phases whose figures missed; any failure makes Run return 1.
  int failures_ = 0;
};

int Runner::Run() {
  const auto started = std::chrono::steady_clock::now();
  const long n = w_.n;
  FileStatus status;

  {  // mload
    Phase p = Begin("mload");
    status = Create(shared::DataFile::kMembers, &members_);
    if (!status.ok()) Fatal("MEMBER.DAT", p, status);
    for (const std::string& member : w_.members) {
      status = members_->Write(member);
      ++p.ops;
      if (!status.ok()) Fatal("MEMBER.DAT", p, status);
      ++p.recs;
      if (status.duplicate_alternate()) ++p.st02;
    }
    status = members_->Close();
    if (!status.exact_ok()) Fatal("MEMBER.DAT", p, status);
    // Only the record count is checked; st02 is reported for comparison.
    End(p, p.recs == kMembers);
  }
  {  // mscan: the member file stays open to the end
    Phase p = Begin("mscan");
    // Reopens the member file after mload closed it; it then stays open until the close phase.
    status = shared::OpenDataFile(*store_, shared::DataFile::kMembers, &members_);
    if (!status.exact_ok()) Fatal("MEMBER.DAT", p, status);
    // Starting from the lowest byte values means the first record can never count as out of order.
    std::string previous(30, '\0');
    ScanToEnd(*members_, "MEMBER.DAT", p, 1, Relation::kNotLess, std::string(30, '\0'), false,
              [&](const std::string& r) {
                // Byte 43 equal to 'A' counts the member in sum, which must equal the workload's
                // active member count.
                if (r[43] == 'A') ++p.sum;
                if (r.compare(5, 30, previous) < 0) ++p.bad;
                previous.assign(r, 5, 30);
              });
    End(p, p.recs == kMembers && p.sum == w_.active_members && p.bad == 0);
  }
  {  // load
    Phase p = Begin("load");
    status = Create(shared::DataFile::kRounds, &rounds_);
    if (!status.ok()) Fatal("GOLFSTAT.DAT", p, status);
    // Writes in the workload's load order, not key order, so the store sees keys arriving
    // unsorted.
    for (std::uint32_t j : w_.load_order) {
      status = rounds_->Write(w_.Round(j));
      ++p.ops;
      if (!status.ok()) Fatal("GOLFSTAT.DAT", p, status);
      ++p.recs;
      if (status.duplicate_alternate()) ++p.st02;
    }
    status = rounds_->Close();
    if (!status.exact_ok()) Fatal("GOLFSTAT.DAT", p, status);
    End(p, p.recs == n);
  }
  {  // open: the round file stays open to the end
    Phase p = Begin("open");
    status = shared::OpenDataFile(*store_, shared::DataFile::kRounds, &rounds_);
    ++p.ops;
    if (!status.exact_ok()) Fatal("GOLFSTAT.DAT", p, status);
    End(p, true);
  }
  {  // reads
    Phase p = Begin("reads");
    for (std::uint32_t j : w_.read_list) {
      const std::string_view round = w_.Round(j);
      // Looks up by the first 16 bytes and then compares the whole record with the generated one;
      // a missing key counts as bad rather than stopping the run.
      status = rounds_->Read(round.substr(0, 16), &record_);
      ++p.ops;
      if (status.ok()) {
        ++p.recs;
        p.sum += DigitSum(record_);
        if (record_ != round) ++p.bad;
      } else if (status.not_found()) {
        ++p.bad;
      } else {
        Fatal("GOLFSTAT.DAT", p, status);
      }
    }
    End(p, p.recs == w_.reads.recs && p.sum == w_.reads.sum && p.bad == 0);
  }
  {  // scan
    Phase p = Begin("scan");
    std::string previous(16, '\0');
    ScanToEnd(*rounds_, "GOLFSTAT.DAT", p, 0, Relation::kGreater, std::string(16, '\0'), false,
              [&](const std::string& r) {
                p.sum += DigitSum(r);
                // Primary keys are unique, so keys must strictly increase; an equal key counts as
                // bad.
                if (r.compare(0, 16, previous) <= 0) ++p.bad;
                previous.assign(r, 0, 16);
              });
    End(p, p.recs == w_.scan.recs && p.sum == w_.scan.sum && p.bad == 0);
  }
  {  // datescan
    Phase p = Begin("datescan");
    // The date check starts at mid_date, so any record dated below it counts as bad.
    std::string previous = w_.mid_date;
    ScanToEnd(*rounds_, "GOLFSTAT.DAT", p, 1, Relation::kNotLess, w_.mid_date, false,
              [&](const std::string& r) {
                if (r.compare(5, 8, previous) < 0) ++p.bad;
                previous.assign(r, 5, 8);
              });
    End(p, p.recs == w_.datescan.recs && p.bad == 0);
  }
  {  // range
    Phase p = Begin("range");
    for (std::uint32_t m : w_.range_list) {
      const std::string_view id = w_.MemberId(m);
      // The member's 5-byte ID followed by eleven '0's forms a 16-byte starting value; not_found
      // just means no round lies beyond it.
      status = rounds_->Start(0, Relation::kGreater, std::string(id) + "00000000000");
      ++p.ops;
      if (status.not_found()) continue;
      if (!status.exact_ok()) Fatal("GOLFSTAT.DAT", p, status);
      for (;;) {
        status = rounds_->ReadNext(&record_);
        ++p.ops;
        if (status.at_end()) break;
        if (!status.ok()) Fatal("GOLFSTAT.DAT", p, status);
        // The read that reaches another member's round stops the loop; it counts as an op but not
        // as a record.
        if (std::string_view(record_).substr(0, 5) != id) break;
        ++p.recs;
        p.sum += DigitSum(record_);
      }
    }
    End(p, p.recs == w_.range.recs && p.sum == w_.range.sum);
  }
  {  // rewrite: the accounting date moves (alternate keys 2 and 3)
    Phase p = Begin("rewrite");
    // rewrite_list and rewrite_days are parallel: entry t names the round and its day shift.
    for (size_t t = 0; t < w_.rewrite_list.size(); ++t) {
      status = rounds_->Read(w_.Round(w_.rewrite_list[t]).substr(0, 16), &record_);
      ++p.ops;
      if (status.not_found()) {
        ++p.bad;
        continue;
      }
      if (!status.ok()) Fatal("GOLFSTAT.DAT", p, status);
      // Bytes 16 to 23 hold the date that moves: an old date of day 1000 with a shift of 3 is
      // written back as VirtualDate(1003) and adds 1003 to sum.
      const long day = VirtualDay(std::string_view(record_).substr(16, 8)) + w_.rewrite_days[t];
      record_.replace(16, 8, VirtualDate(day));
      p.sum += day;
      status = rounds_->Rewrite(record_);
      ++p.ops;
      if (!status.ok()) Fatal("GOLFSTAT.DAT", p, status);
      ++p.recs;
      if (status.duplicate_alternate()) ++p.st02;
    }
    End(p, p.recs == w_.rewrite.recs && p.sum == w_.rewrite.sum && p.bad == 0);
  }
  {  // delete
    Phase p = Begin("delete");
    // Deletes n/10 rounds from the middle of the load order: for n = 200,000, load_order[100000]
    // through load_order[119999], 20,000 deletes; n/2 + n/10 never passes n.
    for (long t = 0; t < n / 10; ++t) {
      status = rounds_->Delete(w_.Round(w_.load_order[static_cast<size_t>(n / 2 + t)]).substr(0, 16));
      ++p.ops;
      if (status.exact_ok()) {
        ++p.recs;
      } else if (status.not_found()) {
        ++p.bad;
      } else {
        Fatal("GOLFSTAT.DAT", p, status);
      }
    }
    End(p, p.recs == n / 10 && p.bad == 0);
  }
  {  // rscan
    Phase p = Begin("rscan");
    // Starting from sixteen 0xFF bytes lets the first record pass the strictly-decreasing check.
    std::string previous(16, '\xff');
    ScanToEnd(*rounds_, "GOLFSTAT.DAT", p, 0, Relation::kLess, std::string(16, '\xff'), true,
              [&](const std::string& r) {
                p.sum += DigitSum(r);
                // aux sums the day numbers after the rewrite phase moved them, so it checks that
                // the rewrites persisted.
                p.aux += VirtualDay(std::string_view(r).substr(16, 8));
                if (r.compare(0, 16, previous) >= 0) ++p.bad;
                previous.assign(r, 0, 16);
              });
    End(p, p.recs == w_.final.recs && p.sum == w_.final.sum && p.aux == w_.final.aux &&
               p.bad == 0);
  }
  {  // ak2scan
    Phase p = Begin("ak2scan");
    std::string previous(13, '\0');
    ScanToEnd(*rounds_, "GOLFSTAT.DAT", p, 2, Relation::kNotLess, std::string(13, '\0'), false,
              [&](const std::string& r) {
                // Builds the 13 bytes (bytes 0 to 4 and 16 to 23) checked for non-decreasing
                // order; duplicates are allowed on this key.
                const std::string key = r.substr(0, 5) + r.substr(16, 8);
                if (key < previous) ++p.bad;
                previous = key;
              });
    End(p, p.recs == w_.final.recs && p.bad == 0);
  }
  {  // ak3scan
    Phase p = Begin("ak3scan");
    std::string previous(8, '\0');
    ScanToEnd(*rounds_, "GOLFSTAT.DAT", p, 3, Relation::kNotLess, std::string(8, '\0'), false,
              [&](const std::string& r) {
                if (r.compare(16, 8, previous) < 0) ++p.bad;
                previous.assign(r, 16, 8);
              });
    End(p, p.recs == w_.final.recs && p.bad == 0);
  }
  {  // close
    // Both files have stayed open since their open and mscan phases; each close counts as one op.
    Phase p = Begin("close");
    status = rounds_->Close();
    ++p.ops;
    if (!status.exact_ok()) Fatal("GOLFSTAT.DAT", p, status);
    status = members_->Close();
    ++p.ops;
    if (!status.exact_ok()) Fatal("MEMBER.DAT", p, status);
    End(p, true);
  }
  Phase total = Begin("total");
  // The total's clock runs from the start of Run, so its time covers every phase.
  total.began = started;
  total.ops = total_ops_;
  End(total, true);
  // These are the workload's expected final figures, not measured ones, printed in the same form
  // as genonly.
  std::printf("checksum recs=%ld sum=%lld acct=%lld\n", w_.final.recs, w_.final.sum,
              w_.final.aux);
  std::printf(failures_ == 0 ? "verify=ok\n" : "verify=FAIL\n");
  return failures_ == 0 ? 0 : 1;
}

void ShowExpected(const Workload& w) {
  std::printf("expect mid-date=%s\n", w.mid_date.c_str());
  std::printf("expect phase=mload recs=%d st02=%ld\n", kMembers, w.member_st02);
  std::printf("expect phase=mscan recs=%d sum=%ld\n", kMembers, w.active_members);
  std::printf("expect phase=load recs=%ld\n", w.n);
  std::printf("expect phase=reads recs=%ld sum=%lld\n", w.reads.recs, w.reads.sum);
  std::printf("expect phase=scan recs=%ld sum=%lld\n", w.scan.recs, w.scan.sum);
  std::printf("expect phase=datescan recs=%ld\n", w.datescan.recs);
  std::printf("expect phase=range recs=%ld sum=%lld\n", w.range.recs, w.range.sum);
  std::printf("expect phase=rewrite recs=%ld sum=%lld\n", w.rewrite.recs, w.rewrite.sum);
  std::printf("expect phase=delete recs=%ld\n", w.n / 10);
  std::printf("expect phase=rscan recs=%ld sum=%lld aux=%lld\n", w.final.recs, w.final.sum,
              w.final.aux);
  std::printf("expect phase=ak2scan recs=%ld\n", w.final.recs);
  std::printf("expect phase=ak3scan recs=%ld\n", w.final.recs);
  std::printf("checksum recs=%ld sum=%lld acct=%lld\n", w.final.recs, w.final.sum, w.final.aux);
}

}  // namespace
}  // namespace roundfile

int main(int argc, char** argv) {
  // N comes from the first argument, then BENCH_N, then 200000; an empty first argument also falls
  // through to BENCH_N.
  std::string n_text = argc > 1 ? argv[1] : "";
  if (n_text.empty() && std::getenv("BENCH_N") != nullptr) n_text = std::getenv("BENCH_N");
  if (n_text.empty()) n_text = "200000";
  const std::string mode = argc > 2 ? argv[2] : "run";
  // Digits only and at most 7 characters, so stol can neither throw nor overflow; "1e5" and
  // "12345678" are both rejected here.
  if (n_text.find_first_not_of("0123456789") != std::string::npos || n_text.size() > 7) {
    std::fprintf(stderr, "roundfile: N is not a number: %s\n", n_text.c_str());
    return 2;
  }
  const long n = std::stol(n_text);
  // Argument errors exit with 2.
  if (n < 10 || n > 2000000) {
    std::fprintf(stderr, "roundfile: N must lie in 10 .. 2000000\n");
    return 2;
  }
  if (mode != "run" && mode != "genonly" && mode != "dump") {
    std::fprintf(stderr, "roundfile: mode must be run, genonly or dump\n");
    return 2;
  }
  // The data is generated before the mode is chosen, so genonly holds the same data in memory that
  // run does.
  const roundfile::Workload workload = roundfile::Generate(n);
  if (mode == "dump") {
    for (const std::string& member : workload.members) std::printf("%s\n", member.c_str());
    for (std::uint32_t j : workload.load_order) {
      // Round yields a string_view, so exactly kRoundLength bytes are written rather than relying
      // on a terminator.
      std::fwrite(workload.Round(j).data(), 1, roundfile::kRoundLength, stdout);
      std::fputc('\n', stdout);
    }
    return 0;
  }
  std::printf("bench=roundfile n=%ld members=%d mode=%s\n", n, roundfile::kMembers, mode.c_str());
  if (mode == "genonly") {
    roundfile::ShowExpected(workload);
    return 0;
  }
  return roundfile::Runner(workload).Run();
}
