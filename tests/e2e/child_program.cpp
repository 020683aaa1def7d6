// Starting a program under test, and the message line's prompts and acknowledgements.
#include "tests/e2e/child_program.h"

#include "gtest/gtest.h"

namespace e2e {

// The launcher's own arguments go first, then the program, then the switches. For example,
// launcher {"L", "-x", "--"}, name "VORNGS10" and switches {"(+1)"} give program "L" and args
// {"-x", "--", BinDir() + "/VORNGS10", "(+1)"}. Without a launcher the name stays as it is.
RunOptions ChildRunOptions(std::string_view name, const Switches& switches,
                           const std::string& workdir, const ChildOptions& options) {
  RunOptions run;
  run.program = std::string(name);
  run.args = switches.args;
  if (!options.launcher.empty()) {
    // The launcher gets the path as an argument, so a bare name is made absolute in BinDir; a name
    // that already contains '/' is passed as it is.
    if (run.program.find('/') == std::string::npos) run.program = BinDir() + "/" + run.program;
    run.args.insert(run.args.begin(), run.program);
    run.args.insert(run.args.begin(), options.launcher.begin() + 1, options.launcher.end());
    run.program = options.launcher.front();
  }
  run.working_dir = workdir;
  run.env = options.env;
  // An empty string leaves the variable out of the environment, so the harness's own default
  // applies.
  if (!options.pause_ms.empty()) run.env.emplace_back("PARSCRIBE_PAUSE_MS", options.pause_ms);
  if (!options.printer.empty()) run.env.emplace_back("PARSCRIBE_PRINTER", options.printer);
  run.fake_date = options.fake_date;
  run.rows = options.rows;
  run.cols = options.cols;
  return run;
}

std::unique_ptr<PtyProgram> StartChild(std::string_view name, const Switches& switches,
                                       const std::string& workdir, const ChildOptions& options) {
  auto p = PtyProgram::Start(ChildRunOptions(name, switches, workdir, options));
  EXPECT_NE(p, nullptr) << "cannot start " << name;
  return p;
}

std::unique_ptr<PtyProgram> StartReportChild(std::string_view name, const Switches& switches,
                                             const std::string& workdir) {
  ChildOptions options;
  options.printer = workdir + "/" + std::string(kPrinterFile);
  return StartChild(name, switches, workdir, options);
}

bool Answer(PtyProgram& p, std::string_view prompt, std::string_view answer) {
  if (!p.WaitFor(prompt, kMessageLine, kMessageColumn)) return false;
  p.Type(answer);
  p.Enter();
  return true;
}

bool Acknowledge(PtyProgram& p, std::string_view message) {
  // The message is checked first, then the "Press [Enter]" legend at column 64 of the same line.
  // Enter is sent only when both appear.
  if (!p.WaitFor(message, kMessageLine, kMessageColumn) ||
      !p.WaitFor("Press [Enter]", kMessageLine, 64)) {
    return false;
  }
  p.Enter();
  return true;
}

}  // namespace e2e
