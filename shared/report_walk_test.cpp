// Tests of the criteria walk: the field cursor under Enter, F1, the previous-field key, the
// other function keys, the quit prompt and the start prompt.
#include "shared/report_walk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/field_entry.h"
#include "shared/record_text.h"
#include "shared/test_doubles.h"

namespace shared {
namespace {

// Three one-character fields at line 10, columns 10, 20 and 30. A field whose typed value is
// "b" fails its check and sends the walk back to field 1. The trace lists the fields as
// they are entered ("1", "2", ...) and the checks as they run ("c2").
class WalkBed {
 public:
  explicit WalkBed(const char* keys) {
    terminal_.Script(keys);
    for (int n = 1; n <= 3; ++n) {
      CriteriaField field;
      field.enter = [this, n] {
        trace_ += std::to_string(n) + " ";
        return platform::AcceptField(terminal_, platform::Field{10, 10 * n, 1}, &values_[n - 1]);
      };
      field.check = [this, n] {
        trace_ += "c" + std::to_string(n) + " ";
        return values_[n - 1] == "b" ? 1 : n + 1;
      };
      fields_.push_back(field);
    }
  }

  WalkEnd Walk() { return CriteriaWalk(terminal_, kLegendPreviousQuit, fields_); }
  const std::string& trace() const { return trace_; }
  TestTerminal& terminal() { return terminal_; }

 private:
  TestTerminal terminal_;
  std::vector<CriteriaField> fields_;
  std::string values_[3] = {" ", " ", " "};
  std::string trace_;
};

TEST(CriteriaWalkTest, FieldCursorFollowsTheKeys) {
  struct Case {
    const char* what;
    const char* keys;
    WalkEnd end;
    const char* trace;
  };
  const Case cases[] = {
      {"Enter on every field, then Y", "<Enter><Enter><Enter>Y<Enter>", WalkEnd::kRun,
       "1 c1 2 c2 3 c3 "},
      {"F1 on field 1 stays on field 1", "<F1><Enter><Enter><Enter>y<Enter>", WalkEnd::kRun,
       "1 1 c1 2 c2 3 c3 "},
      {"F1 and the previous-field key go back unchecked", "<Enter>a<F1><Enter>a<Up><Enter><Enter><Enter>Y<Enter>",
       WalkEnd::kRun, "1 c1 2 1 c1 2 1 c1 2 c2 3 c3 "},
      {"F2, F3, F5-F7 enter the same field again", "<Enter><F2><F3><F5><F6><F7><Enter><Enter>Y<Enter>",
       WalkEnd::kRun, "1 c1 2 2 2 2 2 2 c2 3 c3 "},
      {"a failed check goes where it says", "<Enter>b<Enter><Enter>a<Enter><Enter>Y<Enter>",
       WalkEnd::kRun, "1 c1 2 c2 1 c1 2 c2 3 c3 "},
      {"N at the start prompt goes back to field 1",
       "<Enter><Enter><Enter>n<Enter><Enter><Enter><Enter>Y<Enter>", WalkEnd::kRun,
       "1 c1 2 c2 3 c3 1 c1 2 c2 3 c3 "},
      {"only the typed character counts at the start prompt",
       "<Enter><Enter><Enter><Esc><F4>x<Enter>Y<Esc>", WalkEnd::kRun, "1 c1 2 c2 3 c3 "},
      {"Esc, then N at the quit prompt resumes the field", "<Enter><Esc>n<Enter><Enter><Enter>Y<Enter>",
       WalkEnd::kRun, "1 c1 2 2 c2 3 c3 "},
      {"F4, then Y at the quit prompt ends the walk", "<Enter><F4>Y<Enter>", WalkEnd::kQuit,
       "1 c1 2 "},
      {"anything else at the quit prompt asks again", "<Esc>x<Enter> <Enter>y<Enter>",
       WalkEnd::kQuit, "1 "},
  };
  for (const Case& c : cases) {
    WalkBed bed(c.keys);
    EXPECT_EQ(bed.Walk(), c.end) << c.what;
    EXPECT_EQ(bed.trace(), c.trace) << c.what;
    EXPECT_EQ(bed.terminal().keys_left(), 0u) << c.what;
  }
}

TEST(CriteriaWalkTest, PromptsStandOnTheMessageLineWithTheirEntries) {
  WalkBed bed("<Esc>N<Enter><F4><Enter><Enter><Enter><Enter>n<Enter><Esc>Y<Enter>");
  EXPECT_EQ(bed.Walk(), WalkEnd::kQuit);
  const auto& waits = bed.terminal().waits();
  // Field 1 first, under the key legend.
  EXPECT_EQ(waits[0].TextAt(23, 3, 76), PadTo(kLegendPreviousQuit, 76));
  // The quit prompt shows the quit flag, "N" until something else is typed.
  EXPECT_EQ(waits[1].TextAt(23, 3, 76), PadTo("Quit Report?  (Y/N): N", 76));
  EXPECT_EQ(waits[1].cursor(), std::make_pair(23, 24));
  // After N the legend is back and field 1 is entered again.
  EXPECT_EQ(waits[3].TextAt(23, 3, 76), PadTo(kLegendPreviousQuit, 76));
  EXPECT_EQ(waits[3].cursor(), std::make_pair(10, 10));
  // F4 then Enter on the shown N resumes as well.
  EXPECT_EQ(waits[4].TextAt(23, 3, 22), "Quit Report?  (Y/N): N");
  // The start prompt with a blank answer at column 25.
  EXPECT_EQ(waits[8].TextAt(23, 3, 76), PadTo("Start Report?  (Y/N):", 76));
  EXPECT_EQ(waits[8].cursor(), std::make_pair(23, 25));
}

}  // namespace
}  // namespace shared
