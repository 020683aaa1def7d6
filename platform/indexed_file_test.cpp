// The indexed-file contract, run against the disk store and the in-memory store: statuses of
// every operation, starts with each relation on full and partial keys, reading both ways in
// primary and alternate key order, reading on after changes, and durability of commits.
#include "platform/indexed_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/test_temp_dir.h"

namespace platform {
namespace {

// A small layout with every kind of key: primary 1-3; alternate 1 at 4-5 with duplicates;
// alternate 2 split from position 6 and position 1, with duplicates; alternate 3 at 8-10,
// unique. Position 7 belongs to no key.
constexpr int kLength = 10;
// Keys are separated by ':' and the first is the primary key; each key lists "start+length" parts
// joined by ',', and a trailing 'd' allows duplicates. So "6+1,1+1d" is a two-byte key made of
// byte 6 followed by byte 1.
constexpr char kSpec[] = "1+3:4+2d:6+1,1+1d:8+3";

// Builds a 10-byte record only when pk and unique have 3 bytes and alt1 has 2. The parts are
// appended in position order: 1-3, 4-5, 6, 7, 8-10. The tests that need a wrong length pass their
// own strings instead.
std::string Rec(std::string_view pk, std::string_view alt1, char split, std::string_view unique,
                char free = '.') {
  return std::string(pk) + std::string(alt1) + split + free + std::string(unique);
}

// The sample file. Orders by key:
//   primary      A10 A20 B10 B20 C10
//   alternate 1  x1: A10 B10 C10, x2: A20, x3: B20
//   alternate 2  kB: B10, kC: C10, mA: A10 A20, mB: B20
//   alternate 3  001 A10, 002 A20, 003 B10, 004 B20, 005 C10
const std::vector<std::string> kSample = {
    Rec("B20", "x3", 'm', "004"), Rec("A10", "x1", 'm', "001"), Rec("C10", "x1", 'k', "005"),
    Rec("A20", "x2", 'm', "002"), Rec("B10", "x1", 'k', "003"),
};
// Indexed by key number; each list gives the primary keys in that key's order. The alternate 2
// values are byte 6 then byte 1, so B10 gives "kB", A10 and A20 both give "mA", and equal values
// keep primary-key order.
const std::vector<std::vector<std::string>> kOrders = {
    {"A10", "A20", "B10", "B20", "C10"},
    {"A10", "B10", "C10", "A20", "B20"},
    {"B10", "C10", "A10", "A20", "B20"},
    {"A10", "A20", "B10", "B20", "C10"},
};

// Parses kSpec again on each call. Every part of that text parses and the primary key has no 'd',
// so the optional is always filled.
KeySpec Spec() { return *KeySpec::Parse(kSpec); }

// "A10 00" for a record read with its status, the bare status otherwise.
std::string Shown(const std::string& record, FileStatus status) {
  // Only the primary key is shown, so whole read sequences compare as short strings. The
  // expectations below treat "02" as ok, giving "A10 02". A failed read leaves just "46" or "10".
  return status.ok() ? record.substr(0, 3) + " " + status.str() : status.str();
}
// Combines one ReadNext into a single comparable string; Previous does the same with ReadPrevious.
std::string Next(IndexedFile& file) {
  std::string record;
  FileStatus status = file.ReadNext(&record);
  return Shown(record, status);
}
std::string Previous(IndexedFile& file) {
  std::string record;
  FileStatus status = file.ReadPrevious(&record);
  return Shown(record, status);
}

// Runs every TEST_P twice: with true on the disk store, with false on the in-memory store.
class IndexedFileContractTest : public testing::TestWithParam<bool> {
 protected:
  // name_ is initialised from dir_, which works only because dir_ is declared before name_. The
  // memory store needs no real path, so it gets the bare name.
  IndexedFileContractTest()
      : store_(on_disk() ? NewDiskIndexedFileStore() : NewMemoryIndexedFileStore()),
        name_(on_disk() ? dir_.File("TEST.DAT") : "TEST.DAT") {}

  bool on_disk() const { return GetParam(); }

  // A failed open is reported but not fatal, so the caller may get a null file.
  std::unique_ptr<IndexedFile> Open() {
    std::unique_ptr<IndexedFile> file;
    FileStatus status = store_->Open(name_, kLength, Spec(), &file);
    EXPECT_EQ(status.str(), "00");
    return file;
  }
  // Records are written in the order given; kSample is deliberately unsorted, so every ordering
  // seen later comes from the indexes. A failing write names its record.
  std::unique_ptr<IndexedFile> CreateAndOpen(const std::vector<std::string>& records = {}) {
    EXPECT_EQ(store_->Create(name_, kLength, Spec()).str(), "00");
    std::unique_ptr<IndexedFile> file = Open();
    for (const std::string& record : records) EXPECT_TRUE(file->Write(record).ok()) << record;
    return file;
  }

  TestTempDir dir_;
  std::unique_ptr<IndexedFileStore> store_;
  std::string name_;
};

// The parameter becomes the "Disk" or "Memory" suffix of each test name.
INSTANTIATE_TEST_SUITE_P(Stores, IndexedFileContractTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "Disk" : "Memory";
                         });

// "35" means the file does not exist, and the out pointer stays null. "39" is returned when the
// stored length or keys differ from those asked for, even when only a duplicates flag differs.
TEST_P(IndexedFileContractTest, OpenAndCreateStatuses) {
  std::unique_ptr<IndexedFile> file;
  EXPECT_EQ(store_->Open(name_, kLength, Spec(), &file).str(), "35");
  EXPECT_EQ(file, nullptr);
  ASSERT_EQ(store_->Create(name_, kLength, Spec()).str(), "00");
  EXPECT_NE(store_->Create(name_, kLength, Spec()).str(), "00");  // never replaces a file
  // The stored record length and keys must be the ones asked for.
  EXPECT_EQ(store_->Open(name_, kLength + 1, Spec(), &file).str(), "39");
  EXPECT_EQ(store_->Open(name_, kLength, *KeySpec::Parse("1+3:4+2d"), &file).str(), "39");
  EXPECT_EQ(store_->Open(name_, kLength, *KeySpec::Parse("1+3:4+2:6+1,1+1d:8+3"), &file).str(),
            "39");
  EXPECT_EQ(file, nullptr);
  ASSERT_EQ(store_->Open(name_, kLength, Spec(), &file).str(), "00");
  EXPECT_EQ(file->record_length(), kLength);
  EXPECT_EQ(file->key_spec().ToString(), kSpec);
  // A layout whose keys do not fit its records is never created.
  EXPECT_NE(store_->Create(name_ + "2", 3, Spec()).str(), "00");
}

// Even an empty partial value finds nothing when there are no records. With no position set,
// reading on gives "46" rather than "10".
TEST_P(IndexedFileContractTest, EmptyFileHasNothingToFind) {
  auto file = CreateAndOpen();
  std::string record;
  EXPECT_EQ(file->Read("A10", &record).str(), "23");
  EXPECT_EQ(file->Start(0, Relation::kNotLess, "").str(), "23");
  EXPECT_EQ(file->Start(1, Relation::kNotGreater, "").str(), "23");
  EXPECT_EQ(Next(*file), "46");
  EXPECT_EQ(file->Rewrite(Rec("A10", "x1", 'm', "001")).str(), "23");
  EXPECT_EQ(file->Delete("A10").str(), "23");
}

// The braced initialiser evaluates its elements in order, so each row sees the effects of the rows
// above it. D30 gives split key "zD", the same as D10's, hence "02". "001" already belongs to A10,
// hence "22".
TEST_P(IndexedFileContractTest, WriteRewriteDeleteStatuses) {
  auto file = CreateAndOpen(kSample);
  std::string record;
  struct Row {
    const char* what;
    FileStatus status;
    const char* expected;
  } const rows[] = {
      {"write new values", file->Write(Rec("D10", "x9", 'z', "006")), "00"},
      {"write duplicate alternate 1", file->Write(Rec("D20", "x3", 'z', "007")), "02"},
      {"write duplicate split key", file->Write(Rec("D30", "y9", 'z', "008")), "02"},
      {"write duplicate primary key", file->Write(Rec("A10", "q1", 'q', "101")), "22"},
      {"write duplicate unique key", file->Write(Rec("E10", "q2", 'q', "001")), "22"},
      {"write short record", file->Write("A99"), "44"},
      {"write long record", file->Write(Rec("E20", "q3", 'q', "102") + "X"), "44"},
      {"rewrite missing", file->Rewrite(Rec("E30", "q4", 'q', "103")), "23"},
      {"rewrite short record", file->Rewrite("A10"), "44"},
      // "02" on a rewrite only when a changed key takes a value another record has.
      {"rewrite to an existing alternate", file->Rewrite(Rec("B20", "x1", 'm', "004")), "02"},
      {"rewrite keeping duplicated values", file->Rewrite(Rec("B20", "x1", 'm', "004", '!')),
       "00"},
      {"rewrite to another's unique key", file->Rewrite(Rec("B20", "x1", 'm', "001")), "22"},
      {"rewrite to a new unique key", file->Rewrite(Rec("B20", "x1", 'm', "104")), "00"},
      {"delete", file->Delete("C10"), "00"},
      {"delete again", file->Delete("C10"), "23"},
      {"delete partial key", file->Delete("A1"), "23"},
      {"read deleted", file->Read("C10", &record), "23"},
      {"read refused write", file->Read("E10", &record), "23"},
  };
  for (const Row& r : rows) EXPECT_EQ(r.status.str(), r.expected) << r.what;
  // The record holds the last successful rewrite: unique "104" and free byte '.'. The '!' version
  // was replaced, and the "001" rewrite was refused.
  ASSERT_EQ(file->Read("B20", &record).str(), "00");
  EXPECT_EQ(record, Rec("B20", "x1", 'm', "104"));
  // The refused writes left every index as it was: "001" is still A10's alone.
  ASSERT_EQ(file->Start(3, Relation::kEqual, "001").str(), "00");
  EXPECT_EQ(Next(*file), "A10 00");
  EXPECT_EQ(Next(*file), "A20 00");
}

// Only alternate 1 repeats here: the split keys mA, nA, oA and so on all differ, as do the unique
// keys. The rows show that "02" counts only records that still hold the value, and that a commit
// keeps A50's x1.
TEST_P(IndexedFileContractTest, DuplicateAlternateStatusFollowsDeletesAndRewrites) {
  auto file = CreateAndOpen();
  struct Row {
    const char* what;
    FileStatus status;
    const char* expected;
  } const rows[] = {
      {"first x1", file->Write(Rec("A10", "x1", 'm', "001")), "00"},
      {"second x1", file->Write(Rec("A20", "x1", 'n', "002")), "02"},
      {"delete one", file->Delete("A10"), "00"},
      {"delete the other", file->Delete("A20"), "00"},
      {"x1 again, none left", file->Write(Rec("A30", "x1", 'o', "003")), "00"},
      {"x1 once more", file->Write(Rec("A40", "x1", 'p', "004")), "02"},
      {"move A30 to x2", file->Rewrite(Rec("A30", "x2", 'o', "003")), "00"},
      {"move A40 to x2", file->Rewrite(Rec("A40", "x2", 'p', "004")), "02"},
      {"x1 after both moved", file->Write(Rec("A50", "x1", 'q', "005")), "00"},
      {"commit", file->Commit(), "00"},
      {"x1 after the commit", file->Write(Rec("A60", "x1", 'r', "006")), "02"},
  };
  for (const Row& r : rows) EXPECT_EQ(r.status.str(), r.expected) << r.what;
}

// A shorter value compares against the same number of leading key bytes, so every B record equals
// "B". That is why kGreater "B" gives C10, kNotGreater "B" gives B20, and kGreater "" gives
// nothing.
TEST_P(IndexedFileContractTest, StartWithEachRelationOnFullAndPartialKeys) {
  auto file = CreateAndOpen(kSample);
  struct Row {
    int key;
    Relation relation;
    std::string value;
    // When this is nullptr, the start must return "23".
    const char* positioned;  // nullptr: "23"
  } const rows[] = {
      {0, Relation::kEqual, "B10", "B10"},
      {0, Relation::kEqual, "B", "B10"},
      {0, Relation::kEqual, "", "A10"},
      {0, Relation::kEqual, "B15", nullptr},
      {0, Relation::kEqual, "D", nullptr},
      {0, Relation::kEqual, "B10+more", "B10"},  // compared on the key's length
      {0, Relation::kNotLess, "B15", "B20"},
      {0, Relation::kNotLess, "B", "B10"},
      {0, Relation::kNotLess, "C11", nullptr},
      {0, Relation::kGreater, "B10", "B20"},
      {0, Relation::kGreater, "A2", "B10"},
      {0, Relation::kGreater, "B", "C10"},
      {0, Relation::kGreater, "C", nullptr},
      {0, Relation::kGreater, "", nullptr},
      {0, Relation::kLess, "B10", "A20"},
      {0, Relation::kLess, "B", "A20"},
      {0, Relation::kLess, "A10", nullptr},
      {0, Relation::kLess, "A", nullptr},
      {0, Relation::kNotGreater, "B10", "B10"},
      {0, Relation::kNotGreater, "B15", "B10"},
      {0, Relation::kNotGreater, "B", "B20"},
      {0, Relation::kNotGreater, "", "C10"},
      {0, Relation::kNotGreater, "A0", nullptr},
      {1, Relation::kEqual, "x1", "A10"},  // the first of equal values in primary-key order
      {1, Relation::kEqual, "x", "A10"},
      {1, Relation::kEqual, "x4", nullptr},
      {1, Relation::kNotLess, "x2", "A20"},
      {1, Relation::kGreater, "x1", "A20"},
      {1, Relation::kGreater, "x", nullptr},
      {1, Relation::kLess, "x2", "C10"},  // the last of equal values
      {1, Relation::kLess, "x1", nullptr},
      {1, Relation::kNotGreater, "x1", "C10"},
      {1, Relation::kNotGreater, "x", "B20"},
      {2, Relation::kEqual, "m", "A10"},
      {2, Relation::kEqual, "kC", "C10"},
      {2, Relation::kGreater, "mA", "B20"},
      {2, Relation::kLess, "m", "C10"},
      {2, Relation::kNotGreater, "mA", "A20"},
      {3, Relation::kEqual, "003", "B10"},
      {3, Relation::kLess, "003", "A20"},
      {3, Relation::kGreater, "00", nullptr},
      {3, Relation::kNotGreater, "00", "C10"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "key " << r.key << " relation "
                                    << static_cast<int>(r.relation) << " value " << r.value);
    // A failed start leaves no position, so both directions then give "46".
    if (r.positioned == nullptr) {
      EXPECT_EQ(file->Start(r.key, r.relation, r.value).str(), "23");
      EXPECT_EQ(Next(*file), "46");  // the position is lost
      EXPECT_EQ(Previous(*file), "46");
      continue;
    }
    // Finds where the positioned record sits in its key's order, to predict the neighbour read
    // second.
    const std::vector<std::string>& order = kOrders[static_cast<size_t>(r.key)];
    const size_t at = static_cast<size_t>(std::find(order.begin(), order.end(), r.positioned) -
                                          order.begin());
    // The first read after the start returns the positioned record in either direction;
    // the next one moves on in its own direction.
    ASSERT_EQ(file->Start(r.key, r.relation, r.value).str(), "00");
    EXPECT_EQ(Next(*file).substr(0, 3), r.positioned);
    // At the end, Shown gives the bare "10", and its first three characters are still "10".
    EXPECT_EQ(Next(*file).substr(0, 3), at + 1 < order.size() ? order[at + 1] : "10");
    // Starts again because the two reads above moved the position.
    ASSERT_EQ(file->Start(r.key, r.relation, r.value).str(), "00");
    EXPECT_EQ(Previous(*file).substr(0, 3), r.positioned);
    EXPECT_EQ(Previous(*file).substr(0, 3), at > 0 ? order[at - 1] : "10");
  }
  // Only keys 0-3 exist; an out-of-range key number fails, though the exact status is not pinned.
  EXPECT_FALSE(file->Start(4, Relation::kEqual, "").ok());
  EXPECT_FALSE(file->Start(-1, Relation::kEqual, "").ok());
}

// Forward, C10 is the last x1 and A20 follows with x2, so C10 gets "00". Backward, C10 is followed
// by B10, also x1, so C10 gets "02".
TEST_P(IndexedFileContractTest, EqualAlternateValuesComeInPrimaryKeyOrderWith02) {
  auto file = CreateAndOpen(kSample);
  // "02" when the record that follows in the direction read has the same value.
  ASSERT_EQ(file->Start(1, Relation::kNotLess, "").str(), "00");
  // After "10", the Previous loop starts with B20: stepping back from beyond the end gives the
  // last record.
  for (const char* expected : {"A10 02", "B10 02", "C10 00", "A20 00", "B20 00", "10"}) {
    EXPECT_EQ(Next(*file), expected);
  }
  for (const char* expected : {"B20 00", "A20 00", "C10 02", "B10 02", "A10 00", "10"}) {
    EXPECT_EQ(Previous(*file), expected);
  }
  ASSERT_EQ(file->Start(2, Relation::kNotLess, "").str(), "00");
  for (const char* expected : {"B10 00", "C10 00", "A10 02", "A20 00", "B20 00", "10"}) {
    EXPECT_EQ(Next(*file), expected);
  }
  // Never "02" in primary-key order.
  ASSERT_EQ(file->Start(0, Relation::kNotLess, "").str(), "00");
  for (const char* expected : {"A10 00", "A20 00", "B10 00", "B20 00", "C10 00", "10"}) {
    EXPECT_EQ(Next(*file), expected);
  }
}

// Past either end, the position stays just outside the file. Turning back returns the end record
// again, not the one before it.
TEST_P(IndexedFileContractTest, ReadingPastEitherEndThenTurningBack) {
  auto file = CreateAndOpen(kSample);
  ASSERT_EQ(file->Start(0, Relation::kNotLess, "C").str(), "00");
  EXPECT_EQ(Next(*file), "C10 00");
  EXPECT_EQ(Next(*file), "10");
  EXPECT_EQ(Next(*file), "10");
  // Back from beyond the end: the last record is shown again.
  EXPECT_EQ(Previous(*file), "C10 00");
  EXPECT_EQ(Previous(*file), "B20 00");
  // Previous after a start returns the positioned record itself. A further Previous passes the
  // beginning, and Next then comes back to A10.
  ASSERT_EQ(file->Start(0, Relation::kEqual, "A10").str(), "00");
  EXPECT_EQ(Previous(*file), "A10 00");
  EXPECT_EQ(Previous(*file), "10");
  EXPECT_EQ(Next(*file), "A10 00");
  EXPECT_EQ(Next(*file), "A20 00");
  // The same on an alternate key: back from its end gives its last record.
  ASSERT_EQ(file->Start(1, Relation::kEqual, "x3").str(), "00");
  EXPECT_EQ(Next(*file), "B20 00");
  EXPECT_EQ(Next(*file), "10");
  EXPECT_EQ(Previous(*file), "B20 00");
  EXPECT_EQ(Previous(*file), "A20 00");
  // Reading backwards in alternate 1 order, B10 comes next with the same x1, so C10 carries "02".
  EXPECT_EQ(Previous(*file), "C10 02");
}

TEST_P(IndexedFileContractTest, ReadByKeyPositionsOnThePrimaryKey) {
  auto file = CreateAndOpen(kSample);
  std::string record;
  // A freshly opened file has no position in either direction.
  EXPECT_EQ(Next(*file), "46");
  EXPECT_EQ(Previous(*file), "46");
  ASSERT_EQ(file->Start(1, Relation::kNotLess, "").str(), "00");
  // A keyed read switches the scan to primary-key order. In alternate 1 order, C10 would have
  // followed B10; here B20 does.
  ASSERT_EQ(file->Read("B10", &record).str(), "00");
  EXPECT_EQ(record, Rec("B10", "x1", 'k', "003"));
  EXPECT_EQ(Next(*file), "B20 00");  // primary-key order again, after the record read
  ASSERT_EQ(file->Read("B10", &record).str(), "00");
  // The record read counts as the current one, so Previous gives the record before it: A20.
  EXPECT_EQ(Previous(*file), "A20 00");
  EXPECT_EQ(file->Read("B11", &record).str(), "23");
  // A failed keyed read drops the position as a failed start does.
  EXPECT_EQ(Next(*file), "46");
}

// The scan continues from the key of the last record returned, not from a stored record. Deletions
// ahead of it, insertions between it and the next, and deleting that record itself all leave the
// next read correct.
TEST_P(IndexedFileContractTest, ReadingOnAfterChangesContinuesFromTheLastRecord) {
  auto file = CreateAndOpen(kSample);
  ASSERT_EQ(file->Start(0, Relation::kNotLess, "").str(), "00");
  EXPECT_EQ(Next(*file), "A10 00");
  EXPECT_EQ(Next(*file), "A20 00");
  ASSERT_EQ(file->Delete("B10").str(), "00");  // the record that would have come next
  EXPECT_EQ(Next(*file), "B20 00");
  ASSERT_EQ(file->Write(Rec("B30", "x5", 'n', "006")).str(), "00");  // just ahead
  EXPECT_EQ(Next(*file), "B30 00");
  ASSERT_EQ(file->Delete("B30").str(), "00");  // the record just returned
  EXPECT_EQ(Next(*file), "C10 00");
  // B30 is gone, so the record before C10 is B20 again.
  EXPECT_EQ(Previous(*file), "B20 00");
  ASSERT_EQ(file->Delete("C10").str(), "00");
  ASSERT_EQ(file->Delete("B20").str(), "00");
  EXPECT_EQ(Next(*file), "10");
}

TEST_P(IndexedFileContractTest, ReadingOnAfterARewriteOrDeleteOnAnAlternateKey) {
  auto file = CreateAndOpen(kSample);
  // A rewrite that moves the current record lets the scan go on from where it was; the
  // record turns up again at its new place.
  ASSERT_EQ(file->Start(1, Relation::kNotLess, "").str(), "00");
  EXPECT_EQ(Next(*file), "A10 02");
  EXPECT_EQ(Next(*file), "B10 02");
  // Moving B10 to x3 gives "02" because B20 already holds x3. The scan goes on from B10's old x1
  // place, so C10 and A20 come first. B10 then appears again before B20 within x3, by primary-key
  // order.
  ASSERT_EQ(file->Rewrite(Rec("B10", "x3", 'k', "003")).str(), "02");
  for (const char* expected : {"C10 00", "A20 00", "B10 02", "B20 00", "10"}) {
    EXPECT_EQ(Next(*file), expected);
  }
  // A record deleted between the start and the first read: the read gives the one after it,
  // or before it when reading backwards.
  ASSERT_EQ(file->Start(0, Relation::kEqual, "B10").str(), "00");
  // The start positioned on B10 before it was deleted; Next gives the next key after it.
  ASSERT_EQ(file->Delete("B10").str(), "00");
  EXPECT_EQ(Next(*file), "B20 00");
  ASSERT_EQ(file->Start(0, Relation::kEqual, "B20").str(), "00");
  ASSERT_EQ(file->Delete("B20").str(), "00");
  // B10 is already gone, so the record before the deleted B20 is A20.
  EXPECT_EQ(Previous(*file), "A20 00");
  // A commit between reads (before every keyboard wait) changes nothing in the scan.
  ASSERT_EQ(file->Start(0, Relation::kNotLess, "").str(), "00");
  EXPECT_EQ(Next(*file), "A10 00");
  ASSERT_EQ(file->Commit().str(), "00");
  EXPECT_EQ(Next(*file), "A20 00");
  ASSERT_EQ(file->Commit().str(), "00");
  EXPECT_EQ(Previous(*file), "A10 00");
}

TEST_P(IndexedFileContractTest, KeysCompareAsUnsignedBytesAndRecordsKeepEveryByte) {
  // The constructor that takes a length keeps the embedded NUL bytes, which a C-string constructor
  // would cut off.
  const std::string high("\xff\xff\xff", 3);
  const std::string nul("\0\0\0", 3);
  const std::string low("\x7f\x00z", 3);
  const std::string mid("\x80\x00\x01", 3);
  const std::string zeros("\0\0", 2);
  const std::vector<std::string> records = {
      Rec(high, "\x80\x01", '\xc3', "u01", '\0'),
      Rec(low, zeros, '\x28', "u02", '\xff'),
      Rec(nul, "\xff\xfe", '\0', "u03", '\n'),
      Rec(mid, zeros, '\xc3', "u04", '\r'),
  };
  auto file = CreateAndOpen(records);
  std::string record;
  for (const std::string& written : records) {
    ASSERT_EQ(file->Read(written.substr(0, 3), &record).str(), "00");
    EXPECT_EQ(record, written);
  }
  ASSERT_EQ(file->Start(0, Relation::kNotLess, "").str(), "00");
  // As unsigned bytes, 00 < 7f < 80 < ff. A signed comparison would put mid and high before nul.
  for (const std::string& pk : {nul, low, mid, high}) {
    ASSERT_TRUE(file->ReadNext(&record).ok());
    EXPECT_EQ(record.substr(0, 3), pk);
  }
  // Alternate 1: 00 00 (twice, primary-key order), 80 01, ff fe.
  ASSERT_EQ(file->Start(1, Relation::kGreater, std::string("\0", 1)).str(), "00");
  ASSERT_EQ(file->ReadNext(&record).str(), "00");
  EXPECT_EQ(record, records[0]);
  // Of the two 00 00 values, record 3 (pk 80 00 01) comes after record 1 (pk 7f 00 7a). Reading
  // backwards, record 1 follows with the same value, hence "02".
  ASSERT_EQ(file->Start(1, Relation::kNotGreater, zeros).str(), "00");
  ASSERT_EQ(file->ReadPrevious(&record).str(), "02");
  EXPECT_EQ(record, records[3]);
  // The split key holds position 6 then position 1.
  ASSERT_EQ(file->Start(2, Relation::kEqual, std::string("\xc3\xff", 2)).str(), "00");
  ASSERT_EQ(file->ReadNext(&record).str(), "00");
  EXPECT_EQ(record, records[0]);
  // Nothing is greater than ff in the first byte. kNotLess then finds high, which is record 0.
  EXPECT_EQ(file->Start(0, Relation::kGreater, "\xff").str(), "23");
  ASSERT_EQ(file->Start(0, Relation::kNotLess, "\xff").str(), "00");
  ASSERT_EQ(file->ReadNext(&record).str(), "00");
  EXPECT_EQ(record, records[0]);
}

// The delete and rewrite after the commit are still pending when Close is called. Reopening shows
// them, so Close keeps them.
TEST_P(IndexedFileContractTest, CommittedAndClosedChangesAreThereAfterReopening) {
  auto file = CreateAndOpen(kSample);
  ASSERT_EQ(file->Commit().str(), "00");
  ASSERT_EQ(file->Delete("A10").str(), "00");
  ASSERT_EQ(file->Rewrite(Rec("A20", "x7", 'm', "002")).str(), "00");
  ASSERT_EQ(file->Close().str(), "00");
  // Assigning the reopened file destroys the already closed object.
  file = Open();
  std::string record;
  EXPECT_EQ(file->Read("A10", &record).str(), "23");
  ASSERT_EQ(file->Read("A20", &record).str(), "00");
  EXPECT_EQ(record, Rec("A20", "x7", 'm', "002"));
  // Destroying an open file commits too.
  ASSERT_EQ(file->Write(Rec("D10", "x8", 'z', "009")).str(), "00");
  // The file is destroyed without a Close. Its write is visible after reopening, in the primary
  // index and in alternate 1.
  file.reset();
  file = Open();
  EXPECT_EQ(file->Read("D10", &record).str(), "00");
  ASSERT_EQ(file->Start(1, Relation::kEqual, "x8").str(), "00");
  EXPECT_EQ(Next(*file), "D10 00");
}

// A delete, a rewrite and a write are all undone. After closing and reopening, the file matches
// its state at the last commit, and A20 again equals kSample[3].
TEST_P(IndexedFileContractTest, RollbackTakesBackEveryChangeSinceTheLastCommit) {
  auto file = CreateAndOpen(kSample);
  ASSERT_EQ(file->Commit().str(), "00");
  ASSERT_EQ(file->Delete("A10").str(), "00");
  ASSERT_EQ(file->Rewrite(Rec("A20", "x7", 'm', "002")).str(), "00");
  ASSERT_EQ(file->Write(Rec("D10", "x8", 'z', "009")).str(), "00");
  ASSERT_EQ(file->Rollback().str(), "00");
  ASSERT_EQ(file->Close().str(), "00");
  file = Open();
  std::string record;
  EXPECT_EQ(file->Read("A10", &record).str(), "00");
  EXPECT_EQ(file->Read("D10", &record).str(), "23");
  ASSERT_EQ(file->Read("A20", &record).str(), "00");
  EXPECT_EQ(record, kSample[3]);
  // Nothing pending: a rollback changes nothing.
  EXPECT_EQ(file->Rollback().str(), "00");
}

// The array initialiser calls the operations in order after the Close, so a second Close is among
// them.
TEST_P(IndexedFileContractTest, EveryOperationOfAClosedFileGives42) {
  auto file = CreateAndOpen(kSample);
  ASSERT_EQ(file->Close().str(), "00");
  std::string record;
  const FileStatus statuses[] = {
      file->Read("A10", &record),   file->Start(0, Relation::kEqual, "A"),
      file->ReadNext(&record),      file->ReadPrevious(&record),
      file->Write(kSample[0]),      file->Rewrite(kSample[0]),
      file->Delete("A10"),          file->Commit(),
      file->Rollback(),             file->Close(),
  };
  for (const FileStatus& status : statuses) EXPECT_EQ(status.str(), "42");
}

// F.DAT in the first store is invisible to the second, so the second gives "35". The open file
// keeps working after its store is destroyed.
TEST(MemoryIndexedFileStoreTest, StoresKeepTheirOwnFilesAndFilesOutliveTheirStore) {
  auto first = NewMemoryIndexedFileStore();
  auto second = NewMemoryIndexedFileStore();
  ASSERT_EQ(first->Create("F.DAT", kLength, Spec()).str(), "00");
  std::unique_ptr<IndexedFile> file;
  EXPECT_EQ(second->Open("F.DAT", kLength, Spec(), &file).str(), "35");
  ASSERT_EQ(first->Open("F.DAT", kLength, Spec(), &file).str(), "00");
  first.reset();
  ASSERT_EQ(file->Write(kSample[0]).str(), "00");
  std::string record;
  EXPECT_EQ(file->Read("B20", &record).str(), "00");
  EXPECT_EQ(file->Close().str(), "00");
}

// The second handle deletes A10, which the first handle wrote. The first handle's x1 write then
// gives "00" rather than "02", so it saw the deletion.
TEST(MemoryIndexedFileStoreTest, TwoOpenFilesOnOneNameSeeEachOthersChanges) {
  auto store = NewMemoryIndexedFileStore();
  ASSERT_EQ(store->Create("F.DAT", kLength, Spec()).str(), "00");
  std::unique_ptr<IndexedFile> first;
  std::unique_ptr<IndexedFile> second;
  ASSERT_EQ(store->Open("F.DAT", kLength, Spec(), &first).str(), "00");
  ASSERT_EQ(store->Open("F.DAT", kLength, Spec(), &second).str(), "00");
  EXPECT_EQ(first->Write(Rec("A10", "x1", 'm', "001")).str(), "00");
  EXPECT_EQ(second->Delete("A10").str(), "00");
  EXPECT_EQ(first->Write(Rec("A20", "x1", 'm', "002")).str(), "00");
  std::string record;
  EXPECT_EQ(second->Read("A20", &record).str(), "00");
}

}  // namespace
}  // namespace platform
