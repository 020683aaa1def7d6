// Tests of the field sequence's navigation and of the quit prompt.
#include "round_entry/grid/field_sequence.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "round_entry/grid/grid_testing.h"

namespace scorecard {
namespace {

// Key statuses are written as class and number. Per FieldOutcome, class '0' is Enter and classes
// '1' and '2' are acted on by the sequence.
constexpr platform::KeyStatus kF1{'1', 1};
constexpr platform::KeyStatus kUp{'2', 5};
constexpr platform::KeyStatus kEsc{'1', 0};
constexpr platform::KeyStatus kF4{'1', 4};
constexpr platform::KeyStatus kF7{'1', 7};

struct SequenceCase {
  const char* what;
  std::vector<FieldOutcome> outcomes;  // what the handler reports, in turn
  std::string quit_keys;               // typed at the quit prompt(s)
  std::vector<int> visited;            // the fields the handler was called for
  SequenceEnd end;
  std::vector<int> toggled;            // fields F7 was pressed on
};

// FieldOutcome::Key also sets kStay, but the sequence looks only at the key.
FieldOutcome Key(platform::KeyStatus key) { return FieldOutcome::Key(key); }
const FieldOutcome kNext = FieldOutcome::Next();

// Every case runs a three-field sequence from field 1, with the handler returning the scripted
// outcomes in turn. For example, in the back-one case the steps are Next to 2, Next to 3, F1 to 2,
// previous-field to 1, then three Nexts past 3, giving visited {1,2,3,2,1,2,3}.
TEST(FieldSequenceTest, Navigation) {
  const SequenceCase cases[] = {
      {"Enter walks every field and ends past the last", {kNext, kNext, kNext}, "", {1, 2, 3},
       SequenceEnd::kCompleted, {}},
      {"F1 on the first field stays there", {Key(kF1), kNext, kNext, kNext}, "", {1, 1, 2, 3},
       SequenceEnd::kCompleted, {}},
      {"F1 and the previous-field key go back one field",
       {kNext, kNext, Key(kF1), Key(kUp), kNext, kNext, kNext}, "", {1, 2, 3, 2, 1, 2, 3},
       SequenceEnd::kCompleted, {}},
      {"a failed check stays", {FieldOutcome::Stay(), kNext, kNext, kNext}, "", {1, 1, 2, 3},
       SequenceEnd::kCompleted, {}},
      {"a handler's move back, never before field 1",
       {FieldOutcome::Previous(), kNext, FieldOutcome::Previous(), kNext, kNext, kNext}, "",
       {1, 1, 2, 1, 2, 3}, SequenceEnd::kCompleted, {}},
      {"a jump, and a jump outside the fields stays",
       {kNext, kNext, FieldOutcome::JumpTo(1), FieldOutcome::JumpTo(9), kNext, kNext, kNext}, "",
       {1, 2, 3, 1, 1, 2, 3}, SequenceEnd::kCompleted, {}},
      {"F2, F3, F5 and F6 leave the cursor",
       {Key({'1', 2}), Key({'1', 3}), Key({'1', 5}), Key({'1', 6}), kNext, kNext, kNext}, "",
       {1, 1, 1, 1, 1, 2, 3}, SequenceEnd::kCompleted, {}},
      {"F7 calls the toggle with the field and stays", {kNext, Key(kF7), kNext, kNext}, "",
       {1, 2, 2, 3}, SequenceEnd::kCompleted, {2}},
      {"Esc then Q quits", {kNext, Key(kEsc)}, "Q<Enter>", {1, 2}, SequenceEnd::kQuit, {}},
      {"F4 then q quits", {Key(kF4)}, "q<Enter>", {1}, SequenceEnd::kQuit, {}},
      {"R resumes on the same field; another answer asks again",
       {kNext, Key(kEsc), kNext, kNext}, "x<Enter><F4><Enter>r<Enter>", {1, 2, 2, 3},
       SequenceEnd::kCompleted, {}},
  };
  for (const SequenceCase& c : cases) {
    SCOPED_TRACE(c.what);
    grid_testing::RecordingTerminal terminal;
    // Only the quit prompt reads keys, so the script holds just its answers.
    terminal.Script(c.quit_keys);
    // A deque lets each call take the next outcome from the front.
    std::deque<FieldOutcome> outcomes(c.outcomes.begin(), c.outcomes.end());
    std::vector<int> visited;
    std::vector<int> toggled;
    const FieldSequence sequence{3,
                                 {"Quit ADD?  Q=Quit, R=Resume", 31, "F1=PREV-F   F4=QUIT"},
                                 [&toggled](int field) { toggled.push_back(field); }};
    const SequenceEnd end = RunFieldSequence(terminal, sequence, 1, [&](int field) {
      visited.push_back(field);
      // Records a failure when the sequence calls the handler more often than the case scripted.
      if (outcomes.empty()) {
        ADD_FAILURE() << "handler called more often than scripted";
        return FieldOutcome::JumpTo(99);
      }
      FieldOutcome outcome = outcomes.front();
      outcomes.pop_front();
      return outcome;
    });
    EXPECT_EQ(end, c.end);
    EXPECT_EQ(visited, c.visited);
    EXPECT_EQ(toggled, c.toggled);
    // Zero keys left shows the prompts read exactly the scripted answers.
    EXPECT_EQ(terminal.keys_left(), 0u);
  }
}

// With no toggle, F7 on field 1 leaves the cursor there, so field 1 is visited twice before field
// 2.
TEST(FieldSequenceTest, WithoutAToggleF7DoesNothing) {
  grid_testing::RecordingTerminal terminal;
  std::vector<int> visited;
  const FieldSequence sequence{2, {"Quit BROWSE?  Q=Quit, R=Resume", 34, "F1=PREV-F   F4=QUIT"},
                               nullptr};
  int calls = 0;
  RunFieldSequence(terminal, sequence, 1, [&](int field) {
    visited.push_back(field);
    // The first call returns F7 and every later call returns Next.
    return ++calls == 1 ? Key(kF7) : kNext;
  });
  EXPECT_EQ(visited, (std::vector<int>{1, 1, 2}));
}

// "x" is rejected, so the question is shown a second time, and "R" then restores the legend,
// giving three messages.
TEST(QuitPromptTest, AsksAtTheCallersPlaceUntilQOrR) {
  grid_testing::RecordingTerminal terminal;
  terminal.Script("x<Enter>R<Enter>");
  const QuitPrompt prompt{"Quit MODIFY?  Q=Quit, R=Resume", 34, "F1=PREV-F   F4=QUIT   F7=TOGGLE"};
  EXPECT_FALSE(AskQuit(terminal, prompt));
  EXPECT_EQ(terminal.messages(),
            (std::vector<std::string>{"Quit MODIFY?  Q=Quit, R=Resume",
                                      "Quit MODIFY?  Q=Quit, R=Resume",
                                      "F1=PREV-F   F4=QUIT   F7=TOGGLE"}));
  // Both answers were taken at line 23 column 34.
  for (const auto& position : terminal.key_positions()) {
    EXPECT_EQ(position, std::make_pair(23, 34));
  }
  // Four scripted keys, two answers each followed by Enter, all read at the prompt's column.
  EXPECT_EQ(terminal.key_positions().size(), 4u);
  // The legend is 31 characters long and starts at column 3 of the message line.
  EXPECT_EQ(terminal.TextAt(23, 3, 31), "F1=PREV-F   F4=QUIT   F7=TOGGLE");
}

}  // namespace
}  // namespace scorecard
