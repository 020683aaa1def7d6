// What a report's run (the part that reads the files, selects and computes) tells whoever
// started it, and asks of it. On the screen the report frame is the observer: the run
// display with its counter, the halt check, the fatal in-screen error. From the command line
// an observer shows nothing, stops on an interrupt and reports a file error on stderr.
// The run itself never touches the terminal.
#pragma once

#include <cstdlib>
#include <string>

#include "platform/file_status.h"
#include "shared/data_files.h"

namespace shared {

class RunObserver {
 public:
  virtual ~RunObserver() = default;

  // One more record selected (the run display's counter).
  virtual void Selected() = 0;
  // A text the run display shows as the run goes (the member being read) at |line|,
  // |col|; shown when the display is next due.
  virtual void Showing(int line, int col, std::string text, bool emphasised) = 0;
  // The halt check between two records. Returns when the run goes on; a halt ends the
  // report with its cancel line and does not return.
  virtual void HaltCheck() = 0;
  // A file status the run cannot handle. Does not return.
  [[noreturn]] virtual void FileError(DataFile file, FileOperation operation,
                                      platform::FileStatus status) = 0;
};

// observer.FileError, for the runs' own [[noreturn]] paths (a virtual call is not known not to
// return).
[[noreturn]] inline void StopOnFileError(RunObserver& observer, DataFile file,
                                         FileOperation operation, platform::FileStatus status) {
  observer.FileError(file, operation, status);
  std::abort();  // an observer whose FileError returned
}

}  // namespace shared
