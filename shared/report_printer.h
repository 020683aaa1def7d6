// The print file of the printing reports: print lines of 80 columns with their advances, the
// line counter and page number, the common part of the page heading, the end and cancel
// lines, and the printer retry when the destination cannot take a line.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/file_status.h"
#include "platform/printer.h"
#include "shared/course_file.h"

namespace shared {

class Program;

// How the paper moves for one print line.
enum class Advance { kAfter1, kAfter2, kAfter3, kAfterPage, kBeforePage };

// One print line being composed: 80 blank columns, texts put at columns counted from 1.
class PrintText {
 public:
  static constexpr int kWidth = 80;
  PrintText() : text_(kWidth, ' ') {}
  // Writes |text| from column |col| (1-80); what passes column 80 is cut off.
  PrintText& Put(int col, std::string_view text);
  const std::string& str() const { return text_; }

 private:
  std::string text_;
};

// The bytes of one print line as the print file holds them. Every line is its 80 columns and
// one blank (81 characters). "after N lines": N line feeds, then the line; "after page": a
// form feed, then the line, which is line 1 of the new page; "before page": the line, then
// a form feed. The carriage stays on the line just printed, so a "before page" line that
// follows a printed line lands on that same line: a carriage return goes first and the line
// is printed over it (|over_printed_line|), as on paper.
std::string EncodePrintLine(std::string_view text80, Advance advance, bool over_printed_line);

// What the print file asks of whoever runs the report: the date of the page heading, and
// what to do when the destination cannot take the lines. On the screen the program is the
// host (ProgramPrinterHost); from the command line a host that asks nobody.
class PrinterHost {
 public:
  virtual ~PrinterHost() = default;
  // The date of the page heading, MMDDYYYY.
  virtual const std::string& working_date() const = 0;
  // The destination answered "99" (cannot take the lines now): true to write the same
  // lines again; a cancel does not return.
  virtual bool RetryWrite() = 0;
  // Any other write or close failure; |detail| is what the destination said of it (the
  // first line of a print command's error output), or empty. Does not return.
  [[noreturn]] virtual void WriteFailed(platform::FileStatus status, std::string_view detail) = 0;
};

// The screen's host: the working date of the program, the printer retry on the message line
// (R writes the same lines again, C cancels the report: "Job Cancelled!", the enter pause,
// return code 9) and the fatal in-screen error "PRINT FILE WRITE ERROR = " with its status.
class ProgramPrinterHost : public PrinterHost {
 public:
  // The program must outlive the host.
  explicit ProgramPrinterHost(Program& program) : program_(program) {}
  const std::string& working_date() const override;
  bool RetryWrite() override;
  [[noreturn]] void WriteFailed(platform::FileStatus status, std::string_view detail) override;

 private:
  Program& program_;
};

// The print file of one report. Holds the line counter and the page number.
class ReportPrinter {
 public:
  // The printer of a report program on the screen (its host a ProgramPrinterHost). The
  // program must outlive the printer.
  ReportPrinter(Program& program, std::unique_ptr<platform::PrintDevice> device);
  // The host must outlive the printer.
  ReportPrinter(PrinterHost& host, std::unique_ptr<platform::PrintDevice> device);
  ~ReportPrinter();
  ReportPrinter(const ReportPrinter&) = delete;
  ReportPrinter& operator=(const ReportPrinter&) = delete;

  // Print line: writes |line| with |advance| and moves the line counter on ("after N" adds
  // N, "after page" makes it 1, "before page" 0: the next line starts a new page). Lines are
  // gathered and handed to the device in blocks (see Flush), so a long report costs few
  // writes.
  void Print(const PrintText& line, Advance advance);
  // |text| from column 1.
  void Print(std::string_view text, Advance advance);
  // |bytes| as they are, for output that is not print lines (CSV rows); gathered and
  // handed to the device like print lines. Leaves the line counter alone.
  void WriteText(std::string_view bytes);

  // True when the print device draws charts (a PDF): a report leaves room for a chart only
  // then, so its text report stays as it is.
  bool takes_charts() const { return device_ && device_->TakesCharts(); }
  // Has the device draw |chart| below the last printed line and moves the paper past its
  // box: |chart.lines| empty lines after 1, counted on the line counter. The report makes
  // sure the box fits on the page first. REQUIRES: takes_charts().
  void PrintChart(const platform::Chart& chart);

  // Two digits: the number of the last printed line on the page; 99 asks for a new page.
  int line_counter() const { return line_counter_; }
  void set_line_counter(int value) { line_counter_ = value; }
  // Five digits; 0 before the first page heading.
  int page_number() const { return page_number_; }
  void set_page_number(int value) { page_number_ = value; }

  // Page heading, common part: adds 1 to the page number and prints line 1 (empty, after
  // page), line 3 (after 2: "Date:", the working date, the course name of |course|,
  // "Page:" and the page number as ZZ,ZZ9 in columns 75-80) and line 4 (after 1: the group
  // name). The report prints its own lines from line 5 on.
  void PrintHeadingTop(const CourseRecord& course);
  // " *** END OF REPORT ***  " at column 28 after page, then an empty line before page;
  // flushed.
  void PrintEndLine();
  // "*** REPORT CANCELLED ***" at column 28 after page, then an empty line before page;
  // flushed.
  void PrintCancelLine();

  // Hands every gathered line to the device. When the destination cannot take them (status
  // "99") the host's RetryWrite decides (on the screen the printer retry asks the user: R
  // writes the same lines again, C cancels the report). Any other failure goes to the host's
  // WriteFailed (on the screen the fatal in-screen error "PRINT FILE WRITE ERROR = " with
  // its status). The report frame flushes whenever it updates the run display and before
  // every wait.
  void Flush();

  // Flushes and closes the print file; a failure (a printer command that failed, a last
  // write that did not reach the disk) goes to the host's WriteFailed, with the first line of
  // the command's error output. A program that ends or stops without it (a quit, a cancel, a
  // fatal error) closes the print file as quietly.
  void Close();

  // Called before the printer retry waits for the user (the run display shows its latest
  // values then).
  void set_before_wait(std::function<void()> hook) { before_wait_ = std::move(hook); }
  // Called every few hundredths of a second while the destination takes nothing yet (the
  // halt check, so that H still cancels while a print command is not reading).
  void set_while_waiting(std::function<void()> hook);

 private:
  void Write(const std::string& bytes);
  // What a normal end does when the report did not close the print file (quit, stop,
  // cancel): the lines gathered so far written, unless the destination was taking nothing,
  // and the device closed; failures are not reported any more.
  void CloseQuietly();

  std::unique_ptr<PrinterHost> own_host_;  // the screen's host made for a program
  PrinterHost& host_;
  Program* program_ = nullptr;  // the program whose stop closes the print file, if any
  std::unique_ptr<platform::PrintDevice> device_;
  std::function<void()> before_wait_;
  int line_counter_ = 99;
  int page_number_ = 0;
  bool line_printed_ = false;  // the carriage stands on a printed line
  std::string pending_;        // encoded lines not yet handed to the device
  bool flushing_ = false;
  bool not_ready_ = false;  // the destination took nothing of the last write
};

inline constexpr std::string_view kPrintFileOpenError = "PRINT FILE OPEN ERROR = ";
inline constexpr std::string_view kPrintFileWriteError = "PRINT FILE WRITE ERROR = ";
inline constexpr std::string_view kPrinterRetryPrompt = "Printer Not Ready!  R=Retry, C=Cancel:";

// Opens a print device; "00" with |*device| set, or the failure status.
using PrintDeviceOpener = std::function<platform::FileStatus(std::unique_ptr<platform::PrintDevice>*)>;

// The system's print device: where PARSCRIBE_PRINTER says (a file appended to, or
// "|command"), otherwise a new REPORT-*.PRN file in the working directory.
platform::FileStatus OpenSystemPrintDevice(std::unique_ptr<platform::PrintDevice>* device);

// Open the print file (program start, after the switch check): opens the device with
// |open|; a failure is the fatal start-up error "PRINT FILE OPEN ERROR = " with its status.
std::unique_ptr<ReportPrinter> OpenPrintFile(Program& program, const PrintDeviceOpener& open);

}  // namespace shared
