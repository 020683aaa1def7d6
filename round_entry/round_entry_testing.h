// Test support for VORNGS01: a fixture with the three data files in a memory store (a
// course, two members), the control files, the recording terminal, and key scripts that
// fill the scorecard. Tests only.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "round_entry/grid/grid_testing.h"
#include "round_entry/round_entry.h"
#include "shared/course_file.h"
#include "shared/data_files.h"
#include "shared/member_file.h"
#include "shared/round_file.h"
#include "shared/test_doubles.h"
#include "shared/test_platform.h"

namespace round_entry_testing {

// Keys that fill one nine of the grid in cell order: every value typed and ended with
// |enter| ("<Enter>" for the memory terminal's script, "\r" for a real terminal).
inline std::string NineKeys(std::string_view score, std::string_view putts,
                            std::string_view penalty, std::string_view fairway,
                            std::string_view green, std::string_view enter = "<Enter>") {
  std::string keys;
  for (std::string_view row : {score, putts, penalty, fairway, green}) {
    for (char c : row) keys += std::string(1, c) + std::string(enter);
  }
  return keys;
}

inline shared::MemberRecord Member(std::string number, std::string suffix, std::string name,
                                   std::string status) {
  shared::MemberRecord member;
  member.member_number = std::move(number);
  member.member_suffix = std::move(suffix);
  member.member_name = shared::PadTo(name, 30);
  member.member_status = std::move(status);
  return member;
}

// A round of member 0012-1 with the given key fields, played on 06/15/2026 unless given.
inline shared::RoundRecord StoredRound(std::string tee_area, std::string round_type,
                                       std::string round_number,
                                       std::string date_played = "20260615") {
  shared::RoundRecord round;
  round.member_number = "0012";
  round.member_suffix = "1";
  round.date_played = std::move(date_played);
  round.tee_area = std::move(tee_area);
  round.round_type = std::move(round_type);
  round.round_number = std::move(round_number);
  round.accounting_date = "20261212";
  return round;
}

// A test clock that keeps the message line (trimmed) at every clock pause.
class MessageClock : public shared::TestClock {
 public:
  // The terminal must outlive the clock.
  explicit MessageClock(const platform::Terminal& terminal) : terminal_(terminal) {}
  void Pause() override {
    std::string text = terminal_.TextAt(23, 3, 76);
    text.erase(text.find_last_not_of(' ') + 1);
    messages_.push_back(text);
    shared::TestClock::Pause();
  }
  const std::vector<std::string>& messages() const { return messages_; }

 private:
  const platform::Terminal& terminal_;
  std::vector<std::string> messages_;
};

class RoundEntryTest : public ::testing::Test {
 protected:
  // Tee area 1 has par 3 on holes 2, 4, 6, 8; tee areas 2 and 3 are all par 4.
  static constexpr std::string_view kFrontPars = "535353534" "444444444";

  void SetUp() override {
    for (shared::DataFile file : {shared::DataFile::kRounds, shared::DataFile::kMembers,
                                  shared::DataFile::kCourse}) {
      const shared::DataFileLayout& layout = shared::LayoutOf(file);
      ASSERT_TRUE(memory_->Create(std::string(layout.name), layout.record_length,
                                  shared::KeySpecOf(file))
                      .exact_ok());
    }
    LoadCourse({Course("1", kFrontPars), Course("2", std::string(18, '4')),
                Course("3", std::string(18, '4'))});
    Load(shared::DataFile::kMembers, {Member("0012", "1", "SMITH, JOHN", "A").Format(),
                                      Member("0012", "2", "SMITH, JANE", "I").Format()});
    files_.Put("DATE.CTL", {"12122026"});
  }

  static shared::CourseRecord Course(std::string_view tee_area, std::string_view pars) {
    return grid_testing::CourseWithPars(pars, tee_area);
  }

  void LoadCourse(const std::vector<shared::CourseRecord>& records) {
    std::vector<std::string> texts;
    for (const auto& record : records) texts.push_back(record.Format());
    Load(shared::DataFile::kCourse, texts);
  }

  void LoadRounds(const std::vector<shared::RoundRecord>& rounds) {
    std::vector<std::string> texts;
    for (const auto& round : rounds) texts.push_back(round.Format());
    Load(shared::DataFile::kRounds, texts);
  }

  void Load(shared::DataFile file, const std::vector<std::string>& records) {
    std::unique_ptr<platform::IndexedFile> opened;
    ASSERT_TRUE(shared::OpenDataFile(*memory_, file, &opened).exact_ok());
    for (const std::string& record : records) {
      const platform::FileStatus status = opened->Write(record);
      ASSERT_TRUE(status.ok()) << status.str();
    }
    ASSERT_TRUE(opened->Close().exact_ok());
  }

  // The rounds in primary-key order.
  std::vector<std::string> DumpRounds() {
    std::unique_ptr<platform::IndexedFile> opened;
    EXPECT_TRUE(shared::OpenDataFile(*memory_, shared::DataFile::kRounds, &opened).exact_ok());
    std::vector<std::string> records;
    if (!opened->Start(shared::kRoundPrimaryKey, platform::Relation::kNotLess, " ").ok()) {
      return records;  // no round at all
    }
    std::string record;
    while (opened->ReadNext(&record).ok()) records.push_back(record);
    return records;
  }

  int RunWith(std::string_view keys, std::string_view switch_list = "(+3+5)") {
    terminal_.Script(keys);
    shared::Program program(round_entry::kProgramName, terminal_, store_, files_, clock_);
    return round_entry::Run(program, shared::Switches::Parse(switch_list));
  }

  // |length| characters from (line, col) while the program waited for key |wait|.
  std::string At(size_t wait, int line, int col, int length) {
    return terminal_.waits().at(wait).TextAt(line, col, length);
  }
  std::pair<int, int> CursorAt(size_t wait) { return terminal_.waits().at(wait).cursor(); }
  // The message line (columns 3-78, trailing blanks removed) at wait |wait|.
  std::string MessageAt(size_t wait) {
    std::string text = At(wait, 23, 3, 76);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
  // The message beside the enter pause at wait |wait| (columns 3-63, trailing blanks
  // removed), or "(no pause)" when "Press [Enter]" does not stand at 23/64.
  std::string PausedMessageAt(size_t wait) {
    if (At(wait, 23, 64, 13) != "Press [Enter]") return "(no pause)";
    std::string text = At(wait, 23, 3, 61);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
  // The cursor of every wait, in order.
  std::vector<std::pair<int, int>> Cursors() {
    std::vector<std::pair<int, int>> cursors;
    for (const auto& wait : terminal_.waits()) cursors.push_back(wait.cursor());
    return cursors;
  }

  shared::TestTerminal terminal_;
  std::unique_ptr<platform::IndexedFileStore> memory_ = platform::NewMemoryIndexedFileStore();
  shared::FaultyIndexedFileStore store_{*memory_};
  shared::TestTextFiles files_;
  MessageClock clock_{terminal_};
};

}  // namespace round_entry_testing
