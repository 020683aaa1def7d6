// Print lines with their advances, the printer retry, the common page heading and the end
// and cancel lines.
#include "shared/report_printer.h"

#include <cstdlib>

#include "platform/field_entry.h"
#include "platform/pdf_printer.h"
#include "shared/date_check.h"
#include "shared/edit_pattern.h"
#include "shared/fatal_error.h"
#include "shared/program.h"
#include "shared/record_text.h"
#include "shared/report_frame.h"
#include "shared/screen_frame.h"

namespace shared {
namespace {

constexpr int kRetryEntryCol = kMessageCol + static_cast<int>(kPrinterRetryPrompt.size()) + 1;
// Gathered lines go to the device once they fill this many bytes.
constexpr size_t kBlockBytes = 64 * 1024;

}  // namespace

PrintText& PrintText::Put(int col, std::string_view text) {
  if (col < 1 || col > kWidth) return *this;
  for (size_t i = 0, at = static_cast<size_t>(col - 1); i < text.size() && at < text_.size();
       ++i, ++at) {
    text_[at] = text[i];
  }
  return *this;
}

std::string EncodePrintLine(std::string_view text80, Advance advance, bool over_printed_line) {
  std::string line = PadTo(text80, PrintText::kWidth) + ' ';
  switch (advance) {
    case Advance::kAfter1:
      return "\n" + line;
    case Advance::kAfter2:
      return "\n\n" + line;
    case Advance::kAfter3:
      return "\n\n\n" + line;
    case Advance::kAfterPage:
      return "\f" + line;
    case Advance::kBeforePage:
      return (over_printed_line ? "\r" : "") + line + "\f";
  }
  return line;
}

const std::string& ProgramPrinterHost::working_date() const { return program_.working_date(); }

bool ProgramPrinterHost::RetryWrite() {
  platform::Terminal& terminal = program_.terminal();
  const platform::ScreenImage run_display = terminal.SaveScreen();
  ShowMessage(terminal, kPrinterRetryPrompt);
  for (;;) {
    const char answer = OneCharacterEntry(terminal, kMessageLine, kRetryEntryCol);
    if (answer == 'R' || answer == 'r') {
      terminal.RestoreScreen(run_display);
      return true;
    }
    if (answer == 'C' || answer == 'c') {
      terminal.RestoreScreen(run_display);
      StopCancelled(program_);
    }
  }
}

void ProgramPrinterHost::WriteFailed(platform::FileStatus status, std::string_view detail) {
  FatalScreenError(program_, kPrintFileWriteError, status, std::string(detail));
}

ReportPrinter::ReportPrinter(Program& program, std::unique_ptr<platform::PrintDevice> device)
    : own_host_(std::make_unique<ProgramPrinterHost>(program)),
      host_(*own_host_),
      program_(&program),
      device_(std::move(device)) {
  // A stop ends the process without unwinding: the program closes the print file then.
  program.set_end_hook([this] { CloseQuietly(); });
}

ReportPrinter::ReportPrinter(PrinterHost& host, std::unique_ptr<platform::PrintDevice> device)
    : host_(host), device_(std::move(device)) {}

ReportPrinter::~ReportPrinter() {
  // Closed by Close() at the end of a report; a program that ends otherwise closes quietly.
  CloseQuietly();
  if (program_ != nullptr) program_->set_end_hook(nullptr);
}

void ReportPrinter::CloseQuietly() {
  if (!device_) return;
  device_->set_wait_hook(nullptr);
  // A stop from within a write (the halt check while the destination waited) leaves the
  // lines where they are.
  if (!pending_.empty() && !flushing_ && !not_ready_) (void)device_->Write(pending_);
  pending_.clear();
  (void)device_->Close();
  device_.reset();
}

void ReportPrinter::set_while_waiting(std::function<void()> hook) {
  if (device_) device_->set_wait_hook(std::move(hook));
}

void ReportPrinter::Print(const PrintText& line, Advance advance) {
  pending_ += EncodePrintLine(line.str(), advance, line_printed_);
  switch (advance) {
    case Advance::kAfter1:
      line_counter_ += 1;
      break;
    case Advance::kAfter2:
      line_counter_ += 2;
      break;
    case Advance::kAfter3:
      line_counter_ += 3;
      break;
    case Advance::kAfterPage:
      line_counter_ = 1;
      break;
    case Advance::kBeforePage:
      line_counter_ = 0;
      break;
  }
  line_printed_ = advance != Advance::kBeforePage;
  if (pending_.size() >= kBlockBytes) Flush();
}

void ReportPrinter::Flush() {
  if (pending_.empty() || flushing_ || !device_) return;
  flushing_ = true;
  Write(pending_);
  pending_.clear();
  flushing_ = false;
}

void ReportPrinter::PrintChart(const platform::Chart& chart) {
  Flush();
  const platform::FileStatus status = device_->Draw(chart);
  if (!status.exact_ok()) host_.WriteFailed(status, {});
  for (int i = 0; i < chart.lines; ++i) Print("", Advance::kAfter1);
}

void ReportPrinter::Print(std::string_view text, Advance advance) {
  Print(PrintText().Put(1, text), advance);
}

void ReportPrinter::WriteText(std::string_view bytes) {
  pending_ += bytes;
  if (pending_.size() >= kBlockBytes) Flush();
}

void ReportPrinter::Write(const std::string& bytes) {
  for (;;) {
    const platform::FileStatus status = device_->Write(bytes);
    not_ready_ = status == platform::FileStatus::PrinterNotReady();
    if (status.exact_ok()) return;
    // A destination that can take the line later is retried at the user's word; any other
    // failure would lose the report while it claims to be done, so it stops the program.
    if (status != platform::FileStatus::PrinterNotReady()) {
      host_.WriteFailed(status, device_->error_text());
    }
    if (before_wait_) before_wait_();
    if (!host_.RetryWrite()) return;
  }
}

void ReportPrinter::PrintHeadingTop(const CourseRecord& course) {
  ++page_number_;
  Print("", Advance::kAfterPage);
  Print(PrintText()
            .Put(1, "Date:")
            .Put(7, EntryToDisplay(host_.working_date()))
            .Put(28, PadTo(course.course_name, 25))
            .Put(69, "Page:")
            .Put(75, Edit(page_number_, "ZZ,ZZ9")),
        Advance::kAfter2);
  Print(PrintText().Put(28, PadTo(course.group_name, 25)), Advance::kAfter1);
}

void ReportPrinter::PrintEndLine() {
  Print(PrintText().Put(28, " *** END OF REPORT ***  "), Advance::kAfterPage);
  Print("", Advance::kBeforePage);
  Flush();
}

void ReportPrinter::PrintCancelLine() {
  Print(PrintText().Put(28, "*** REPORT CANCELLED ***"), Advance::kAfterPage);
  Print("", Advance::kBeforePage);
  Flush();
}

void ReportPrinter::Close() {
  if (!device_) return;
  Flush();
  const platform::FileStatus status = device_->Close();
  const std::string said = device_->error_text();
  device_.reset();
  if (!status.exact_ok()) host_.WriteFailed(status, said);
}

platform::FileStatus OpenSystemPrintDevice(std::unique_ptr<platform::PrintDevice>* device) {
  const char* destination = std::getenv("PARSCRIBE_PRINTER");
  const char* paper = std::getenv("PARSCRIBE_PAPER");
  return platform::OpenPrinter(destination ? destination : "", ".", device,
                               platform::PaperFromSetting(paper ? paper : ""));
}

std::unique_ptr<ReportPrinter> OpenPrintFile(Program& program, const PrintDeviceOpener& open) {
  std::unique_ptr<platform::PrintDevice> device;
  const platform::FileStatus status = open(&device);
  // A report that could not be printed must not run and end with "DONE!" as if it had.
  if (!status.exact_ok() || device == nullptr) {
    FatalStartUpError(program, kPrintFileOpenError,
                      status.exact_ok() ? platform::FileStatus::IoError() : status);
  }
  return std::make_unique<ReportPrinter>(program, std::move(device));
}

}  // namespace shared
