// The fatal file error in its start-up and in-screen forms.
#include "shared/fatal_error.h"

#include <algorithm>
#include <string>

#include "shared/program.h"
#include "shared/screen_frame.h"

namespace shared {

void FatalStartUpError(Program& program, std::string_view message, platform::FileStatus status) {
  platform::Terminal& terminal = program.terminal();
  const int length = static_cast<int>(message.size());
  terminal.Clear();
  terminal.Display(24, 1, message);
  terminal.Display(24, length + 1, status.str());
  OneCharacterEntry(terminal, 24, length + 4);
  program.Stop(9);
}

void FatalScreenError(Program& program, std::string_view message, platform::FileStatus status) {
  FatalScreenError(program, message, status, "");
}

void FatalScreenError(Program& program, std::string_view message, platform::FileStatus status,
                      std::string_view detail) {
  platform::Terminal& terminal = program.terminal();
  // The pause must not commit what the failed operation had done half way: the stop that
  // follows takes it back. Keys typed ahead are thrown away, so that the message stays until
  // an Enter typed after it.
  terminal.SetIdleHook(nullptr);
  std::string text = std::string(message) + status.str();
  if (!detail.empty()) {
    // What the destination said, up to the blank before "Press [Enter]" at column 64.
    const size_t room = static_cast<size_t>(63 - kMessageCol);
    text += " " + std::string(detail);
    if (text.size() > room) text.resize(std::max(room, message.size() + 2));
  }
  MessageAndPause(terminal, text);
  program.Stop(9);
}

void FatalScreenError(Program& program, DataFile file, FileOperation operation,
                      platform::FileStatus status) {
  FatalScreenError(program, FileErrorMessage(file, operation), status);
}

}  // namespace shared
