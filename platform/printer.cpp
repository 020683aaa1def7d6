// The printer device over POSIX: a file the reports are appended to, a command that takes
// the report on its standard input, or a new report file per run; plus a memory printer.
#include "platform/printer.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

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

// A line refused part-way remembers how much of it went out, so that when the caller
// offers the same line again only the rest is written: no line is ever printed twice, nor
// half a line lost.
struct UnfinishedLine {
  // How much of |bytes| went out already (0 for other bytes than the refused line).
  size_t Resume(std::string_view bytes) {
    const size_t done = !line.empty() && bytes == line ? done_before : 0;
    line.clear();
    return done;
  }
  void Remember(std::string_view bytes, size_t done) {
    line = std::string(bytes);
    done_before = done;
  }
  std::string line;
  size_t done_before = 0;
};

// Writes to a file.
class DescriptorPrinter : public PrintDevice {
 public:
  // |fd| is owned. |new_file|: the destination is a file made for this report, removed
  // again if the report stays empty.
  DescriptorPrinter(int fd, std::string destination, bool new_file = false)
      : fd_(fd), destination_(std::move(destination)), new_file_(new_file) {}
  ~DescriptorPrinter() override { (void)Close(); }
  DescriptorPrinter(const DescriptorPrinter&) = delete;
  DescriptorPrinter& operator=(const DescriptorPrinter&) = delete;

  FileStatus Write(std::string_view bytes) override {
    if (fd_ < 0) return FileStatus::NotOpen();
    size_t done = unfinished_.Resume(bytes);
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
    if (done > 0) written_ = true;
    if (status == FileStatus::PrinterNotReady() && done > 0) unfinished_.Remember(bytes, done);
    return status;
  }

  FileStatus Close() override {
    if (fd_ < 0) return FileStatus::NotOpen();
    FileStatus status = FileStatus::Ok();
    if (fsync(fd_) != 0 && errno != EINVAL && errno != EROFS) status = StatusFromErrno(errno);
    if (close(fd_) != 0 && errno != EINTR && status.ok()) status = StatusFromErrno(errno);
    fd_ = -1;
    // A report quit before its first line leaves no empty file behind.
    if (new_file_ && !written_) (void)unlink(destination_.c_str());
    return status;
  }

  std::string destination() const override { return destination_; }

 private:
  int fd_;
  std::string destination_;
  bool new_file_;
  bool written_ = false;
  UnfinishedLine unfinished_;
};

long long MonotonicMillis() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
}

// A file for the command's error output that no one else sees and that goes away with it.
int OpenErrorFile() {
  const char* dir = std::getenv("TMPDIR");
  const std::string where = dir != nullptr && *dir != '\0' ? dir : "/tmp";
  int fd = open(where.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0) return fd;
  std::string pattern = where + "/parscribe-print-XXXXXX";
  fd = mkostemp(pattern.data(), O_CLOEXEC);
  if (fd >= 0) (void)unlink(pattern.c_str());
  return fd;
}

// The first line of what was written to |fd|, without control characters, at most
// 80 characters.
std::string FirstLine(int fd) {
  char buffer[256];
  const ssize_t n = pread(fd, buffer, sizeof buffer, 0);
  std::string line;
  for (ssize_t i = 0; i < n && buffer[i] != '\n' && line.size() < 80; ++i) {
    const unsigned char c = static_cast<unsigned char>(buffer[i]);
    if (c >= 0x20 && c != 0x7f) line += static_cast<char>(c);
  }
  return line;
}

// The user's own printer command from PARSCRIBE_PRINTER, run by the shell as the user wrote
// it, with the report on its standard input. It starts with the first print line, so a
// report quit before printing runs nothing. Its standard output goes nowhere and its error
// output to a file of its own, so neither lands on the screen. Writes never block: a
// command that takes nothing for kPrinterStalledMillis makes the write "not ready", and
// while it waits the wait hook runs (the halt check).
class CommandPrinter : public PrintDevice {
 public:
  explicit CommandPrinter(std::string command) : command_(std::move(command)) {}
  ~CommandPrinter() override { (void)Close(); }
  CommandPrinter(const CommandPrinter&) = delete;
  CommandPrinter& operator=(const CommandPrinter&) = delete;

  FileStatus Write(std::string_view bytes) override {
    if (closed_) return FileStatus::NotOpen();
    if (bytes.empty()) return FileStatus::Ok();
    if (pid_ < 0) {
      const FileStatus started = Start();
      if (!started.ok()) return started;
    }
    size_t done = unfinished_.Resume(bytes);
    // A command that has gone away must not end the program through SIGPIPE.
    struct sigaction ignore {}, saved{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &saved);
    FileStatus status = FileStatus::Ok();
    long long took_last = MonotonicMillis();
    in_write_ = true;
    while (done < bytes.size()) {
      ssize_t n = write(fd_, bytes.data() + done, bytes.size() - done);
      if (n > 0) {
        done += static_cast<size_t>(n);
        took_last = MonotonicMillis();
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        if (MonotonicMillis() - took_last >= kPrinterStalledMillis) {
          status = FileStatus::PrinterNotReady();
          break;
        }
        if (wait_hook_) wait_hook_();
        pollfd ready{fd_, POLLOUT, 0};
        (void)poll(&ready, 1, kWaitSliceMillis);
        continue;
      }
      status = n < 0 ? StatusFromErrno(errno) : FileStatus::IoError();
      // A closed pipe: the command has ended, and what it said of why is in its error output.
      if (error_fd_ >= 0) error_text_ = FirstLine(error_fd_);
      break;
    }
    in_write_ = false;
    sigaction(SIGPIPE, &saved, nullptr);
    stalled_ = status == FileStatus::PrinterNotReady();
    if (stalled_ && done > 0) unfinished_.Remember(bytes, done);
    return status;
  }

  // Ends the input; waits kPrinterCloseMillis at most for the command (not at all when it
  // took nothing of the last write), then ends it with whatever it started and reports it
  // as failed.
  FileStatus Close() override {
    if (closed_) return FileStatus::NotOpen();
    closed_ = true;
    wait_hook_ = nullptr;
    if (pid_ < 0) return FileStatus::Ok();  // never started: nothing printed, nothing run
    close(fd_);
    fd_ = -1;
    // Closed from within a write (the program stopped by the wait hook) or after a write
    // that gave up, the command is known not to read.
    const int code = WaitChildFor(pid_, stalled_ || in_write_ ? 0 : kPrinterCloseMillis);
    if (code == -2) {
      (void)kill(-pid_, SIGKILL);
      (void)WaitChild(pid_);
    }
    pid_ = -1;
    FileStatus status = FileStatus::Ok();
    if (code != 0) {
      status = FileStatus::IoError();
      error_text_ = FirstLine(error_fd_);
    }
    close(error_fd_);
    error_fd_ = -1;
    return status;
  }

  std::string destination() const override { return command_; }
  void set_wait_hook(std::function<void()> hook) override { wait_hook_ = std::move(hook); }
  std::string error_text() const override { return error_text_; }

 private:
  static constexpr int kWaitSliceMillis = 20;

  FileStatus Start() {
    error_fd_ = OpenErrorFile();
    if (error_fd_ < 0) return StatusFromErrno(errno);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    int fds[2];
    if (nowhere < 0 || pipe2(fds, O_CLOEXEC) != 0) {
      const int error = errno;
      if (nowhere >= 0) close(nowhere);
      return StatusFromErrno(error);
    }
    SpawnOptions options;
    options.stdin_fd = fds[0];
    options.stdout_fd = nowhere;
    options.stderr_fd = error_fd_;
    options.own_group = true;
    const int error = SpawnChild({"/bin/sh", "-c", command_}, options, &pid_);
    close(fds[0]);
    close(nowhere);
    if (error != 0) {
      pid_ = -1;
      close(fds[1]);
      return StatusFromErrno(error);
    }
    fd_ = fds[1];
    (void)fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
    return FileStatus::Ok();
  }

  std::string command_;
  bool closed_ = false;
  bool stalled_ = false;   // the last write gave up: the command takes nothing
  bool in_write_ = false;  // a write is waiting for the command
  int pid_ = -1;
  int fd_ = -1;
  int error_fd_ = -1;
  std::function<void()> wait_hook_;
  std::string error_text_;
  UnfinishedLine unfinished_;
};

FileStatus OpenAppendFile(const std::string& path, std::unique_ptr<PrintDevice>* device) {
  int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return StatusFromErrno(errno);
  *device = std::make_unique<DescriptorPrinter>(fd, path);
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
      *device = std::make_unique<DescriptorPrinter>(fd, path, /*new_file=*/true);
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
  if (environment_value[0] == '|') {
    *device = std::make_unique<CommandPrinter>(environment_value.substr(1));
    return FileStatus::Ok();
  }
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
