// For the tests of `parscribe report` only: the command run in-process over a test bed's
// store, text files and clock, its standard output and error kept.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "platform/indexed_file.h"
#include "platform/system.h"
#include "platform/text_file.h"
#include "shared/test_report_bed.h"
#include "tools/data_tool.h"

namespace tools::testing {

struct ReportResult {
  int status;
  std::string out;
  std::string err;
};

// `parscribe report ARGS...`.
inline ReportResult RunReport(platform::IndexedFileStore& store, platform::TextFiles& text_files,
                              platform::Clock& clock, std::vector<std::string> args) {
  args.insert(args.begin(), "report");
  std::istringstream in;
  std::ostringstream out, err;
  ToolContext context{store, text_files, clock, in, out, err};
  const int status = RunDataTool(args, context);
  return {status, out.str(), err.str()};
}

// `parscribe report ARGS...` over the files and clock of a report program's test bed, with
// what it wrote kept for the test.
class BedReport {
 public:
  // The bed must outlive this.
  explicit BedReport(shared::ReportTestBed& bed) : bed_(bed) {}
  int Run(std::vector<std::string> args) {
    const ReportResult result =
        RunReport(bed_.faults(), bed_.text_files(), bed_.clock(), std::move(args));
    out = result.out;
    err = result.err;
    return result.status;
  }
  std::string out;
  std::string err;

 private:
  shared::ReportTestBed& bed_;
};

// True when |err| is exactly one line.
inline bool OneLine(const std::string& err) {
  return !err.empty() && err.find('\n') == err.size() - 1;
}

}  // namespace tools::testing
