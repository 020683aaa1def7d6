// Tests of the cascade delete over the round file and of the rounds-deleted counter.
#include "members/cascade_delete.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "members/test_bed.h"

namespace members {
namespace {

using platform::FileStatus;
using shared::DataFile;
using shared::FileOperation;
using shared::FileOp;
using testing::Round;

// A round file in the memory store holding |rounds|, opened through |store|.
class CascadeDeleteTest : public ::testing::Test {
 protected:
  // Creates GOLFSTAT.DAT with the round record length and key layout, then writes the rounds
  // through a handle of its own. Only ok() is asked of each write.
  void Fill(const std::vector<shared::RoundRecord>& rounds) {
    ASSERT_TRUE(store_->Create("GOLFSTAT.DAT", shared::RoundRecord::kLength,
                              shared::KeySpecOf(DataFile::kRounds))
                    .exact_ok());
    std::unique_ptr<platform::IndexedFile> file;
    ASSERT_TRUE(shared::OpenDataFile(*store_, DataFile::kRounds, &file).exact_ok());
    shared::RoundFile round_file(std::move(file));
    for (const shared::RoundRecord& round : rounds) ASSERT_TRUE(round_file.Write(round).ok());
  }
  // Each call opens a new handle, so the checks read the file as stored and not from the cascade's
  // position.
  shared::RoundFile Open() {
    std::unique_ptr<platform::IndexedFile> file;
    EXPECT_TRUE(shared::OpenDataFile(*store_, DataFile::kRounds, &file).exact_ok());
    return shared::RoundFile(std::move(file));
  }
  // Lists the member ID of each round in primary-key order, starting not less than an empty key.
  // It gives an empty list when that start does not give "00".
  std::vector<std::string> MemberIds() {
    shared::RoundFile file = Open();
    std::vector<std::string> ids;
    shared::RoundRecord round;
    if (!file.Start(shared::kRoundPrimaryKey, platform::Relation::kNotLess, "").exact_ok()) {
      return ids;
    }
    while (file.ReadNext(&round).ok()) ids.push_back(round.member_id());
    return ids;
  }

  // Starts again from an empty store with no faults.
  void Reset() {
    // The faulty store is built on *memory_, so it is dropped before the memory store it wraps is
    // replaced.
    store_.reset();
    memory_ = platform::NewMemoryIndexedFileStore();
    store_ = std::make_unique<shared::FaultyIndexedFileStore>(*memory_);
  }

  // memory_ is declared before store_, so it is constructed first and exists when store_ wraps it.
  std::unique_ptr<platform::IndexedFileStore> memory_ = platform::NewMemoryIndexedFileStore();
  std::unique_ptr<shared::FaultyIndexedFileStore> store_ =
      std::make_unique<shared::FaultyIndexedFileStore>(*memory_);
};

// "00052" has rounds on both sides of its ID, and "10052" differs from it only in the first digit.
// "00051" is first in the file and "10052" last. For "00054", the start lands on "10052", whose ID
// differs, so nothing is deleted. For "99999", the start finds no record, which still ends with
// "00" and 0 deleted.
TEST_F(CascadeDeleteTest, DeletesExactlyTheRoundsOfTheMember) {
  // The member IDs next to each other, first and last in the file, and one with no rounds.
  struct Row {
    const char* member_id;
    int deleted;
    std::vector<std::string> left;
  };
  const std::vector<shared::RoundRecord> kRounds = {
      Round("00051", "19800101"), Round("00051", "20791231"), Round("00052", "20240101"),
      Round("00052", "20240101", "2"), Round("00052", "20250707"), Round("00053", "20240101"),
      Round("10052", "20240101"),
  };
  const Row kRows[] = {
      {"00052", 3, {"00051", "00051", "00053", "10052"}},
      {"00051", 2, {"00052", "00052", "00052", "00053", "10052"}},
      {"10052", 1, {"00051", "00051", "00052", "00052", "00052", "00053"}},
      {"00054", 0, {"00051", "00051", "00052", "00052", "00052", "00053", "10052"}},
      {"99999", 0, {"00051", "00051", "00052", "00052", "00052", "00053", "10052"}},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.member_id);
    Reset();
    Fill(kRounds);
    std::vector<int> counts;
    {
      shared::RoundFile file = Open();
      const CascadeResult result =
          CascadeDeleteRounds(file, row.member_id, [&](int count) { counts.push_back(count); });
      EXPECT_TRUE(result.status.exact_ok()) << result.status.str();
      EXPECT_EQ(result.rounds_deleted, row.deleted);
    }
    std::vector<int> expected_counts;
    // The callback must see exactly 1, 2, ..., deleted, once after each delete, in order.
    for (int i = 1; i <= row.deleted; ++i) expected_counts.push_back(i);
    EXPECT_EQ(counts, expected_counts);
    EXPECT_EQ(MemberIds(), row.left);
  }
}

// The nth operation of one kind fails with "30". A failing start or first read deletes nothing and
// is reported as kRead. A failing second read comes after one delete. A failing second delete
// leaves the first one done and is reported as kDelete.
TEST_F(CascadeDeleteTest, StopsAtTheFirstFailureAndNamesTheOperation) {
  struct Row {
    const char* what;
    FileOp op;
    int nth;
    FileOperation operation;
    int deleted;
  };
  static constexpr Row kRows[] = {
      {"start", FileOp::kStart, 1, FileOperation::kRead, 0},
      {"first read", FileOp::kReadNext, 1, FileOperation::kRead, 0},
      {"read after a delete", FileOp::kReadNext, 2, FileOperation::kRead, 1},
      {"delete", FileOp::kDelete, 2, FileOperation::kDelete, 1},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.what);
    Reset();
    // Fill only writes, so the counted starts, reads and deletes are all the cascade's own.
    store_->FailOn("GOLFSTAT.DAT", row.op, row.nth, FileStatus('3', '0'));
    Fill({Round("00052", "20240101"), Round("00052", "20240102"), Round("00052", "20240103")});
    shared::RoundFile file = Open();
    // A null callback is passed to check that the cascade runs without one.
    const CascadeResult result = CascadeDeleteRounds(file, "00052", nullptr);
    EXPECT_EQ(result.status, FileStatus('3', '0'));
    EXPECT_EQ(result.failed_operation, row.operation);
    EXPECT_EQ(result.rounds_deleted, row.deleted);
  }
}

// The pattern shows 0 as "      0", since its last place is always a digit. The comma appears only
// once a fourth digit is shown, from 1,000 on.
TEST(RoundsDeletedTextTest, SevenColumnsWithACommaFromOneThousand) {
  struct Row {
    int count;
    const char* text;
  };
  static constexpr Row kRows[] = {
      {0, "      0"},     {7, "      7"},     {999, "    999"},
      {1000, "  1,000"},  {1234, "  1,234"},  {999999, "999,999"},
  };
  for (const Row& row : kRows) EXPECT_EQ(RoundsDeletedText(row.count), row.text) << row.count;
}

// A clock the test moves by hand.
class ManualClock : public shared::TestClock {
 public:
  // Time moves only when the test changes |now|, which starts at 1000 ms.
  long long MonotonicMillis() override { return now; }
  long long now = 1000;
};

TEST(RoundsDeletedCounterTest, ShowsAtMostEveryIntervalAndAlwaysTheFinalCount) {
  platform::MemoryTerminal terminal;
  ManualClock clock;
  // The constructor shows 0 and takes 1000 as the time of that showing.
  RoundsDeletedCounter counter(terminal, clock);
  EXPECT_EQ(terminal.TextAt(23, 24, 7), "      0");
  // 10,000 rounds deleted within 0.2 seconds.
  for (int count = 1; count <= 10000; ++count) {
    // The clock gains 1 ms every 50 counts, so 10,000 counts take 200 ms. At count 1 the clock
    // reads 1001, only 1 ms after the last showing, so 0 stays on screen.
    if (count % 50 == 1) clock.now += 1;
    counter.Update(count);
    if (count == 1) {
      EXPECT_EQ(terminal.TextAt(23, 24, 7), "      0");
    }
  }
  // The counter shows 0 at the start, then 1,951, 3,951, 5,951, 7,951 and 9,951 at 1040 through
  // 1200 ms: 6 in all. That falls within 1 + 200 / 40 + 1 = 7 and at least 4.
  EXPECT_LE(counter.times_shown(), 1 + 200 / RoundsDeletedCounter::kIntervalMillis + 1);
  EXPECT_GE(counter.times_shown(), 4);
  // The last showing was 9,951 at 1200 ms, so count 10,000 is not on screen until Finish.
  EXPECT_NE(terminal.TextAt(23, 24, 7), " 10,000");
  counter.Finish(10000);
  EXPECT_EQ(terminal.TextAt(23, 24, 7), " 10,000");
}

}  // namespace
}  // namespace members
