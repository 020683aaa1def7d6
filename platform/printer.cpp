// The printer device over POSIX: a file the reports are appended to, a command that takes
// the report on its standard input, or a new report file per run; plus a memory printer.
#include "platform/printer.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>

#include "platform/child_process.h"
#include "platform/pdf_printer.h"

namespace platform {
namespace {

// A destination that is full or busy may take the bytes later: "99", and the caller
// retries. Every other error is the file layers' usual translation.
FileStatus StatusFromErrno(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
    case EAGAIN:
      return FileStatus::PrinterNotReady();
    default:
      return FileStatusFromErrno(error);
  }
}

// Writes to a descriptor. A line refused part-way remembers how much of it went out, so
// that when the caller offers the same line again only the rest is written: no line is
// ever printed twice, nor half a line lost.
class DescriptorPrinter : public PrintDevice {
 public:
  // |fd| is owned; |child| is the command reading from it, or -1. |new_file|: the
  // destination is a file made for this report, removed again if the report stays empty.
  DescriptorPrinter(int fd, pid_t child, std::string destination, bool new_file = false)
      : fd_(fd), child_(child), destination_(std::move(destination)), new_file_(new_file) {}
  ~DescriptorPrinter() override { (void)Close(); }
  DescriptorPrinter(const DescriptorPrinter&) = delete;
  DescriptorPrinter& operator=(const DescriptorPrinter&) = delete;

  FileStatus Write(std::string_view bytes) override {
    if (fd_ < 0) return FileStatus::NotOpen();
    size_t done = 0;
    if (!unfinished_.empty() && bytes == unfinished_) done = unfinished_done_;
    unfinished_.clear();

    // A command that has gone away must not end the program through SIGPIPE.
    struct sigaction ignore {}, saved{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    if (child_ >= 0) sigaction(SIGPIPE, &ignore, &saved);
    FileStatus status = FileStatus::Ok();
    while (done < bytes.size()) {
      ssize_t n = write(fd_, bytes.data() + done, bytes.size() - done);
      if (n > 0) {
        done += static_cast<size_t>(n);
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      status = n < 0 ? StatusFromErrno(errno) : FileStatus::IoError();
      break;
    }
    if (child_ >= 0) sigaction(SIGPIPE, &saved, nullptr);
    if (done > 0) written_ = true;
    if (status == FileStatus::PrinterNotReady() && done > 0) {
      unfinished_ = std::string(bytes);
      unfinished_done_ = done;
    }
    return status;
  }

  FileStatus Close() override {
    if (fd_ < 0) return FileStatus::NotOpen();
    FileStatus status = FileStatus::Ok();
    if (child_ < 0 && fsync(fd_) != 0 && errno != EINVAL && errno != EROFS) {
      status = StatusFromErrno(errno);
    }
    if (close(fd_) != 0 && errno != EINTR && status.ok()) status = StatusFromErrno(errno);
    fd_ = -1;
    // A report quit before its first line leaves no empty file behind.
    if (new_file_ && !written_) (void)unlink(destination_.c_str());
    if (child_ >= 0) {
      if (WaitChild(child_) != 0 && status.ok()) status = FileStatus::IoError();
      child_ = -1;
    }
    return status;
  }

  std::string destination() const override { return destination_; }

 private:
  int fd_;
  pid_t child_;
  std::string destination_;
  bool new_file_;
  bool written_ = false;
  std::string unfinished_;  // the line last refused after part of it was written
  size_t unfinished_done_ = 0;
};

FileStatus OpenAppendFile(const std::string& path, std::unique_ptr<PrintDevice>* device) {
  int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return StatusFromErrno(errno);
  *device = std::make_unique<DescriptorPrinter>(fd, -1, path);
  return FileStatus::Ok();
}

// The user's own printer command from PARSCRIBE_PRINTER, run by the shell as the user
// wrote it, with the report on its standard input.
FileStatus OpenCommand(const std::string& command, std::unique_ptr<PrintDevice>* device) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return StatusFromErrno(errno);
  int pid = -1;
  int error = SpawnChild({"/bin/sh", "-c", command}, fds[0], &pid);
  close(fds[0]);
  if (error != 0) {
    close(fds[1]);
    return StatusFromErrno(error);
  }
  *device = std::make_unique<DescriptorPrinter>(fds[1], pid, command);
  return FileStatus::Ok();
}

// A new file REPORT-YYYYMMDD-HHMMSS[-n].PRN; O_EXCL makes sure it is new.
FileStatus OpenNewReportFile(const std::string& working_dir, const std::string& stamp,
                             std::unique_ptr<PrintDevice>* device) {
  std::string base = (working_dir.empty() ? std::string(".") : working_dir) + "/REPORT-" + stamp;
  for (int n = 1; n <= 9999; ++n) {
    std::string path = base + (n == 1 ? "" : "-" + std::to_string(n)) + ".PRN";
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
      *device = std::make_unique<DescriptorPrinter>(fd, -1, path, /*new_file=*/true);
      return FileStatus::Ok();
    }
    if (errno != EEXIST) return StatusFromErrno(errno);
  }
  return FileStatus::IoError();
}

class MemoryPrinter : public PrintDevice {
 public:
  // |sink| must outlive the printer.
  MemoryPrinter(std::string* sink, int not_ready_writes)
      : sink_(sink), not_ready_writes_(not_ready_writes) {}

  FileStatus Write(std::string_view bytes) override {
    if (closed_) return FileStatus::NotOpen();
    if (not_ready_writes_ > 0) {
      --not_ready_writes_;
      return FileStatus::PrinterNotReady();
    }
    sink_->append(bytes);
    return FileStatus::Ok();
  }

  FileStatus Close() override {
    if (closed_) return FileStatus::NotOpen();
    closed_ = true;
    return FileStatus::Ok();
  }

  std::string destination() const override { return "memory"; }

 private:
  std::string* sink_;
  int not_ready_writes_;
  bool closed_ = false;
};

}  // namespace

FileStatus OpenPrinter(const std::string& environment_value, const std::string& working_dir,
                       std::unique_ptr<PrintDevice>* device, Paper paper) {
  device->reset();
  if (environment_value.empty()) {
    time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return OpenNewReportFile(working_dir, stamp, device);
  }
  if (environment_value[0] == '|') return OpenCommand(environment_value.substr(1), device);
  if (IsPdfPath(environment_value)) return OpenPdfPrinter(environment_value, paper, device);
  return OpenAppendFile(environment_value, device);
}

FileStatus TEST_OpenNewReportFile(const std::string& working_dir, const std::string& stamp,
                                  std::unique_ptr<PrintDevice>* device) {
  device->reset();
  return OpenNewReportFile(working_dir, stamp, device);
}

std::unique_ptr<PrintDevice> NewMemoryPrinter(std::string* sink, int not_ready_writes) {
  return std::make_unique<MemoryPrinter>(sink, not_ready_writes);
}

}  // namespace platform
