// VORNGS06 start-up, key loop and the store of the chosen colour set.
#include "colours/colour_selection.h"

#include <optional>
#include <string>

#include "colours/colour_screen.h"
#include "platform/field_entry.h"
#include "shared/clock_pause.h"
#include "shared/control_files.h"
#include "shared/read_first.h"
#include "shared/screen_frame.h"
#include "shared/start_up.h"

namespace colours {
namespace {

constexpr int kKeyFieldLine = 23;
constexpr int kKeyFieldCol = 45;

// The colour set of COLOR.CTL when its first line is exactly one of the five colour
// records; nothing when the file is missing, empty, unreadable or holds anything else.
std::optional<shared::ColourSet> StoredColourSet(platform::TextFiles& files) {
  std::string line;
  if (!files.ReadFirstLine(std::string(shared::kColourControlFile), &line).exact_ok()) {
    return std::nullopt;
  }
  const shared::ColourSet& set = shared::ColourSetFromRecord(line);
  if (set.record() != line) return std::nullopt;
  return set;
}

const shared::ColourSet& ColourSetNumber(int number) {
  return shared::kColourSets[static_cast<size_t>(number - 1)];
}

class ColourSelection {
 public:
  // The program must outlive this screen.
  ColourSelection(shared::Program& program, const shared::CourseRecord& course,
                  std::optional<shared::ColourSet> stored)
      : program_(program),
        terminal_(program.terminal()),
        course_(course),
        stored_(stored),
        current_(stored ? stored->number : 1) {}

  void Paint() { PaintColourScreen(program_, ColourSetNumber(current_), course_); }

  // The key loop; returns once a colour set has been stored.
  void Run() {
    for (;;) {
      std::string key_field = " ";
      const platform::KeyStatus key = platform::AcceptField(
          terminal_,
          platform::Field{kKeyFieldLine, kKeyFieldCol, 1, platform::FieldKind::kText, true},
          &key_field);
      if (key.key_class != '1') continue;
      switch (key.key_number) {
        case 1:
          Page(-1);
          break;
        case 2:
          Page(+1);
          break;
        case 3:
          Store(/*quit=*/false);
          return;
        case 0:
        case 4:
          current_ = stored_ ? stored_->number : 1;
          Store(/*quit=*/true);
          return;
        default:
          break;
      }
    }
  }

 private:
  // F1 (|step| -1) or F2 (+1): the neighbouring colour set painted, or at either end the
  // message with the enter pause and the key legend again, the screen left as it is.
  void Page(int step) {
    const int next = current_ + step;
    if (next < 1 || next > static_cast<int>(shared::kColourSets.size())) {
      shared::MessageAndPause(terminal_, kNoMoreColours);
      shared::ShowMessage(terminal_, kColourLegend);
      return;
    }
    current_ = next;
    Paint();
  }

  // Replaces COLOR.CTL with the current colour set and tells the user. F4 and Esc store the
  // set valid at start silently, unless there was none.
  void Store(bool quit) {
    const platform::FileStatus status =
        shared::WriteColours(program_.text_files(), ColourSetNumber(current_));
    std::string_view message;
    if (!status.exact_ok() || (quit && !stored_)) {
      message = kDefaultColoursSaved;
    } else if (!quit) {
      message = kSelectedColoursSaved;
    }
    if (message.empty()) return;
    shared::ShowMessage(terminal_, message);
    shared::ClockPause(program_);
  }

  shared::Program& program_;
  platform::Terminal& terminal_;
  const shared::CourseRecord& course_;
  const std::optional<shared::ColourSet> stored_;  // the valid colour set found at start
  int current_;                                    // the colour set shown, 1-5
};

}  // namespace

int Run(shared::Program& program, const shared::Switches& switches) {
  if (!switches.launched()) shared::RefuseLaunch(program, kProgramName, /*bell=*/true);
  shared::OpenDataFiles(program, {shared::DataFile::kCourse});
  // The first tee area supplies the course banner; no course check is made.
  const shared::CourseRecord course = shared::ReadFirstCourseRecord(program);
  // COLOR.CTL is only read here; it is replaced once, at the end, so that a program stopped
  // in between leaves the earlier colour record in place.
  const std::optional<shared::ColourSet> stored = StoredColourSet(program.text_files());
  shared::ReadWorkingDate(program);
  program.KeyboardSetUp();

  ColourSelection selection(program, course, stored);
  selection.Paint();
  selection.Run();
  return 0;
}

}  // namespace colours
