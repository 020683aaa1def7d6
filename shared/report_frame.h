// The run of a report: the run display with its selection counter (shown at most a few dozen
// times a second, so a long run goes at the speed of the files), the halt check between
// records, the end of report and the cancel. The criteria walk is in report_walk.h and the
// print file in report_printer.h.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shared/report_printer.h"
#include "shared/report_run.h"

namespace shared {

class Program;

// Where a report shows its selection counter: the label as the message line, the counter
// on line 23 at |counter_col| with |counter_pattern|, and the halt hint emphasised at line
// 23 column 64.
struct RunDisplayLayout {
  std::string_view counter_label;
  int counter_col;
  std::string_view counter_pattern;
  std::string_view halt_hint;
};
inline constexpr RunDisplayLayout kDetailReportDisplay{"Golf Rounds Selected:", 25, "ZZZ,ZZ9",
                                                       "Press H to Halt"};  // VORNGS07
inline constexpr RunDisplayLayout kMemberListDisplay{"Members Selected:", 21, "ZZZ,ZZ9",
                                                     "Press H to Halt"};  // VORNGS10
inline constexpr RunDisplayLayout kAnalysisDisplay{"Golf Rounds Selected:", 25, "Z,ZZZ,ZZ9",
                                                   "Press H to halt"};  // VORNGS13

inline constexpr std::string_view kJobCancelled = "Job Cancelled!";
inline constexpr std::string_view kDone = "DONE!";

// The least time between two updates of the run display on the screen.
inline constexpr long long kRunDisplayMillis = 40;

// The report frame is the run observer of a report started from its screen.
class ReportFrame : public RunObserver {
 public:
  // |printer| is null for a report that prints nothing (VORNGS13). The program and the
  // printer must outlive the frame.
  ReportFrame(Program& program, ReportPrinter* printer, const RunDisplayLayout& layout);

  // Run display: the counter label as a 76-character message, the selection counter (zero)
  // and the halt hint, shown at once.
  void StartRunDisplay();
  // Adds 1 to the selection counter; the screen shows it when the display is due.
  void CountSelected();
  long long selected() const { return selected_; }
  // Puts |text| at (line, col) when the display is due; a later text for the same place
  // replaces one not yet shown. For the member or the counts a report shows as it runs.
  void ShowWhenDue(int line, int col, std::string text, bool emphasised = false);
  // Writes the counter and every pending text now, shows the screen and flushes the print
  // file. The frame does this before every wait, at the end and at a cancel, so the final
  // values are always shown.
  void ShowNow();

  // Cancel: the cancel line (printing reports), "Job Cancelled!" emphasised at line 23
  // column 47, 15 blanks at line 23 column 64, the enter pause, then the program stops
  // with return code 9.
  [[noreturn]] void Cancel();
  // End of report: the end line and the print file closed (printing reports), 15 blanks at
  // line 23 column 64, "DONE!" emphasised at line 23 column 54, the enter pause. The
  // program then ends with return code 0.
  void EndOfReport();

  // RunObserver: the counter, the run display's texts, the halt check and the fatal
  // in-screen error "<FILE> FILE <OPERATION> ERROR = " (the display shown first).
  void Selected() override { CountSelected(); }
  void Showing(int line, int col, std::string text, bool emphasised) override {
    ShowWhenDue(line, col, std::move(text), emphasised);
  }
  // Halt check: when a key is waiting it is read; H or h cancels the report (Cancel), any
  // other key is used up without effect. Never waits. Each check uses up at most one key:
  // keys typed ahead of the run are taken one per check, the first by the first check.
  void HaltCheck() override;
  [[noreturn]] void FileError(DataFile file, FileOperation operation,
                              platform::FileStatus status) override;

  Program& program() { return program_; }
  // REQUIRES: a printer was given.
  ReportPrinter& printer() { return *printer_; }

 private:
  struct Pending {
    int line;
    int col;
    std::string text;
    bool emphasised;
  };
  void ShowIfDue();
  void ShowDisplay();

  Program& program_;
  ReportPrinter* printer_;
  RunDisplayLayout layout_;
  long long selected_ = 0;
  long long last_shown_millis_ = 0;
  bool started_ = false;
  std::vector<Pending> pending_;
};

// A count edited by |pattern| (e.g. "ZZZ,ZZ9"). A count with more digits than the pattern
// holds is not cut to its low digits: it is shown whole with its thousands commas and no
// leading blanks ("1,000,000"), running on to the right of the pattern's place.
std::string EditCount(long long count, std::string_view pattern);

// "Job Cancelled!" emphasised at line 23 column 47 and 15 blanks at line 23 column 64, the
// enter pause, and the stop with return code 9 (printing nothing).
[[noreturn]] void StopCancelled(Program& program);

}  // namespace shared
