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
#include "shared/test_program_support.h"
#include "shared/test_report_bed.h"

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

// A round of member 0012-1 with the given key fields, played on 06/15/2026 unless given,
// entered on the working date.
inline shared::RoundRecord StoredRound(std::string tee_area, std::string round_type,
                                       std::string round_number,
                                       std::string date_played = "20260615") {
  shared::RoundRecord round =
      shared::TestRound("00121", date_played, round_type, tee_area, round_number);
  round.accounting_date = "20261212";
  return round;
}

class RoundEntryTest : public ::testing::Test {
 protected:
  // Tee area 1 has par 3 on holes 2, 4, 6, 8; tee areas 2 and 3 are all par 4.
  static constexpr std::string_view kFrontPars = "535353534" "444444444";

  void SetUp() override {
    ASSERT_TRUE(shared::CreateDataFiles(*memory_).exact_ok());
    LoadCourse({Course("1", kFrontPars), Course("2", std::string(18, '4')),
                Course("3", std::string(18, '4'))});
    Load(shared::DataFile::kMembers, {shared::TestMember("00121", "SMITH, JOHN", "A").Format(),
                                      shared::TestMember("00122", "SMITH, JANE", "I").Format()});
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
    const platform::FileStatus status = shared::LoadRecords(*memory_, file, records);
    ASSERT_TRUE(status.exact_ok()) << status.str();
  }

  // The rounds in primary-key order.
  std::vector<std::string> DumpRounds() {
    return shared::DumpRecords(*memory_, shared::DataFile::kRounds);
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
  shared::MessageClock clock_{terminal_};
};

}  // namespace round_entry_testing
