// Archive files in the file system: written through a large buffer under a name that says
// they are incomplete, then synced, renamed and the directory synced.
#include "platform/record_archive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <utility>

namespace platform {
namespace {

// Records collect in memory up to 1 MiB before any write, so most calls to Add only append to the
// buffer.
constexpr size_t kBufferBytes = 1 << 20;

// lstat, so that even a dangling symbolic link counts as a taken name.
bool Exists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

FileStatus SyncDirectory(const std::string& directory) {
  int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Opening the directory itself lets fsync make the rename in it durable. errno is saved before
  // close, which could change it.
  if (fd < 0) return FileStatusFromErrno(errno);
  const int rc = fsync(fd);
  const int error = errno;
  close(fd);
  return rc == 0 ? FileStatus::Ok() : FileStatusFromErrno(error);
}

// Holds the descriptor of the file under its ".INCOMPLETE" name. Add buffers records, and Finish
// flushes, syncs, renames and then syncs the directory.
class DiskRecordArchive final : public RecordArchive {
 public:
  DiskRecordArchive(std::string directory, std::string name, int fd)
      : directory_(std::move(directory)), name_(std::move(name)), fd_(fd) {
    buffer_.reserve(kBufferBytes);
  }
  ~DiskRecordArchive() override {
    if (fd_ >= 0) close(fd_);
    // finished_ is set only once the rename has succeeded, so an archive that was never finished,
    // or whose Finish failed before the rename, has its incomplete file removed.
    if (!finished_) unlink(Incomplete().c_str());
  }

  const std::string& name() const override { return name_; }

  FileStatus Add(std::string_view record) override {
    // After Finish has closed the file, fd_ is -1, so any later Add or Finish gives NotOpen.
    if (fd_ < 0) return FileStatus::NotOpen();
    buffer_.append(record);
    buffer_ += '\n';
    // The check comes after appending, so the buffer can pass 1 MiB by up to one record before it
    // is written out.
    return buffer_.size() >= kBufferBytes ? Flush() : FileStatus::Ok();
  }

  FileStatus Finish() override {
    if (fd_ < 0) return FileStatus::NotOpen();
    FileStatus status = Flush();
    if (!status.ok()) return status;
    if (fsync(fd_) != 0) return FileStatusFromErrno(errno);
    close(fd_);
    // fd_ is cleared right after close, so the destructor does not close it a second time even if
    // the rename fails.
    fd_ = -1;
    if (rename(Incomplete().c_str(), Path().c_str()) != 0) return FileStatusFromErrno(errno);
    finished_ = true;
    return SyncDirectory(directory_);
  }

 private:
  std::string Path() const { return directory_ + "/" + name_; }
  std::string Incomplete() const { return Path() + std::string(kIncompleteSuffix); }

  FileStatus Flush() {
    size_t done = 0;
    while (done < buffer_.size()) {
      // Loops over short writes, going on from |done| until the whole buffer is out. A write
      // interrupted by a signal is retried.
      const ssize_t n = write(fd_, buffer_.data() + done, buffer_.size() - done);
      if (n < 0 && errno == EINTR) continue;
      // A write that reports zero bytes is treated as a full disk rather than retried forever.
      if (n <= 0) return n == 0 ? FileStatus::DiskFull() : FileStatusFromErrno(errno);
      done += static_cast<size_t>(n);
    }
    buffer_.clear();
    return FileStatus::Ok();
  }

  std::string directory_;
  std::string name_;
  int fd_;
  std::string buffer_;
  bool finished_ = false;
};

class DiskRecordArchives final : public RecordArchives {
 public:
  explicit DiskRecordArchives(std::string directory) : directory_(std::move(directory)) {}

  FileStatus Start(std::string_view prefix, std::unique_ptr<RecordArchive>* archive) override {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = std::string(prefix) + "-" + stamp;
    // Tries the plain stamped name first, then "-2", "-3" and so on.
    for (int n = 1;; ++n) {
      const std::string name = base + (n == 1 ? "" : "-" + std::to_string(n)) + ".DAT";
      const std::string path = directory_ + "/" + name;
      // A name is skipped if the finished file already exists. O_EXCL on the incomplete name skips
      // one that another archive is still writing, so two archives started in the same second
      // never share a file.
      if (Exists(path)) continue;
      const int fd = open((path + std::string(kIncompleteSuffix)).c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd < 0 && errno == EEXIST) continue;
      if (fd < 0) return FileStatusFromErrno(errno);
      *archive = std::make_unique<DiskRecordArchive>(directory_, name, fd);
      return FileStatus::Ok();
    }
  }

 private:
  std::string directory_;
};

}  // namespace

std::unique_ptr<RecordArchives> NewDiskRecordArchives(std::string directory) {
  return std::make_unique<DiskRecordArchives>(std::move(directory));
}

}  // namespace platform
