// The split of records into primary key and rest: round trips for keys anywhere in the
// record, damaged rows, and the SQL of alternate keys over the two columns.
#include "platform/stored_record.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

StoredRecord Layout(const char* spec, int length) {
  return StoredRecord(*KeySpec::Parse(spec), length);
}

TEST(StoredRecordTest, RecordsComeBackWhereverThePrimaryKeyLies) {
  struct Row {
    const char* spec;
    const char* record;
    const char* pk;
    const char* rest;
  } rows[] = {
      {"1+3", "ABCdefgh", "ABC", "defgh"},             // leading
      {"4+2", "abcDEfgh", "DE", "abcfgh"},             // in the middle
      {"8+1", "abcdefgH", "H", "abcdefg"},             // at the end
      {"6+2,1+2", "ABcdeFGh", "FGAB", "cdeh"},         // split, parts out of order
      {"2+3,3+3", "aBCDEfgh", "BCDCDE", "afgh"},       // parts overlapping
      {"1+8", "ABCDEFGH", "ABCDEFGH", ""},             // the whole record
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.spec);
    const StoredRecord layout = Layout(row.spec, 8);
    EXPECT_EQ(layout.rest_length(), static_cast<int>(std::string(row.rest).size()));
    std::string buffer, record;
    EXPECT_EQ(layout.Rest(row.record, &buffer), row.rest);
    EXPECT_TRUE(layout.Whole(row.pk, row.rest));
    layout.Join(row.pk, row.rest, &record);
    EXPECT_EQ(record, row.record);
  }
}

TEST(StoredRecordTest, DamagedRowsStillGiveWholeRecords) {
  const StoredRecord leading = Layout("1+3", 8);
  const StoredRecord split = Layout("6+2,1+2", 8);
  struct Row {
    const StoredRecord& layout;
    const char* pk;
    const char* rest;
    const char* record;  // what a reader gets
  } rows[] = {
      {leading, "ABC", "de", "ABCde   "},          // rest too short: spaces
      {leading, "ABC", "defghXYZ", "ABCdefgh"},    // rest too long: cut
      {leading, "AB", "defgh", "AB defgh"},        // key too short: the rest stays in place
      {split, "FGAB", "c", "ABc  FG "},
      {split, "", "", "        "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.pk) + "|" + row.rest);
    EXPECT_FALSE(row.layout.Whole(row.pk, row.rest));
    std::string record;
    row.layout.Join(row.pk, row.rest, &record);
    EXPECT_EQ(record, row.record);
  }
}

TEST(StoredRecordTest, AlternateKeysReadTheirCharactersFromEitherColumn) {
  const StoredRecord layout = Layout("4+2:1+5d:7+2:5+1,2+1", 8);
  const KeySpec spec = *KeySpec::Parse("4+2:1+5d:7+2:5+1,2+1");
  EXPECT_EQ(layout.KeyExpression(spec.keys[1]), "CAST(substr(rest,1,3)||substr(pk,1,2) AS BLOB)");
  EXPECT_EQ(layout.KeyExpression(spec.keys[2]), "CAST(substr(rest,5,2) AS BLOB)");
  EXPECT_EQ(layout.KeyExpression(spec.keys[3]), "CAST(substr(pk,2,1)||substr(rest,2,1) AS BLOB)");
}

}  // namespace
}  // namespace platform
