// Tests of REBUILD on the data files of a working directory: each file rebuilt with its
// keys and still opened by the programs, records that cannot be placed set aside, the
// summary it prints, and its exit status.
#include "rebuild/rebuild_main.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "gtest/gtest.h"
#include "platform/indexed_file.h"
#include "platform/test_temp_dir.h"
#include "shared/data_files.h"

namespace rebuild {
namespace {

namespace fs = std::filesystem;

// Runs RunRebuild in-process on string streams, with files in a temporary directory written
// through a disk indexed-file store.
class RebuildMainTest : public testing::Test {
 protected:
  // Each Run replaces out_ and err_, so checks see only the latest run's output.
  int Run(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int code = RunRebuild(args, out, err);
    out_ = out.str();
    err_ = err.str();
    return code;
  }
  // The menu's command line for |file|.
  std::vector<std::string> MenuArgs(const shared::DataFileLayout& layout) {
    // The menu's six arguments, with the file as a full path inside the temporary directory; that
    // is why the summary lines name Path(...).
    return {"//q", Path(layout.name), "/k:" + std::string(layout.key_spec), "/i", "/v", "/e"};
  }
  std::string Path(std::string_view name) const { return temp_.File(std::string(name)); }

  // Creates |layout|'s file with |spec| (its own when empty) holding |records|.
  void Create(const shared::DataFileLayout& layout, const std::vector<std::string>& records,
              std::string spec = "") {
    if (spec.empty()) spec = layout.key_spec;
    const platform::KeySpec keys = *platform::KeySpec::Parse(spec);
    // "00" is the success status. The file is created empty, then opened to write |records|, then
    // closed.
    ASSERT_EQ(store_->Create(Path(layout.name), layout.record_length, keys).str(), "00");
    std::unique_ptr<platform::IndexedFile> file;
    ASSERT_EQ(store_->Open(Path(layout.name), layout.record_length, keys, &file).str(), "00");
    for (const std::string& record : records) ASSERT_TRUE(file->Write(record).ok()) << record;
    ASSERT_EQ(file->Close().str(), "00");
  }
  // The records of |layout|'s file in primary-key order, opened as the programs open it.
  std::vector<std::string> Records(const shared::DataFileLayout& layout) {
    std::vector<std::string> records;
    std::unique_ptr<platform::IndexedFile> file;
    // Opened with the layout's key spec, as the programs open it; a failing open is reported and
    // yields no records.
    platform::FileStatus status = store_->Open(Path(layout.name), layout.record_length,
                                               *platform::KeySpec::Parse(layout.key_spec), &file);
    EXPECT_EQ(status.str(), "00");
    if (!status.ok()) return records;
    std::string record;
    // Key 0 is the primary key, and "not less than" the empty value starts before the first
    // record. Reading stops at the first status that is not ok.
    status = file->Start(0, platform::Relation::kNotLess, "");
    while (status.ok() && (status = file->ReadNext(&record)).ok()) records.push_back(record);
    return records;
  }

  platform::TestTempDir temp_;
  // A disk store, since RunRebuild works on the file by its path.
  std::unique_ptr<platform::IndexedFileStore> store_ = platform::NewDiskIndexedFileStore();
  std::string out_, err_;
};

// A record of |length| characters starting with |start|, padded with |fill|.
std::string Record(std::string start, int length, char fill = ' ') {
  // resize also truncates |start| if it is longer than |length|.
  start.resize(static_cast<size_t>(length), fill);
  return start;
}

TEST_F(RebuildMainTest, EachDataFileIsRebuiltWithItsKeys) {
  // One list per entry of kDataFiles, in its order: rounds of 114 characters, members of 104 and
  // course records of 75, matching each layout's record length and given in primary-key order.
  const std::vector<std::string> records[] = {
      {Record("0001120240601121", 114, '0'), Record("0001120240601122", 114, '0'),
       Record("0002120240530331", 114, '0')},
      {Record("00011SMITH, JOHN", 104), Record("00021ADAMS, ANN", 104),
       Record("00022ADAMS, BOB", 104)},
      {Record("1PINE", 75), Record("2PINE", 75), Record("3PINE", 75)},
  };
  for (size_t i = 0; i < shared::kDataFiles.size(); ++i) {
    const shared::DataFileLayout& layout = shared::kDataFiles[i];
    SCOPED_TRACE(layout.name);
    Create(layout, records[i]);
    // //q leaves only the summary on out_, and no "Note:" line appears because the menu's keys
    // equal the layout's, so out_ must match the eight lines exactly.
    ASSERT_EQ(Run(MenuArgs(layout)), kRebuilt) << out_ << err_;
    // GOLFSTAT's spec has four keys, MEMBER's two and COURSE's one, so the "Keys rebuilt" line
    // differs per file.
    const int keys = static_cast<int>(platform::KeySpec::Parse(layout.key_spec)->keys.size());
    const std::vector<std::string> expected = {
        "Rebuilt " + Path(layout.name) + " with keys " + std::string(layout.key_spec),
        "  Records read ................. 3",
        "  Records written .............. 3",
        "  Keys rebuilt ................. " + std::to_string(keys),
        "  Duplicates of a unique key ... 0",
        "  Wrong record length .......... 0",
        "Verified: every key reads 3 records in order.",
        "Rebuild of " + Path(layout.name) + " complete.",
    };
    std::ostringstream joined;
    for (const std::string& line : expected) joined << line << "\n";
    EXPECT_EQ(out_, joined.str());
    EXPECT_EQ(Records(layout), records[i]);
  }
}

TEST_F(RebuildMainTest, DuplicatePrimaryKeyGoesToTheSideFileAndNothingIsLost) {
  // Stored with primary key 1+14, the ID plus nine name characters, twin and kept are distinct,
  // but under the system key 1+5 both are 00011. "00011SMITH, JA" sorts before "00011SMITH, JO",
  // so kept comes first in stored order and twin is set aside, although twin was written first.
  const shared::DataFileLayout& members = shared::LayoutOf(shared::DataFile::kMembers);
  // Stored with a longer primary key, two members share the member ID of the system's key;
  // the first in the stored order keeps it.
  const std::string kept = Record("00011SMITH, JANE", 104);
  const std::string twin = Record("00011SMITH, JOHN", 104);
  const std::string other = Record("00021ADAMS, ANN", 104);
  Create(members, {twin, kept, other}, "1+14:6+30d");

  std::vector<std::string> args = MenuArgs(members);
  // /e is the last menu argument; without it the duplicate stops the rebuild with status 22.
  args.pop_back();  // without /e nothing is changed
  EXPECT_EQ(Run(args), kNotRebuilt);
  EXPECT_NE(out_.find("was not rebuilt (status 22)"), std::string::npos) << out_;
  EXPECT_NE(out_.find("The file is unchanged."), std::string::npos) << out_;
  std::unique_ptr<platform::IndexedFile> file;
  // The file still opens with its old keys, which shows it was left unchanged.
  EXPECT_EQ(store_->Open(Path(members.name), 104, *platform::KeySpec::Parse("1+14:6+30d"), &file)
                .str(),
            "00");
  // Closed before the next run rebuilds the same file.
  file.reset();

  ASSERT_EQ(Run(MenuArgs(members)), kRebuilt) << out_ << err_;
  EXPECT_NE(out_.find("  Keys before: 1+14:6+30d"), std::string::npos) << out_;
  EXPECT_NE(out_.find("  Records read ................. 3"), std::string::npos) << out_;
  EXPECT_NE(out_.find("  Duplicates of a unique key ... 1"), std::string::npos) << out_;
  const size_t at = out_.find("  Records set aside ............ 1  in ");
  ASSERT_NE(at, std::string::npos) << out_;
  // The side file's name runs from just after " in " to the end of that summary line.
  const size_t name = out_.find(" in ", at) + 4;
  const std::string side = out_.substr(name, out_.find('\n', at) - name);
  std::ifstream in(side);
  std::string line;
  // The set-aside record is written as one text line in the side file.
  ASSERT_TRUE(std::getline(in, line)) << side;
  EXPECT_EQ(line, twin);
  EXPECT_EQ(Records(members), (std::vector<std::string>{kept, other}));
}

TEST_F(RebuildMainTest, MissingFileAndWrongCommandLineFail) {
  const shared::DataFileLayout& course = shared::LayoutOf(shared::DataFile::kCourse);
  // No course file was created, so the rebuild fails with status 35 and exit code 1.
  EXPECT_EQ(Run(MenuArgs(course)), kNotRebuilt);
  EXPECT_NE(out_.find("was not rebuilt (status 35)"), std::string::npos) << out_;
  // A bad flag gives exit code 2 with the message and the usage on err_, while --help gives the
  // usage on out_ and code 0.
  EXPECT_EQ(Run({"COURSE.DAT", "/k:1+1", "/z"}), kCommandLineError);
  EXPECT_NE(err_.find("REBUILD: unknown flag /z"), std::string::npos) << err_;
  EXPECT_NE(err_.find("Usage: REBUILD //q FILE /k:KEYSPEC /i /v /e"), std::string::npos);
  EXPECT_EQ(Run({"--help"}), kRebuilt);
  EXPECT_NE(out_.find("/e          recover from errors"), std::string::npos) << out_;
}

TEST_F(RebuildMainTest, WithoutSlashIOnlyChecks) {
  const shared::DataFileLayout& course = shared::LayoutOf(shared::DataFile::kCourse);
  // The course file is stored with an extra key, 2+3d, that the system spec lacks.
  Create(course, {Record("1", 75)}, "1+1:2+3d");
  const auto before = fs::last_write_time(Path(course.name));
  // Check only: the stored keys differ from /k:1+1, so a rebuild is needed and the exit code is 1.
  EXPECT_EQ(Run({Path(course.name), "/k:1+1"}), kNotRebuilt);
  EXPECT_NE(out_.find("  Stored keys 1+1:2+3d, not 1+1"), std::string::npos) << out_;
  EXPECT_NE(out_.find("A rebuild is needed: run REBUILD with /i (and /e)."), std::string::npos);
  // The unchanged write time shows the check did not write the file.
  EXPECT_EQ(fs::last_write_time(Path(course.name)), before);
  ASSERT_EQ(Run({Path(course.name), "/k:1+1", "/i"}), kRebuilt) << out_;
  // After the rebuild with /i the stored keys match, so a plain check exits 0.
  EXPECT_EQ(Run({Path(course.name), "/k:1+1"}), kRebuilt);
  EXPECT_NE(out_.find("No rebuild is needed."), std::string::npos) << out_;
}

}  // namespace
}  // namespace rebuild
