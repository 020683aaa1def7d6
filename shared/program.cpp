// The program context: its open data files, the keyboard set-up and the way it stops.
#include "shared/program.h"

#include <cstdlib>

#include "shared/fatal_error.h"

namespace shared {

Program::Program(std::string_view name, platform::Terminal& terminal,
                 platform::IndexedFileStore& store, platform::TextFiles& text_files,
                 platform::Clock& clock, platform::CommandRunner* runner)
    : name_(name),
      terminal_(terminal),
      store_(store),
      text_files_(text_files),
      clock_(clock),
      runner_(runner) {}

bool Program::is_open(DataFile file) const {
  switch (file) {
    case DataFile::kRounds:
      return rounds_ != nullptr;
    case DataFile::kMembers:
      return members_ != nullptr;
    case DataFile::kCourse:
      return course_ != nullptr;
  }
  return false;
}

void Program::Adopt(DataFile file, std::unique_ptr<platform::IndexedFile> opened) {
  switch (file) {
    case DataFile::kRounds:
      rounds_ = std::make_unique<RoundFile>(std::move(opened));
      break;
    case DataFile::kMembers:
      members_ = std::make_unique<MemberFile>(std::move(opened));
      break;
    case DataFile::kCourse:
      course_ = std::make_unique<CourseFile>(std::move(opened));
      break;
  }
}

bool Program::Changed(DataFile file) const {
  switch (file) {
    case DataFile::kRounds: return rounds_ != nullptr && rounds_->changed();
    case DataFile::kMembers: return members_ != nullptr && members_->changed();
    case DataFile::kCourse: return course_ != nullptr && course_->changed();
  }
  return false;
}

platform::FileStatus Program::CommitAll(DataFile* failed) {
  auto commit = [&](auto& file, DataFile which) {
    if (file == nullptr) return platform::FileStatus::Ok();
    platform::FileStatus status = file->Commit();
    if (!status.exact_ok() && failed != nullptr) *failed = which;
    return status;
  };
  platform::FileStatus status = commit(rounds_, DataFile::kRounds);
  if (status.exact_ok()) status = commit(members_, DataFile::kMembers);
  if (status.exact_ok()) status = commit(course_, DataFile::kCourse);
  return status;
}

void Program::KeyboardSetUp() {
  // Esc, F1-F7 and the previous-field key already end every entry in the terminal layer
  // and higher function keys are ignored there; what is left to set up is the commit.
  terminal_.SetIdleHook([this] { CommitBeforeWait(); });
}

void Program::CommitBeforeWait() {
  // The fatal path below waits for a key itself, which runs this hook again; the hook is
  // never replaced while it runs, it only stands down.
  if (hook_stood_down_) return;
  DataFile failed = DataFile::kRounds;
  platform::FileStatus status = CommitAll(&failed);
  if (status.exact_ok()) return;
  hook_stood_down_ = true;
  // A file with nothing to write fails its commit while ending the reads made since the last
  // one (a damaged file met while browsing): that is a read error, not a write error.
  FatalScreenError(*this, failed, Changed(failed) ? FileOperation::kWrite : FileOperation::kRead,
                   status);
}

Program::~Program() { terminal_.SetIdleHook(nullptr); }

int Program::End(int return_code) {
  hook_stood_down_ = true;
  if (end_hook_) {
    // Taken first: a failure while it runs may stop the program, which ends here again.
    const std::function<void()> close = std::move(end_hook_);
    end_hook_ = nullptr;
    close();
  }
  // Everything the user was told is saved has been committed before it was shown; what is
  // still pending at a fatal stop (a cascade delete cut short by a failed read) was never
  // confirmed, and is taken back rather than left half done.
  if (return_code != 0) {
    if (rounds_) (void)rounds_->Rollback();
    if (members_) (void)members_->Rollback();
    if (course_) (void)course_->Rollback();
  }
  // A close that fails at the end can no longer be helped; the program ends either way.
  if (rounds_) (void)rounds_->Close();
  if (members_) (void)members_->Close();
  if (course_) (void)course_->Close();
  rounds_.reset();
  members_.reset();
  course_.reset();
  terminal_.Shutdown();
  return return_code;
}

void Program::Stop(int return_code) { std::exit(End(return_code)); }

}  // namespace shared
