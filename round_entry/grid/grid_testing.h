// Test support for the scorecard grid and its users: a memory terminal that remembers what
// was written to the message line, and course records with chosen pars. Tests only.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/memory_terminal.h"
#include "shared/course_file.h"
#include "shared/record_text.h"

namespace grid_testing {

// Every text written at line 23 column 3 (messages, legends, questions) is kept, trailing
// blanks removed, so that a test sees a message that a later legend replaced; and the
// cursor position of every key read, so that a test sees where an entry was taken.
class RecordingTerminal : public platform::MemoryTerminal {
 public:
  void Display(int line, int col, std::string_view text, bool emphasised = false) override {
    if (line == 23 && col == 3) {
      std::string kept(text);
      kept.erase(kept.find_last_not_of(' ') + 1);
      messages_.push_back(kept);
    }
    platform::MemoryTerminal::Display(line, col, text, emphasised);
  }
  void SetCursor(int line, int col) override {
    cursor_ = {line, col};
    platform::MemoryTerminal::SetCursor(line, col);
  }
  platform::Key ReadKey() override {
    key_positions_.push_back(cursor_);
    return platform::MemoryTerminal::ReadKey();
  }

  const std::vector<std::string>& messages() const { return messages_; }
  void ClearMessages() { messages_.clear(); }
  // Where the cursor stood at every key read, as (line, column).
  const std::vector<std::pair<int, int>>& key_positions() const { return key_positions_; }

 private:
  std::vector<std::string> messages_;
  std::pair<int, int> cursor_{1, 1};
  std::vector<std::pair<int, int>> key_positions_;
};

// A set-up course record of |tee_area| whose hole pars are the 18 digits |pars|.
inline shared::CourseRecord CourseWithPars(std::string_view pars, std::string_view tee_area = "1") {
  shared::CourseRecord course;
  course.tee_area = std::string(tee_area);
  course.course_name = shared::PadTo("PINE VALLEY", 25);
  course.group_name = shared::PadTo("SATURDAY GROUP", 25);
  course.hole_par = std::string(pars);
  shared::UpdateParTotals(&course);
  return course;
}

// Four par-3 holes, all in the front nine (holes 2, 4, 6 and 8); front 36, back 36, 72.
inline constexpr std::string_view kFourParThrees =
    "535353534"
    "444444444";

}  // namespace grid_testing
