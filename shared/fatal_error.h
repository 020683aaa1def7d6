// The fatal file error in its two forms: at start-up (line 24, before the first screen) and
// in the screen (message line, then the enter pause). Both stop the program with code 9.
#pragma once

#include <string_view>

#include "platform/file_status.h"
#include "shared/data_files.h"

namespace shared {

class Program;

inline constexpr std::string_view kDateReadError = "DATE READ ERROR = ";
inline constexpr std::string_view kDateWriteError = "DATE WRITE ERROR = ";

// Start-up form: clear the screen, |message| at line 24 column 1, the status right after
// it, a one-character wait at column message length + 4, then Stop(9).
[[noreturn]] void FatalStartUpError(Program& program, std::string_view message,
                                    platform::FileStatus status);

// In-screen form: |message| with the status right after it as the message line, the keys
// typed ahead thrown away, the enter pause, then Stop(9).
[[noreturn]] void FatalScreenError(Program& program, std::string_view message,
                                   platform::FileStatus status);
// The same with |detail| (what a failed print command said) after the status, cut to fit
// before the enter pause.
[[noreturn]] void FatalScreenError(Program& program, std::string_view message,
                                   platform::FileStatus status, std::string_view detail);
// The same with the message naming |file| and |operation|, e.g. "MEMBER FILE READ ERROR = ".
[[noreturn]] void FatalScreenError(Program& program, DataFile file, FileOperation operation,
                                   platform::FileStatus status);

}  // namespace shared
