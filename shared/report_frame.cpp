// The run display, halt check, end of report and cancel of the report programs.
#include "shared/report_frame.h"

#include <utility>

#include "shared/edit_pattern.h"
#include "shared/fatal_error.h"
#include "shared/program.h"
#include "shared/screen_frame.h"

namespace shared {
namespace {

constexpr int kHaltHintCol = 64;
constexpr int kJobCancelledCol = 47;
constexpr int kDoneCol = 54;
const std::string kHintBlanks(15, ' ');

}  // namespace

std::string EditCount(long long count, std::string_view pattern) {
  long long capacity = 1;
  for (char c : pattern) {
    if (c == 'Z' || c == '9') capacity *= 10;
  }
  if (count < capacity) return Edit(count, pattern);
  // A six-digit counter would show 1,000,000 rounds as 0: the count is shown whole instead.
  const std::string digits = std::to_string(count);
  std::string shown;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) shown += ',';
    shown += digits[i];
  }
  return shown;
}

ReportFrame::ReportFrame(Program& program, ReportPrinter* printer, const RunDisplayLayout& layout)
    : program_(program), printer_(printer), layout_(layout) {
  if (printer_ != nullptr) {
    printer_->set_before_wait([this] { ShowDisplay(); });
    printer_->set_while_waiting([this] { HaltCheck(); });
  }
}

void ReportFrame::StartRunDisplay() {
  platform::Terminal& terminal = program_.terminal();
  ShowMessage(terminal, layout_.counter_label);
  terminal.Display(kMessageLine, kHaltHintCol, layout_.halt_hint, true);
  started_ = true;
  ShowNow();
}

void ReportFrame::CountSelected() {
  ++selected_;
  ShowIfDue();
}

void ReportFrame::ShowWhenDue(int line, int col, std::string text, bool emphasised) {
  bool replaced = false;
  for (Pending& pending : pending_) {
    if (pending.line == line && pending.col == col) {
      pending.text = std::move(text);
      pending.emphasised = emphasised;
      replaced = true;
      break;
    }
  }
  if (!replaced) pending_.push_back({line, col, std::move(text), emphasised});
  ShowIfDue();
}

void ReportFrame::ShowIfDue() {
  // The screen is updated a few dozen times a second at most: showing every record would
  // make a long run as slow as the terminal instead of as fast as the files.
  const long long now = program_.clock().MonotonicMillis();
  if (now - last_shown_millis_ >= kRunDisplayMillis) ShowNow();
}

void ReportFrame::ShowNow() {
  ShowDisplay();
  if (printer_ != nullptr) printer_->Flush();
}

void ReportFrame::ShowDisplay() {
  platform::Terminal& terminal = program_.terminal();
  last_shown_millis_ = program_.clock().MonotonicMillis();
  if (started_) {
    terminal.Display(kMessageLine, layout_.counter_col,
                     EditCount(selected_, layout_.counter_pattern));
  }
  for (const Pending& pending : pending_) {
    terminal.Display(pending.line, pending.col, pending.text, pending.emphasised);
  }
  pending_.clear();
  terminal.Flush();
}

void ReportFrame::HaltCheck() {
  // The terminal keeps what it found at its last look at the keyboard (it looks at most
  // every few milliseconds), so this costs next to nothing per record.
  platform::Terminal& terminal = program_.terminal();
  if (!terminal.KeyWaiting()) return;
  const platform::Key key = terminal.ReadKey();
  if (key.code == platform::KeyCode::kChar && (key.ch == U'H' || key.ch == U'h')) Cancel();
}

void ReportFrame::FileError(DataFile file, FileOperation operation, platform::FileStatus status) {
  ShowNow();
  FatalScreenError(program_, file, operation, status);
}

void ReportFrame::Cancel() {
  ShowNow();
  if (printer_ != nullptr) printer_->PrintCancelLine();
  StopCancelled(program_);
}

void ReportFrame::EndOfReport() {
  ShowNow();
  if (printer_ != nullptr) {
    printer_->PrintEndLine();
    // Closed before "DONE!", so that a report that did not reach its destination is told.
    printer_->Close();
  }
  platform::Terminal& terminal = program_.terminal();
  terminal.Display(kMessageLine, kHaltHintCol, kHintBlanks);
  terminal.Display(kMessageLine, kDoneCol, kDone, true);
  EnterPause(terminal);
}

void StopCancelled(Program& program) {
  platform::Terminal& terminal = program.terminal();
  terminal.Display(kMessageLine, kJobCancelledCol, kJobCancelled, true);
  terminal.Display(kMessageLine, kHaltHintCol, kHintBlanks);
  EnterPause(terminal);
  program.Stop(9);
}

}  // namespace shared
