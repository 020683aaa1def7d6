// The operating system's small services on POSIX: the local date, the clock pause, file
// existence and deletion, the program's own directory, and ASCII upper-casing.
#include "platform/system.h"

#include <errno.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {
namespace {

constexpr int kDefaultPauseMillis = 500;
constexpr int kLongestPauseMillis = 60000;

// File name fields are padded with blanks; the padding is not part of the name.
std::string WithoutPadding(const std::string& name) {
  size_t end = name.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : name.substr(0, end + 1);
}

class SystemClock : public Clock {
 public:
  std::string SystemDateYYMMDD() override {
    time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    char text[8];
    strftime(text, sizeof text, "%y%m%d", &local);
    return text;
  }

  void Pause() override {
    int millis = ClockPauseMillis(std::getenv("PARSCRIBE_PAUSE_MS"));
    timespec left{millis / 1000, (millis % 1000) * 1000000L};
    // A signal (a resize, say) must not cut the pause short.
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
  }

  long long MonotonicMillis() override {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
  }
};

}  // namespace

int ClockPauseMillis(const char* environment_value) {
  if (environment_value == nullptr || *environment_value == '\0') return kDefaultPauseMillis;
  long value = 0;
  for (const char* p = environment_value; *p != '\0'; ++p) {
    if (*p < '0' || *p > '9') return kDefaultPauseMillis;
    value = value * 10 + (*p - '0');
    if (value > kLongestPauseMillis) return kLongestPauseMillis;
  }
  return static_cast<int>(value);
}

std::unique_ptr<Clock> NewSystemClock() { return std::make_unique<SystemClock>(); }

bool FileExists(const std::string& path) {
  std::string name = WithoutPadding(path);
  struct stat info {};
  return !name.empty() && stat(name.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

int DeleteFile(const std::string& path) {
  std::string name = WithoutPadding(path);
  if (name.empty()) return ENOENT;
  return unlink(name.c_str()) == 0 ? 0 : errno;
}

std::string InstallationDirectory() {
  char buffer[4096];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer);
  if (n <= 0 || static_cast<size_t>(n) >= sizeof buffer) return "";
  std::string path(buffer, static_cast<size_t>(n));
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "";
  return path.substr(0, slash);  // "" for a program in the root directory
}

std::string ToUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

void RestoreChildSignal() {
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  (void)sigaction(SIGCHLD, &fallback, nullptr);
}

}  // namespace platform
