// The printer device the reports write to. Where a report goes is set by PARSCRIBE_PRINTER:
// a path (each report appended to that file) or "|command" (the report on the command's
// standard input; the command starts with the first print line, its standard output goes
// nowhere and its error output is kept for telling the user); when unset, each report goes to a new file in the working directory
// named REPORT-<date>-<time>[-n].PRN, so no report ever overwrites another.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/chart.h"
#include "platform/file_status.h"

namespace platform {

class PrintDevice {
 public:
  virtual ~PrintDevice() = default;
  // Writes |bytes| as they are (line ends and form feeds included). "00"; "99" when the
  // destination cannot take them now (full disk, pipe not ready) so the caller may retry
  // the same bytes; another failure status otherwise. When a "99" came part-way through,
  // offering the same bytes again writes only the part still missing.
  virtual FileStatus Write(std::string_view bytes) = 0;
  // Flushes and closes; for a command, waits for it to end.
  virtual FileStatus Close() = 0;
  // Where the report goes, for telling the user (a path or the command).
  virtual std::string destination() const = 0;
  // True for a device that draws charts (a PDF); a report leaves room for a chart only then.
  virtual bool TakesCharts() const { return false; }
  // Draws |chart| in its box below the line last written; the report then writes the box's
  // lines (blank) to move past it. A device that takes no charts ignores it.
  virtual FileStatus Draw(const Chart& chart) {
    (void)chart;
    return FileStatus::Ok();
  }
  // |hook| runs every few hundredths of a second while Write waits for a destination that
  // takes nothing yet (a print command not reading); it may end the program. Null: none.
  // Devices that never wait ignore it.
  virtual void set_wait_hook(std::function<void()> hook) { (void)hook; }
  // After a failed Close: the first line the print command wrote to its error output, or
  // "" (none, or a device that is not a command).
  virtual std::string error_text() const { return {}; }
};

// The paper a PDF report is laid out on.
enum class Paper { kLetter, kA4 };

// A print command that has taken nothing for this long makes Write answer "99" (the caller
// asks the user whether to wait again); Close waits this long for it to end, then ends it
// and reports it as failed.
inline constexpr long long kPrinterStalledMillis = 3000;
inline constexpr long long kPrinterCloseMillis = 10000;

// Opens the printer as PARSCRIBE_PRINTER says (|environment_value| is its value, or empty
// when unset), new report files going to |working_dir|; a path ending in ".pdf" (any case)
// is a PDF on |paper| (see pdf_printer.h), replaced rather than appended to. Sets |*device|
// and returns "00", or returns a failure status with |*device| empty.
FileStatus OpenPrinter(const std::string& environment_value, const std::string& working_dir,
                       std::unique_ptr<PrintDevice>* device, Paper paper = Paper::kLetter);

// As OpenPrinter with PARSCRIBE_PRINTER unset, with the date and time part of the new
// report file's name given ("YYYYMMDD-HHMMSS"), so tests can make names clash.
FileStatus TEST_OpenNewReportFile(const std::string& working_dir, const std::string& stamp,
                                  std::unique_ptr<PrintDevice>* device);

// A printer for tests that collects every byte written in |*sink| (which must outlive it).
// |not_ready_writes| first writes answer "99" before the printer takes anything.
std::unique_ptr<PrintDevice> NewMemoryPrinter(std::string* sink, int not_ready_writes = 0);

}  // namespace platform
