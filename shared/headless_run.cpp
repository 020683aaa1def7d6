// The command line's run observer and printer host.
#include "shared/headless_run.h"

#include <cstdlib>

#include "platform/interrupt.h"
#include "platform/pdf_printer.h"

namespace shared {

// interrupted_ starts as platform::Interrupted and exit_ as std::exit; the TEST_ setters replace
// both.
HeadlessRun::HeadlessRun(std::string working_date, RunOutput output, std::ostream& out,
                         std::ostream& err)
    : working_date_(std::move(working_date)),
      output_(output),
      out_(out),
      err_(err),
      interrupted_(platform::Interrupted),
      exit_([](int status) { std::exit(status); }) {}

HeadlessRun::~HeadlessRun() = default;

bool HeadlessRun::Open() {
  // With a PDF path set, spool_ stays null. Finish relies on that to skip the copy to out_.
  if (!pdf_path_.empty()) {
    std::unique_ptr<platform::PrintDevice> device;
    const platform::FileStatus status = platform::OpenPdfPrinter(pdf_path_, paper_, &device);
    if (!status.exact_ok()) {
      err_ << "parscribe: cannot make " << pdf_path_ << " (status " << status.str() << ")\n";
      return false;
    }
    // The printer gets this object as its PrinterHost, so its retry and write-failure calls come
    // back to RetryWrite and WriteFailed here.
    printer_ = std::make_unique<ReportPrinter>(static_cast<PrinterHost&>(*this), std::move(device));
    // Interrupts are caught only once printer_ exists, because HaltCheck uses it for the cancel
    // line.
    platform::CatchInterrupt();
    return true;
  }
  if (!platform::Spool::Open(&spool_).exact_ok()) {
    err_ << "parscribe: cannot make a temporary file for the report\n";
    return false;
  }
  printer_ = std::make_unique<ReportPrinter>(static_cast<PrinterHost&>(*this), spool_->Device());
  platform::CatchInterrupt();
  return true;
}

int HeadlessRun::Finish() {
  // Rows and text have no end line, so only pages print one.
  if (output_ == RunOutput::kPages) printer_->PrintEndLine();
  printer_->Close();
  if (!spool_) return kRunDone;  // the PDF, in place
  if (!spool_->CopyTo(out_).exact_ok()) {
    // A standard output that failed is told by whoever owns it (with the system's reason).
    if (out_) err_ << "parscribe: cannot read back the spooled report\n";
    return kRunFailed;
  }
  return kRunDone;
}

void HeadlessRun::HaltCheck() {
  // stopping_ makes any later call return once a stop has begun.
  if (stopping_ || !interrupted_()) return;
  stopping_ = true;
  if (output_ == RunOutput::kPages) {
    printer_->PrintCancelLine();
    printer_->Close();
    // Only pages reach out_ on an interrupt. With rows or text the spool is never copied, so
    // standard output gets none of them.
    if (spool_) (void)spool_->CopyTo(out_);
  }
  err_ << "parscribe: report cancelled\n";
  Stop(kRunInterrupted);
}

void HeadlessRun::FileError(DataFile file, FileOperation operation, platform::FileStatus status) {
  err_ << "parscribe: " << FileErrorMessage(file, operation) << status.str() << "\n";
  Stop(kRunFailed);
}

// No one can be asked to ready the destination, so a retry request ends the run as a failed write
// with the PrinterNotReady status.
bool HeadlessRun::RetryWrite() { StopWriteFailed(platform::FileStatus::PrinterNotReady()); }

void HeadlessRun::WriteFailed(platform::FileStatus status, std::string_view) {
  StopWriteFailed(status);
}

void HeadlessRun::StopWriteFailed(platform::FileStatus status) {
  err_ << "parscribe: cannot write the report (status " << status.str() << ")\n";
  Stop(kRunFailed);
}

void HeadlessRun::Stop(int status) {
  // err_ is flushed first so that the reason is written before exit_ ends the process.
  err_.flush();
  exit_(status);
  std::abort();  // an exit that returned
}

}  // namespace shared
