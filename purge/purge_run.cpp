// The counting pass, the archive and the deletes of a purge.
#include "purge/purge_run.h"

#include <set>
#include <string>

#include "platform/indexed_file.h"
#include "shared/data_files.h"
#include "shared/fatal_error.h"
#include "shared/member_file.h"
#include "shared/program.h"
#include "shared/record_text.h"
#include "shared/round_file.h"
#include "shared/report_walk.h"
#include "shared/screen_frame.h"

namespace purge {
namespace {

using platform::FileStatus;
using shared::DataFile;
using shared::FileOperation;

constexpr int kProgressLine = 20;
constexpr int kProgressCol = 22;
constexpr int kResultCol = 22;
constexpr size_t kKeyLength = 16;

// |count| with thousands commas and nothing else.
std::string Grouped(long long count) {
  const std::string edited = shared::EditCount(count, "ZZZ,ZZZ,ZZ9");
  return edited.substr(edited.find_first_not_of(' '));
}

class Purge {
 public:
  // The frame, the archives and the criteria must outlive the purge.
  Purge(shared::ReportFrame& frame, platform::RecordArchives& archives,
        const PurgeCriteria& criteria)
      : frame_(frame),
        program_(frame.program()),
        terminal_(program_.terminal()),
        archives_(archives),
        criteria_(criteria) {}

  PurgeEnd Run() {
    terminal_.Display(kProgressLine, 20, std::string(50, ' '));
    frame_.ShowWhenDue(kProgressLine, kProgressCol, "Processing...");
    frame_.StartRunDisplay();
    if (criteria_.inactive_only) ReadInactiveMembers();
    const long long counted =
        Scan(/*halt_check=*/true, [this](std::string_view) { frame_.CountSelected(); });
    frame_.ShowNow();
    if (counted == 0) {
      shared::MessageAndPause(terminal_, kNothingToPurge);
      return PurgeEnd::kCriteria;
    }
    if (!Confirmed(counted)) return PurgeEnd::kCriteria;

    // From here on nothing stops the purge but a failure: no halt check, no key wait.
    ShowRunLine(counted);
    ShowProgress("Writing Archive...");
    std::unique_ptr<platform::RecordArchive> archive;
    FileStatus status = archives_.Start("PURGE", &archive);
    if (!status.ok()) shared::FatalScreenError(program_, kArchiveWriteError, status);
    std::string keys;
    const long long archived = Scan(/*halt_check=*/false, [&](std::string_view round) {
      const FileStatus added = archive->Add(round);
      if (!added.ok()) {
        archive.reset();  // the unfinished archive goes
        shared::FatalScreenError(program_, kArchiveWriteError, added);
      }
      keys.append(round.substr(0, kKeyLength));
    });
    status = archive->Finish();
    if (!status.ok()) {
      archive.reset();
      shared::FatalScreenError(program_, kArchiveWriteError, status);
    }

    ShowProgress("Purging Rounds...");
    shared::RoundFile& rounds = program_.rounds();
    status = rounds.indexed_file().DeleteEach(keys, kKeyLength);
    if (!status.exact_ok()) DeleteError(status);
    status = rounds.Commit();
    if (!status.exact_ok()) DeleteError(status);

    terminal_.Display(kProgressLine, 20, std::string(50, ' '));
    terminal_.Display(19, kResultCol, "Golf Rounds Purged: " + Grouped(archived));
    terminal_.Display(kProgressLine, kResultCol, "Archive File: " + archive->name());
    frame_.EndOfReport();
    return PurgeEnd::kDone;
  }

 private:
  [[noreturn]] void ReadError(DataFile file, FileStatus status) {
    frame_.ShowNow();
    shared::FatalScreenError(program_, file, FileOperation::kRead, status);
  }
  [[noreturn]] void DeleteError(FileStatus status) {
    shared::FatalScreenError(program_, DataFile::kRounds, FileOperation::kDelete, status);
  }

  void ShowProgress(std::string_view text) {
    terminal_.Display(kProgressLine, 20, std::string(50, ' '));
    frame_.ShowWhenDue(kProgressLine, kProgressCol, std::string(text));
    frame_.ShowNow();
  }

  // The run display's message line as it stood, without the halt hint: the purge can no
  // longer be halted.
  void ShowRunLine(long long counted) {
    shared::ShowMessage(terminal_, kPurgeDisplay.counter_label);
    terminal_.Display(shared::kMessageLine, kPurgeDisplay.counter_col,
                      shared::EditCount(counted, kPurgeDisplay.counter_pattern));
  }

  // Asks until Y or N; true for Y. The answer stands two columns after the question.
  bool Confirmed(long long counted) {
    const std::string question = ConfirmationText(counted);
    shared::ShowMessage(terminal_, question);
    for (;;) {
      const char answer = shared::OneCharacterEntry(
          terminal_, shared::kMessageLine, 3 + static_cast<int>(question.size()) + 1);
      if (answer == 'Y' || answer == 'y') return true;
      if (answer == 'N' || answer == 'n') return false;
    }
  }

  // Every inactive member's ID, from the member file.
  void ReadInactiveMembers() {
    platform::IndexedFile& members = program_.members().indexed_file();
    FileStatus status = members.Start(shared::kMemberIdKey, platform::Relation::kNotLess, "");
    if (status.not_found()) return;
    if (!status.exact_ok()) ReadError(DataFile::kMembers, status);
    std::string text;
    while ((status = members.ReadNext(&text)).ok()) {
      const shared::MemberRecord member = shared::MemberRecord::Parse(text);
      if (!member.active()) inactive_.insert(member.member_number + member.member_suffix);
    }
    if (!status.at_end()) ReadError(DataFile::kMembers, status);
  }

  bool Selected(std::string_view round) const {
    if (shared::SliceOf(round, shared::RoundRecord::kDatePlayed) >= criteria_.cut_off_stored) {
      return false;
    }
    return !criteria_.inactive_only ||
           inactive_.count(shared::SliceOf(round, shared::RoundRecord::kMemberId)) != 0;
  }

  // Reads the whole round file in primary-key order and hands every round to purge to
  // |take|, with the halt check before each round when |halt_check|; returns how many
  // there were.
  template <typename Take>
  long long Scan(bool halt_check, Take take) {
    platform::IndexedFile& rounds = program_.rounds().indexed_file();
    FileStatus status = rounds.Start(shared::kRoundPrimaryKey, platform::Relation::kNotLess, "");
    if (status.not_found()) return 0;
    if (!status.exact_ok()) ReadError(DataFile::kRounds, status);
    long long selected = 0;
    std::string text;
    while ((status = rounds.ReadNext(&text)).ok()) {
      if (halt_check) frame_.HaltCheck();
      if (!Selected(text)) continue;
      ++selected;
      take(std::string_view(text));
    }
    if (!status.at_end()) ReadError(DataFile::kRounds, status);
    return selected;
  }

  shared::ReportFrame& frame_;
  shared::Program& program_;
  platform::Terminal& terminal_;
  platform::RecordArchives& archives_;
  const PurgeCriteria& criteria_;
  std::set<std::string, std::less<>> inactive_;
};

}  // namespace

std::string ConfirmationText(long long rounds) {
  return "Purge " + Grouped(rounds) + " Rounds?  (Y/N):";
}

PurgeEnd RunPurge(shared::ReportFrame& frame, platform::RecordArchives& archives,
                  const PurgeCriteria& criteria) {
  return Purge(frame, archives, criteria).Run();
}

}  // namespace purge
