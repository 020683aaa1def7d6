// Line-sequential text files in the file system: the first line read with either line end,
// whole files replaced atomically with CR LF line ends.
#include "platform/text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <string>

namespace platform {
namespace {

// The control files hold one short line; a longer first line is cut here.
constexpr size_t kMaxLine = 64 * 1024;

FileStatus LastError() { return FileStatusFromErrno(errno); }

std::string Directory(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Opens a new file beside |name| that no one else uses.
int OpenTemporary(const std::string& name, std::string* temporary) {
  static std::atomic<unsigned> counter{0};
  while (true) {
    *temporary = name + "." + std::to_string(getpid()) + "." + std::to_string(counter++) + ".tmp";
    int fd = open(temporary->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
}

class DiskTextFiles final : public TextFiles {
 public:
  FileStatus ReadFirstLine(const std::string& name, std::string* line) override {
    int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return LastError();
    std::string text;
    char buffer[4096];
    FileStatus status = FileStatus::Ok();
    while (text.find('\n') == std::string::npos && text.size() < kMaxLine) {
      ssize_t n = read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) status = FileStatus::IoError();
      if (n <= 0) break;
      text.append(buffer, static_cast<size_t>(n));
    }
    close(fd);
    if (!status.ok()) return status;
    if (text.empty()) return FileStatus::AtEnd();
    text.resize(std::min({text.find('\n'), text.size(), kMaxLine}));
    if (!text.empty() && text.back() == '\r') text.pop_back();
    *line = std::move(text);
    return FileStatus::Ok();
  }

  FileStatus WriteLines(const std::string& name, const std::vector<std::string>& lines) override {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    std::string temporary;
    int fd = OpenTemporary(name, &temporary);
    if (fd < 0) return LastError();
    // The new contents are on disk before the name points at them.
    bool written = WriteAll(fd, text) && fsync(fd) == 0;
    FileStatus status = written ? FileStatus::Ok() : LastError();
    if (close(fd) != 0 && status.ok()) status = LastError();
    if (status.ok() && rename(temporary.c_str(), name.c_str()) != 0) status = LastError();
    if (!status.ok()) {
      unlink(temporary.c_str());
      return status;
    }
    int dir = open(Directory(name).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      (void)fsync(dir);
      close(dir);
    }
    return FileStatus::Ok();
  }
};

}  // namespace

std::unique_ptr<TextFiles> NewDiskTextFiles() { return std::make_unique<DiskTextFiles>(); }

}  // namespace platform
