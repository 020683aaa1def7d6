// Test support for VORNGS02: a fixture with the three data files in a memory store (a course
// with par-3 holes on the Front tee area, four members, rounds of three of them in key
// order), the control files, the recording terminal and the message clock. Tests only.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "round_browse/round_browse.h"
#include "round_entry/grid/grid_testing.h"
#include "shared/data_files.h"
#include "shared/member_file.h"
#include "shared/round_file.h"
#include "shared/test_doubles.h"
#include "shared/test_platform.h"
#include "shared/test_program_support.h"

namespace browse_testing {

// Tee area 1: par 3 on holes 2, 4, 6 and 8. Tee areas 2 and 3 are all par 4.
inline constexpr std::string_view kFrontPars = "535353534" "444444444";

// A round with the key fields given, accounting date 12/12/2026, and on every hole the round
// type covers score |score|, 2 putts, no penalty, fairway "*" and green "*" (the fairway of
// a par-3 hole is put right when the round is shown).
inline shared::RoundRecord Round(std::string_view member_id, std::string_view date_played,
                                 char tee_area, char round_type, char round_number = '1',
                                 char score = '4') {
  shared::RoundRecord round;
  round.member_number = std::string(member_id.substr(0, 4));
  round.member_suffix = std::string(member_id.substr(4, 1));
  round.date_played = std::string(date_played);
  round.tee_area = std::string(1, tee_area);
  round.round_type = std::string(1, round_type);
  round.round_number = std::string(1, round_number);
  round.accounting_date = "20261212";
  const int first = round_type == '2' ? 10 : 1;
  const int last = round_type == '1' ? 9 : 18;
  for (int hole = first; hole <= last; ++hole) {
    const size_t i = static_cast<size_t>(hole - 1);
    round.score[i] = score;
    round.putts[i] = '2';
    round.fairway[i] = '*';
    round.green[i] = '*';
  }
  return round;
}

inline shared::MemberRecord Member(std::string_view member_id, std::string_view name,
                                   std::string_view status) {
  shared::MemberRecord member;
  member.member_number = std::string(member_id.substr(0, 4));
  member.member_suffix = std::string(member_id.substr(4, 1));
  member.member_name = shared::PadTo(name, 30);
  member.member_status = std::string(status);
  return member;
}

class BrowseTest : public ::testing::Test {
 protected:
  // The rounds in key order: 0012-1 has a front nine (05/01/2026, Front tee) and an
  // eighteen-hole round (06/15/2026, Middle tee); the inactive 0012-2 a back nine
  // (06/10/2026, Middle); 0030-1 an eighteen-hole round (03/01/2026, Back). 0040-1 has none.
  const shared::RoundRecord kFront = Round("00121", "20260501", '1', '1');
  const shared::RoundRecord kEighteen = Round("00121", "20260615", '2', '3', '1', '5');
  const shared::RoundRecord kBack = Round("00122", "20260610", '2', '2');
  const shared::RoundRecord kLast = Round("00301", "20260301", '3', '3');

  void SetUp() override {
    ASSERT_TRUE(shared::CreateDataFiles(*memory_).exact_ok());
    Load(shared::DataFile::kCourse,
         {grid_testing::CourseWithPars(kFrontPars, "1").Format(),
          grid_testing::CourseWithPars(std::string(18, '4'), "2").Format(),
          grid_testing::CourseWithPars(std::string(18, '4'), "3").Format()});
    Load(shared::DataFile::kMembers,
         {Member("00121", "SMITH, JOHN", "A").Format(), Member("00122", "SMITH, JANE", "I").Format(),
          Member("00301", "JONES, MARY", "A").Format(), Member("00401", "BROWN, TOM", "A").Format()});
    LoadRounds({kFront, kEighteen, kBack, kLast});
    files_.Put("DATE.CTL", {"12122026"});
  }

  void LoadRounds(const std::vector<shared::RoundRecord>& rounds) {
    std::vector<std::string> texts;
    for (const auto& round : rounds) texts.push_back(round.Format());
    Load(shared::DataFile::kRounds, texts);
  }

  // GOLFSTAT.DAT holding |rounds| only.
  void ReplaceRounds(const std::vector<shared::RoundRecord>& rounds) {
    const std::vector<std::string> old = DumpRounds();
    std::unique_ptr<platform::IndexedFile> opened;
    ASSERT_TRUE(shared::OpenDataFile(*memory_, shared::DataFile::kRounds, &opened).exact_ok());
    for (const std::string& record : old) {
      ASSERT_TRUE(opened->Delete(record.substr(0, 16)).exact_ok());
    }
    ASSERT_TRUE(opened->Close().exact_ok());
    LoadRounds(rounds);
  }

  void Load(shared::DataFile file, const std::vector<std::string>& records) {
    const platform::FileStatus status = shared::LoadRecords(*memory_, file, records);
    ASSERT_TRUE(status.exact_ok()) << status.str();
  }

  // The rounds in primary-key order.
  std::vector<std::string> DumpRounds() {
    return shared::DumpRecords(*memory_, shared::DataFile::kRounds);
  }

  int RunWith(std::string_view keys, std::string_view switch_list = "(+5)") {
    terminal_.Script(keys);
    shared::Program program(round_browse::kProgramName, terminal_, store_, files_, clock_);
    return round_browse::Run(program, shared::Switches::Parse(switch_list));
  }

  // Keys that search for |member| ("12<Enter>1<Enter>" style number and suffix) from |date|
  // (blank: any date) and answer Y.
  static std::string Search(std::string_view number, std::string_view suffix,
                            std::string_view date = "") {
    return std::string(number) + "<Enter>" + std::string(suffix) + "<Enter>" +
           std::string(date) + "<Enter>Y<Enter>";
  }

  const std::vector<shared::TestTerminal::Wait>& waits() const { return terminal_.waits(); }
  // |length| characters from (line, col) at wait |wait| (the whole line from col when 0).
  std::string At(size_t wait, int line, int col, int length = 0) const {
    return waits().at(wait).TextAt(line, col, length);
  }
  std::pair<int, int> CursorAt(size_t wait) const { return waits().at(wait).cursor(); }
  // The message line (columns 3-78, trailing blanks removed) at wait |wait|.
  std::string MessageAt(size_t wait) const {
    std::string text = At(wait, 23, 3, 76);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
  // The message line at every wait, in order.
  std::vector<std::string> Messages() const {
    std::vector<std::string> messages;
    for (size_t i = 0; i < waits().size(); ++i) messages.push_back(MessageAt(i));
    return messages;
  }
  // Every message shown beside the enter pause (columns 3-63, trailing blanks removed).
  std::vector<std::string> PausedMessages() const {
    std::vector<std::string> messages;
    for (size_t i = 0; i < waits().size(); ++i) {
      if (At(i, 23, 64, 13) != "Press [Enter]") continue;
      std::string text = At(i, 23, 3, 61);
      messages.push_back(text.erase(text.find_last_not_of(' ') + 1));
    }
    return messages;
  }
  // The first wait from |from| on whose message line starts with |text|; fails the test and
  // gives the number of waits when there is none.
  size_t WaitWithMessage(std::string_view text, size_t from = 0) const {
    for (size_t i = from; i < waits().size(); ++i) {
      if (MessageAt(i).rfind(text, 0) == 0) return i;
    }
    ADD_FAILURE() << "no wait from " << from << " shows \"" << text << "\"";
    return waits().size();
  }

  shared::TestTerminal terminal_;
  std::unique_ptr<platform::IndexedFileStore> memory_ = platform::NewMemoryIndexedFileStore();
  shared::FaultyIndexedFileStore store_{*memory_};
  shared::TestTextFiles files_;
  shared::MessageClock clock_{terminal_};
};

inline constexpr std::string_view kBrowseLegend =
    "F1=PREV-R  F2=NEXT-R  F3=SCREEN  F4=QUIT  F5=MODIFY  F6=DELETE  F7=DATE";
// A screen position as the terminal reports the cursor: (line, column).
inline std::pair<int, int> Position(int line, int col) { return {line, col}; }

// From browsing: Esc to the search screen, Esc and "Q" to quit.
inline constexpr std::string_view kQuitBrowse = "<Esc><Esc>Q<Enter>";

}  // namespace browse_testing
