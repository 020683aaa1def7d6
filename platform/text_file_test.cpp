// Tests of the line-sequential text files: first lines with either line end, missing and
// empty files, and the atomic replacement written with CR LF.
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/test_temp_dir.h"

namespace platform {
namespace {

class TextFileTest : public testing::Test {
 protected:
  void Put(const std::string& contents) {
    std::ofstream(path_, std::ios::binary | std::ios::trunc) << contents;
  }
  std::string Get() {
    std::ifstream in(path_, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }

  TestTempDir temp_;
  const std::string dir_ = temp_.path();
  const std::string path_ = temp_.File("DATE.CTL");
  std::unique_ptr<TextFiles> files_ = NewDiskTextFiles();
};

TEST_F(TextFileTest, FirstLineIsReadWithEitherLineEnd) {
  struct Row {
    std::string contents;
    const char* status;
    const char* line;
  } const rows[] = {
      {"01152024\r\n", "00", "01152024"},
      {"01152024\n", "00", "01152024"},
      {"01152024", "00", "01152024"},  // no line end at all
      {"701\r\n712\r\n", "00", "701"},
      {"\r\n701\r\n", "00", ""},
      {"7 1\r\r\n", "00", "7 1\r"},  // only the CR of the line end goes
      {"", "10", "unchanged"},
      {std::string(10000, 'x') + "\n", "00", nullptr},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.contents.substr(0, 20));
    Put(r.contents);
    std::string line = "unchanged";
    EXPECT_EQ(files_->ReadFirstLine(path_, &line).str(), r.status);
    EXPECT_EQ(line, r.line != nullptr ? r.line : std::string(10000, 'x'));
  }
}

TEST_F(TextFileTest, MissingOrUnreadableFilesGiveTheirStatus) {
  std::string line;
  EXPECT_EQ(files_->ReadFirstLine(path_, &line).str(), "35");
  EXPECT_EQ(files_->ReadFirstLine(dir_, &line).str(), "30");  // a directory
  EXPECT_EQ(files_->WriteLines(dir_ + "/missing/COLOR.CTL", {"701"}).str(), "35");
}

TEST_F(TextFileTest, WriteLinesReplacesTheWholeFileWithCrLfLines) {
  ASSERT_EQ(files_->WriteLines(path_, {"01152024"}).str(), "00");
  EXPECT_EQ(Get(), "01152024\r\n");
  Put("a much longer old content\nwith two lines\n");
  ASSERT_EQ(files_->WriteLines(path_, {"723", ""}).str(), "00");
  EXPECT_EQ(Get(), "723\r\n\r\n");
  ASSERT_EQ(files_->WriteLines(path_, {}).str(), "00");
  EXPECT_EQ(Get(), "");
  std::string line;
  ASSERT_EQ(files_->WriteLines(path_, {"775"}).str(), "00");
  ASSERT_EQ(files_->ReadFirstLine(path_, &line).str(), "00");
  EXPECT_EQ(line, "775");
  // Nothing but the file itself is left in its directory.
  int entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
    EXPECT_EQ(entry.path().string(), path_);
    ++entries;
  }
  EXPECT_EQ(entries, 1);
}

TEST_F(TextFileTest, WriteLinesNeverLeavesAHalfWrittenFile) {
  Put("701\r\n");
  // The old file is replaced whole, never truncated and rewritten in place: a reader that
  // opened it before still reads the old contents to the end.
  std::ifstream reader(path_, std::ios::binary);
  ASSERT_EQ(files_->WriteLines(path_, {"712"}).str(), "00");
  std::ostringstream old_contents;
  old_contents << reader.rdbuf();
  EXPECT_EQ(old_contents.str(), "701\r\n");
  EXPECT_EQ(Get(), "712\r\n");
  // The replacement goes through a new file: a name that is a directory cannot be replaced,
  // and the failure leaves no new file behind.
  const std::string blocked = dir_ + "/BLOCKED";
  std::filesystem::create_directory(blocked);
  EXPECT_FALSE(files_->WriteLines(blocked, {"712"}).ok());
  EXPECT_TRUE(std::filesystem::is_directory(blocked));
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir_)) ++entries;
  EXPECT_EQ(entries, 2);
  EXPECT_EQ(Get(), "712\r\n");
}

}  // namespace
}  // namespace platform
