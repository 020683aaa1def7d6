// Tests of the typed data files over the memory store: records come back parsed on "00" and
// "02", and a failed read leaves the caller's record as it was.
#include "shared/record_file.h"

#include <gtest/gtest.h>

#include "shared/data_files.h"
#include "shared/member_file.h"
#include "shared/round_file.h"

namespace shared {
namespace {

// Creates the data file in |store| with its layout's name, record length and key spec, then opens
// it and wraps it in the typed file. EXPECT is used rather than ASSERT because gtest's ASSERT
// macros only work in functions returning void.
template <typename File>
File OpenNew(platform::IndexedFileStore& store, DataFile file) {
  const DataFileLayout& layout = LayoutOf(file);
  EXPECT_TRUE(
      store.Create(std::string(layout.name), layout.record_length, KeySpecOf(file)).exact_ok());
  std::unique_ptr<platform::IndexedFile> opened;
  EXPECT_TRUE(OpenDataFile(store, file, &opened).exact_ok());
  return File(std::move(opened));
}

// Builds a member from a five-character id: the first four characters become the member number and
// the fifth the suffix, so |id| must hold at least five characters. Other fields keep their
// defaults.
MemberRecord Member(const char* id, const char* name) {
  MemberRecord m;
  m.member_number = std::string(id, 4);
  m.member_suffix = std::string(id + 4, 1);
  m.member_name = PadTo(name, 30);
  return m;
}

// Two members share the name SMITH, so the second write reports "02". Reading in name order gives
// ADAMS, then 00011 with "02" because another SMITH follows, then 00021 with "00".
TEST(RecordFileTest, NameOrderWithDuplicateNamesParsesEveryRecord) {
  auto store = platform::NewMemoryIndexedFileStore();
  MemberFile members = OpenNew<MemberFile>(*store, DataFile::kMembers);
  ASSERT_TRUE(members.Write(Member("00021", "SMITH")).exact_ok());
  EXPECT_TRUE(members.Write(Member("00011", "SMITH")).duplicate_alternate());
  ASSERT_TRUE(members.Write(Member("00031", "ADAMS")).exact_ok());

  ASSERT_TRUE(members.Start(kMemberNameKey, platform::Relation::kNotLess, "").exact_ok());
  MemberRecord m;
  EXPECT_TRUE(members.ReadNext(&m).exact_ok());
  EXPECT_EQ(m.member_id(), "00031");
  EXPECT_TRUE(members.ReadNext(&m).duplicate_alternate());
  EXPECT_EQ(m.member_id(), "00011");
  EXPECT_TRUE(members.ReadNext(&m).exact_ok());
  EXPECT_EQ(m.member_id(), "00021");
  EXPECT_TRUE(members.ReadNext(&m).at_end());
  // Received parses only on an ok status, so "10" here and "23" below leave |m| holding the last
  // record read.
  EXPECT_EQ(m.member_id(), "00021");  // untouched at the end
  EXPECT_TRUE(members.Read("99999", &m).not_found());
  EXPECT_EQ(m.member_id(), "00021");
}

TEST(RecordFileTest, RoundsRewriteAndDeleteByPrimaryKey) {
  auto store = platform::NewMemoryIndexedFileStore();
  RoundFile rounds = OpenNew<RoundFile>(*store, DataFile::kRounds);
  RoundRecord r;
  r.member_number = "0001";
  r.date_played = "20230210";
  r.accounting_date = "20230215";
  ASSERT_TRUE(rounds.Write(r).exact_ok());
  EXPECT_TRUE(rounds.Write(r).duplicate_key());
  r.score[0] = '5';
  ASSERT_TRUE(rounds.Rewrite(r).exact_ok());
  RoundRecord read;
  ASSERT_TRUE(rounds.Read(r.primary_key(), &read).exact_ok());
  EXPECT_EQ(read, r);
  ASSERT_TRUE(rounds.Delete(r.primary_key()).exact_ok());
  EXPECT_TRUE(rounds.Read(r.primary_key(), &read).not_found());
  EXPECT_TRUE(rounds.Rewrite(r).not_found());
}

}  // namespace
}  // namespace shared
