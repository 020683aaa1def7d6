// VORNGS05 start-up and browse loop.
#include "course_setup/course_setup.h"

#include <string>

#include "course_setup/browse.h"
#include "course_setup/modify.h"
#include "course_setup/tee_area_screen.h"
#include "platform/field_entry.h"
#include "shared/read_first.h"
#include "shared/start_up.h"

namespace course_setup {
namespace {

// The browse wait: a one-character entry at line 23 column 48, blanked before each wait.
platform::KeyStatus BrowseWait(platform::Terminal& terminal) {
  // The entry starts as one blank on every call, so the character typed for one wait is not left
  // in the field for the next.
  std::string entry = " ";
  return platform::AcceptField(
      terminal, platform::Field{23, 48, 1, platform::FieldKind::kText, true}, &entry);
}

}  // namespace

int Run(shared::Program& program, const shared::Switches& switches) {
  // Refused with return code 9 and no bell; the end-to-end test checks that no bell rings.
  if (!switches.launched()) shared::RefuseLaunch(program, kProgramName, /*bell=*/false);
  shared::OpenDataFiles(program, {shared::DataFile::kCourse});

  TeeArea tee_area;
  tee_area.Take(shared::ReadFirstCourseRecord(program));  // an empty file stops here with "10"

  // These come after the first record is read, so an empty course file stops the program before
  // any of them and before the first screen.
  shared::ReadColours(program);
  shared::ReadWorkingDate(program);
  program.KeyboardSetUp();
  ShowTeeArea(program, &tee_area.current);

  for (;;) {
    const platform::KeyStatus key = BrowseWait(program.terminal());
    // Only function keys act; any other key just repeats the wait.
    if (key.key_class != '1') continue;
    switch (key.key_number) {
      // Key numbers 0 and 4 both leave with 0; F3 and the other function keys fall to default and
      // are ignored.
      case 0:
      case 4:
        return 0;
      case 1:
        ShowPreviousTeeArea(program, &tee_area);
        break;
      case 2:
        ShowNextTeeArea(program, &tee_area);
        break;
      case 5:
        ModifyTeeArea(program, &tee_area);
        break;
      default:
        break;
    }
  }
}

}  // namespace course_setup
