// Benchmarks of the indexed-file layer on the round file (114-character records, keys
// "1+16:6+8d:1+4,5+1,17+8d:17+8d"): loading in shuffled order in one transaction, random
// reads by key, and scans by primary key and by alternate key 1. Each phase runs against
// the layer ("Layer") and against SQLite driven directly over the same tables ("Raw"), the
// yardstick the layer is measured by. Figures are per file operation (or per record read).
//
// The records come from the round-file workload generator (minimal-standard random stream,
// seed 12345), so the key distribution matches the full workload run.
//
// This program talks to SQLite itself only for the Raw yardstick.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/indexed_file.h"
#include "platform/key_spec.h"

namespace {

using platform::FileStatus;
using platform::IndexedFile;
using platform::IndexedFileStore;
using platform::KeySpec;
using platform::Relation;

// Each round record is 114 characters, and the Raw yardstick splits it into its first 16
// characters, which it uses as the primary key, and the remaining 98.
constexpr int kRecordLength = 114;
constexpr char kRoundSpec[] = "1+16:6+8d:1+4,5+1,17+8d:17+8d";
constexpr int kMembers = 2000;

// BENCH_N sets the record count only when it parses to a positive number; an unset, zero, negative
// or non-numeric value gives 200,000.
int RecordCount() {
  const char* n = getenv("BENCH_N");
  return n != nullptr && atoi(n) > 0 ? atoi(n) : 200000;
}

std::string Digits(long value, int width) {
  std::string text = std::to_string(value);
  return std::string(static_cast<size_t>(width) - text.size(), '0') + text;
}

// Turns a day count into a YYYYMMDD date on a calendar of 12 months of 28 days, so every result is
// a real date. For example, d=365 gives year 2000+1, then 365%336=29, so month 1+29/28=2 and day
// 1+29%28=2, which is "20010202".
std::string VirtualDate(long d) {
  return Digits(2000 + d / 336, 4) + Digits(1 + (d % 336) / 28, 2) + Digits(1 + d % 28, 2);
}

// The round records, the order they are loaded in and the keys read at random.
struct Workload {
  std::vector<std::string> rounds;
  std::vector<int> load_order;
  std::vector<int> read_list;
};

// Every value comes from the single minstd_rand stream in a fixed order: the member draws, then
// one draw per round plus one per covered hole, then the shuffle, then the read list. Changing the
// order or the count of next() calls changes every later record and breaks the test-vector check.
Workload Generate(int n) {
  Workload w;
  std::minstd_rand next(12345);
  for (int m = 0; m < kMembers; ++m) next();  // the member records' draws
  static const char kPars[] = "435443454443544354";
  w.rounds.reserve(static_cast<size_t>(n));
  for (int j = 0; j < n; ++j) {
    // Round j belongs to member j % 2000 in week j / 2000, so each member gets one round per week,
    // on a day that draw a picks within that week.
    const long k = j / kMembers;
    const int m = j % kMembers;
    const long a = static_cast<long>(next());
    const long d = 7 * k + a % 7;
    const int type = static_cast<int>(1 + (a / 21) % 3);
    std::string score, putts, penalty, fairway, green;
    for (int h = 1; h <= 18; ++h) {
      // Type 1 covers holes 1-9, type 2 covers holes 10-18 and type 3 covers all 18. Uncovered
      // holes get '0' for score and putts and blanks for the three flags, and they take no draw.
      const bool covered = type == 3 || (type == 1 && h <= 9) || (type == 2 && h >= 10);
      if (!covered) {
        score += '0';
        putts += '0';
        penalty += ' ';
        fairway += ' ';
        green += ' ';
        continue;
      }
      const long b = static_cast<long>(next());
      const int par = kPars[h - 1] - '0';
      // Score runs from par-1 to par+2 and putts from 0 to 3. A penalty mark appears for about 1
      // draw in 10, a fairway mark for about half of the non-par-3 holes, and a green mark for
      // about 1 in 3.
      score += static_cast<char>('0' + par - 1 + b % 4);
      putts += static_cast<char>('0' + (b / 4) % 4);
      penalty += (b / 16) % 10 == 0 ? '*' : ' ';
      fairway += par == 3 ? '-' : ((b / 160) % 2 == 0 ? '*' : ' ');
      green += (b / 320) % 3 == 0 ? '*' : ' ';
    }
    // The pieces come to 4+1+8+1+1+1+8 = 24 characters, plus five 18-character hole strings, which
    // makes 114. The accounting date falls 0 to 3 days after the date played.
    w.rounds.push_back(Digits(m + 1, 4) + Digits(1 + m % 9, 1) + VirtualDate(d) +
                       Digits(1 + (a / 7) % 3, 1) + Digits(type, 1) + "1" +
                       VirtualDate(d + (a / 63) % 4) + score + putts + penalty + fairway + green);
  }
  w.load_order.resize(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) w.load_order[static_cast<size_t>(i)] = i;
  // A Fisher-Yates shuffle, so each record is written exactly once, in a random order.
  for (int i = n - 1; i >= 1; --i) {
    const int r = static_cast<int>(next() % static_cast<unsigned>(i + 1));
    std::swap(w.load_order[static_cast<size_t>(i)], w.load_order[static_cast<size_t>(r)]);
  }
  // Draws n/2 indices with replacement, so some keys are read more than once and others never.
  // Every index names a loaded record, so each read is expected to succeed.
  for (int t = 0; t < n / 2; ++t) {
    w.read_list.push_back(static_cast<int>(next() % static_cast<unsigned>(n)));
  }
  return w;
}

const Workload& TheWorkload() {
  // Built on first use and shared by every benchmark, so all phases see identical records.
  static const Workload workload = [] {
    Workload w = Generate(RecordCount());
    // The generator's test vector for record 0.
    const std::string round0 =
        "000112000010612120000106000000000552466444000000000123010203"
        "                           * -** -            *    ** ";
    // Record 0 is compared only when at least 200,000 records were generated, so smaller BENCH_N
    // runs skip the check.
    if (w.rounds.size() >= 200000 && w.rounds[0] != round0) {
      fprintf(stderr, "generator does not match the workload's test vector\n");
      abort();
    }
    return w;
  }();
  return workload;
}

// Dereferences the parse result directly, which relies on kRoundSpec parsing successfully.
KeySpec RoundSpec() { return *KeySpec::Parse(kRoundSpec); }

// A directory of its own under TMPDIR for the benchmark's files.
const std::string& BenchDir() {
  // mkdtemp replaces the X's with a unique name and creates the directory. The static makes it one
  // directory per process, and main removes it when the runs end.
  static const std::string dir = [] {
    std::string pattern = std::filesystem::temp_directory_path().string() + "/ifbench-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) abort();
    return pattern;
  }();
  return dir;
}

void Check(FileStatus status, const char* what) {
  if (!status.ok()) {
    fprintf(stderr, "%s: status %s\n", what, status.str().c_str());
    abort();
  }
}

void RemoveFile(const std::string& path) {
  // Removes the SQLite write-ahead log and shared-memory files too, so a following Create starts
  // from nothing.
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
}

// Creates |path| through the layer and writes every record in load order, in one
// transaction: the load phase.
void LoadThroughLayer(IndexedFileStore& store, const std::string& path) {
  const Workload& w = TheWorkload();
  Check(store.Create(path, kRecordLength, RoundSpec()), "create");
  std::unique_ptr<IndexedFile> file;
  Check(store.Open(path, kRecordLength, RoundSpec(), &file), "open");
  // Writing in shuffled order spreads the inserts over the whole key range instead of appending in
  // key order.
  for (int j : w.load_order) Check(file->Write(w.rounds[static_cast<size_t>(j)]), "write");
  Check(file->Close(), "close");
}

// The file every read benchmark uses, loaded once.
const std::string& LoadedFile() {
  // Loaded on the first call. Every read and scan benchmark calls this before its timing loop, so
  // the load is never part of their timings.
  static const std::string path = [] {
    std::string p = BenchDir() + "/GOLFSTAT.DAT";
    auto store = platform::NewDiskIndexedFileStore();
    LoadThroughLayer(*store, p);
    return p;
  }();
  return path;
}

// A connection for the Raw yardstick with the layer's settings.
sqlite3* RawOpen(const std::string& path) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
      SQLITE_OK) {
    abort();
  }
  sqlite3_exec(db,
               "PRAGMA cache_size=-10240; PRAGMA cache_spill=ON; PRAGMA secure_delete=OFF;"
               "PRAGMA synchronous=FULL;"
               "PRAGMA journal_mode=WAL;",
               nullptr, nullptr, nullptr);
  return db;
}

sqlite3_stmt* RawPrepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) abort();
  return stmt;
}

void RawAppend(sqlite3_stmt* stmt, int column, std::string* out) {
  // The blob pointer is fetched before the byte count, the order SQLite requires for column reads.
  out->append(static_cast<const char*>(sqlite3_column_blob(stmt, column)),
              static_cast<size_t>(sqlite3_column_bytes(stmt, column)));
}

void SetPerOperation(benchmark::State& state, double operations) {
  // kIsIterationInvariantRate multiplies by the iterations and divides by the time, and kInvert
  // turns the result into seconds per operation. For example, 200,000 writes in each of 2
  // iterations over 4 s gives 400,000/4 = 100,000 per second, inverted to 10 µs.
  state.counters["per_op"] = benchmark::Counter(
      operations, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Load_Layer(benchmark::State& state) {
  const Workload& w = TheWorkload();
  auto store = platform::NewDiskIndexedFileStore();
  const std::string path = BenchDir() + "/LOAD.DAT";
  for (auto _ : state) {
    state.PauseTiming();
    // Deleting the previous file is kept out of the timing. The timed part includes Create, every
    // write and the closing commit.
    RemoveFile(path);
    state.ResumeTiming();
    LoadThroughLayer(*store, path);
  }
  RemoveFile(path);
  SetPerOperation(state, static_cast<double>(w.rounds.size()));
}

void BM_Load_Raw(benchmark::State& state) {
  const Workload& w = TheWorkload();
  auto store = platform::NewDiskIndexedFileStore();
  const std::string path = BenchDir() + "/LOADRAW.DAT";
  const KeySpec spec = RoundSpec();
  for (auto _ : state) {
    state.PauseTiming();
    RemoveFile(path);
    state.ResumeTiming();
    // The layer creates the schema, so Raw writes into the same tables as the layer. The
    // 16-character key and the 98-character remainder are bound separately.
    Check(store->Create(path, kRecordLength, spec), "create");  // the same tables
    sqlite3* db = RawOpen(path);
    sqlite3_stmt* insert = RawPrepare(db, "INSERT INTO records(pk, rest) VALUES(?1, ?2)");
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (int j : w.load_order) {
      const std::string& record = w.rounds[static_cast<size_t>(j)];
      // SQLITE_STATIC is sufficient because the bound bytes live in the static workload for the
      // whole run.
      sqlite3_bind_blob(insert, 1, record.data(), 16, SQLITE_STATIC);
      sqlite3_bind_blob(insert, 2, record.data() + 16, kRecordLength - 16, SQLITE_STATIC);
      if (sqlite3_step(insert) != SQLITE_DONE) abort();
      sqlite3_reset(insert);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(insert);
    sqlite3_close(db);
  }
  RemoveFile(path);
  SetPerOperation(state, static_cast<double>(w.rounds.size()));
}

void BM_RandomRead_Layer(benchmark::State& state) {
  const Workload& w = TheWorkload();
  const std::string& path = LoadedFile();
  auto store = platform::NewDiskIndexedFileStore();
  std::unique_ptr<IndexedFile> file;
  Check(store->Open(path, kRecordLength, RoundSpec(), &file), "open");
  std::string record;
  for (auto _ : state) {
    for (int j : w.read_list) {
      Check(file->Read(std::string_view(w.rounds[static_cast<size_t>(j)]).substr(0, 16), &record),
            "read");
    }
  }
  SetPerOperation(state, static_cast<double>(w.read_list.size()));
}

void BM_RandomRead_Raw(benchmark::State& state) {
  const Workload& w = TheWorkload();
  sqlite3* db = RawOpen(LoadedFile());
  sqlite3_stmt* read = RawPrepare(db, "SELECT rest FROM records WHERE pk = ?1");
  std::string record;
  // One read transaction, as the layer holds between commits.
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  for (auto _ : state) {
    for (int j : w.read_list) {
      const std::string& key = w.rounds[static_cast<size_t>(j)];
      sqlite3_bind_blob(read, 1, key.data(), 16, SQLITE_STATIC);
      if (sqlite3_step(read) != SQLITE_ROW) abort();
      // Rebuilds the full 114-character record from the key and the stored remainder, matching
      // what the layer's Read returns.
      record.assign(key.data(), 16);
      RawAppend(read, 0, &record);
      sqlite3_reset(read);
    }
  }
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_finalize(read);
  sqlite3_close(db);
  SetPerOperation(state, static_cast<double>(w.read_list.size()));
}

// Start on |key_index| not less than all-zero bytes, then read next to the end.
void ScanLayer(benchmark::State& state, int key_index) {
  const std::string& path = LoadedFile();
  auto store = platform::NewDiskIndexedFileStore();
  std::unique_ptr<IndexedFile> file;
  Check(store->Open(path, kRecordLength, RoundSpec(), &file), "open");
  // The start key is all-zero bytes of the index's own length, so the start lands on the first
  // record in that index's order.
  const size_t key_length = static_cast<size_t>(RoundSpec().keys[static_cast<size_t>(key_index)].length());
  std::string record;
  long records = 0;
  for (auto _ : state) {
    Check(file->Start(key_index, Relation::kNotLess, std::string(key_length, '\0')), "start");
    FileStatus status;
    while ((status = file->ReadNext(&record)).ok()) ++records;
    if (!status.at_end()) Check(status, "read next");
  }
  // records counts across all iterations, so dividing by the iteration count gives records per
  // scan before the per-operation rate is applied.
  SetPerOperation(state, static_cast<double>(records) / static_cast<double>(state.iterations()));
}

void ScanRaw(benchmark::State& state, const char* sql) {
  sqlite3* db = RawOpen(LoadedFile());
  sqlite3_stmt* scan = RawPrepare(db, sql);
  std::string record;
  long records = 0;
  for (auto _ : state) {
    int rc;
    while ((rc = sqlite3_step(scan)) == SQLITE_ROW) {
      record.clear();
      RawAppend(scan, 0, &record);
      // Concatenates key and remainder in column order to rebuild each 114-character record.
      RawAppend(scan, 1, &record);
      ++records;
    }
    if (rc != SQLITE_DONE) abort();
    // Resetting the statement lets the next iteration scan again from the first row.
    sqlite3_reset(scan);
  }
  sqlite3_finalize(scan);
  sqlite3_close(db);
  SetPerOperation(state, static_cast<double>(records) / static_cast<double>(state.iterations()));
}

void BM_ScanPrimary_Layer(benchmark::State& state) { ScanLayer(state, 0); }
void BM_ScanPrimary_Raw(benchmark::State& state) {
  ScanRaw(state, "SELECT pk, rest FROM records ORDER BY pk");
}
void BM_ScanAlternate1_Layer(benchmark::State& state) { ScanLayer(state, 1); }
void BM_ScanAlternate1_Raw(benchmark::State& state) {
  // pk breaks ties between equal k1 values, giving a complete order to compare with the layer's
  // alternate-key scan.
  ScanRaw(state, "SELECT pk, rest FROM records ORDER BY k1, pk");
}

BENCHMARK(BM_Load_Layer)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Load_Raw)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RandomRead_Layer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RandomRead_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanPrimary_Layer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanPrimary_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanAlternate1_Layer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanAlternate1_Raw)->Unit(benchmark::kMillisecond);

}  // namespace

// A hand-written main so the temporary directory can be removed after all benchmarks. If no
// benchmark created it, BenchDir makes it here only to remove it, and removal errors are ignored.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(BenchDir(), ignored);
  return 0;
}
