// A report run from the command line: the run observer and the printer host that show
// nothing and ask nobody. The report goes into a spool and reaches standard output only
// when it is complete, so a report that stops on a file error has printed nothing. An
// interrupt (Ctrl-C) stops the run between two records: a printed report ends with its
// cancel line on standard output; exit status 130. A file error or a failed write is one
// line on standard error; exit status 1.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "platform/printer.h"
#include "platform/spool.h"
#include "shared/report_printer.h"
#include "shared/report_run.h"

namespace shared {

// What the run writes: pages (with the end and cancel lines), CSV rows or plain text lines
// (neither of which has an end or cancel line; an interrupted run prints none of them).
enum class RunOutput { kPages, kRows, kText };

inline constexpr int kRunDone = 0;
inline constexpr int kRunFailed = 1;
inline constexpr int kRunInterrupted = 130;  // as a shell reports a SIGINT

class HeadlessRun : public RunObserver, public PrinterHost {
 public:
  // How the run ends the process on a stop: std::exit by default. Must not return.
  using Exit = std::function<void(int status)>;

  // |working_date| (MMDDYYYY) heads the pages; |out| takes the finished report, |err| the
  // reasons (both must outlive the run).
  HeadlessRun(std::string working_date, RunOutput output, std::ostream& out, std::ostream& err);
  ~HeadlessRun() override;

  // The pages go to a PDF at |path| on |paper| instead of standard output (before Open).
  void SetPdf(std::string path, platform::Paper paper) {
    pdf_path_ = std::move(path);
    paper_ = paper;
  }

  // Makes the spool (or the PDF) and the printer that writes into it, and starts catching
  // interrupts.
  // False, with the reason on |err|, when no temporary file can be made.
  bool Open();
  // REQUIRES: Open succeeded.
  ReportPrinter& printer() { return *printer_; }
  long long selected() const { return selected_; }

  // End of report: the end line (pages), the printer closed and the report
  // copied to |out|. kRunDone, or kRunFailed when |out| does not take it (a closed pipe, a
  // full disk: |out| is left failed, for its owner to tell why) or the spool cannot be read
  // back (the reason on |err|).
  int Finish();

  // RunObserver: counts, shows nothing, stops at an interrupt, stops on a file error with
  // "parscribe: <FILE> FILE <OPERATION> ERROR = <status>".
  void Selected() override { ++selected_; }
  void Showing(int, int, std::string, bool) override {}
  void HaltCheck() override;
  [[noreturn]] void FileError(DataFile file, FileOperation operation,
                              platform::FileStatus status) override;

  // PrinterHost: nobody to ask, so a destination that cannot take the lines ("99") is a
  // failure like any other: "parscribe: cannot write the report (status <status>)".
  const std::string& working_date() const override { return working_date_; }
  bool RetryWrite() override;
  [[noreturn]] void WriteFailed(platform::FileStatus status, std::string_view detail) override;

  // Test seams: where interrupts are looked up and how the process ends.
  void TEST_SetInterrupted(std::function<bool()> interrupted) {
    interrupted_ = std::move(interrupted);
  }
  void TEST_SetExit(Exit exit) { exit_ = std::move(exit); }

 private:
  [[noreturn]] void StopWriteFailed(platform::FileStatus status);
  [[noreturn]] void Stop(int status);

  std::string working_date_;
  RunOutput output_;
  std::ostream& out_;
  std::ostream& err_;
  std::unique_ptr<platform::Spool> spool_;
  std::string pdf_path_;
  platform::Paper paper_ = platform::Paper::kLetter;
  std::unique_ptr<ReportPrinter> printer_;
  std::function<bool()> interrupted_;
  Exit exit_;
  long long selected_ = 0;
  bool stopping_ = false;
};

}  // namespace shared
