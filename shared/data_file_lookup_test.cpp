// Tests of finding a data file's layout by name.
#include "shared/data_file_lookup.h"

#include "gtest/gtest.h"

namespace shared {
namespace {

// The name must match exactly: a trailing slash, an extra letter, an added suffix or an empty path
// finds no layout.
TEST(DataFileLookupTest, NamesAndPathsFindTheirLayout) {
  const struct {
    const char* path;
    std::optional<DataFile> file;
  } rows[] = {
      {"GOLFSTAT.DAT", DataFile::kRounds},  {"work/MEMBER.DAT", DataFile::kMembers},
      {"/a/b/course.dat", DataFile::kCourse}, {"MEMBER.DAT/", std::nullopt},
      {"MEMBERS.DAT", std::nullopt},        {"", std::nullopt},
      {"GOLFSTAT.DAT.broken", std::nullopt},
  };
  for (const auto& row : rows) {
    std::optional<DataFileLayout> layout = DataFileLayoutNamed(row.path);
    // Presence is checked first, so the file is compared only when a layout was found.
    ASSERT_EQ(layout.has_value(), row.file.has_value()) << row.path;
    if (layout) {
      EXPECT_EQ(layout->file, *row.file) << row.path;
    }
  }
}

}  // namespace
}  // namespace shared
