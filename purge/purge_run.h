// The purge once the start prompt was answered Y: the counting pass, the confirmation, the
// archive written and made durable, the rounds deleted in one transaction, and the result.
#pragma once

#include <string>
#include <string_view>

#include "platform/record_archive.h"
#include "shared/report_frame.h"

namespace purge {

struct PurgeCriteria {
  std::string cut_off_stored;  // YYYYMMDD: rounds played before it are purged
  bool inactive_only = true;   // only the rounds of inactive members
};

// The run display of the counting pass.
inline constexpr shared::RunDisplayLayout kPurgeDisplay{"Golf Rounds Selected:", 25, "Z,ZZZ,ZZ9",
                                                        "Press H to Halt"};
inline constexpr std::string_view kNothingToPurge = "No Rounds To Purge!";
inline constexpr std::string_view kArchiveWriteError = "PURGE FILE WRITE ERROR = ";

enum class PurgeEnd {
  kCriteria,  // nothing was changed: back to the criteria walk
  kDone,      // the purge is done ("DONE!" was shown): the program ends
};

// "Purge 1,234 Rounds?  (Y/N):".
std::string ConfirmationText(long long rounds);

// Runs the purge of the rounds that meet |criteria| through |frame|:
// 1. the counting pass: "Processing..." at line 20 column 22, the run display with its
//    counter and the halt check between rounds (H stops the program, nothing changed);
// 2. with no round to purge: "No Rounds To Purge!" and the enter pause, kCriteria;
// 3. the confirmation "Purge N Rounds?  (Y/N):" on the message line until Y or N; N gives
//    kCriteria with nothing changed;
// 4. on Y every round to purge is written to a new archive of |archives|, which is made
//    durable ("PURGE FILE WRITE ERROR = " and the stop if it cannot be; no round is deleted
//    then and the unfinished archive is removed), then the rounds are deleted in one
//    transaction committed after the last delete ("GOLFSTAT FILE DELETE ERROR = " and the
//    stop, which takes every delete back, if any fails);
// 5. "Golf Rounds Purged:" with the count at line 19 and "Archive File:" with the archive's
//    name at line 20, "DONE!" and the enter pause; kDone.
// Read failures are the fatal "GOLFSTAT FILE READ ERROR = " / "MEMBER FILE READ ERROR = ".
PurgeEnd RunPurge(shared::ReportFrame& frame, platform::RecordArchives& archives,
                  const PurgeCriteria& criteria);

}  // namespace purge
