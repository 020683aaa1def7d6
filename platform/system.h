// The operating system's small services: the date, the clock pause, file existence and
// deletion, the installation directory, upper-casing.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // The computer's date as six digits YYMMDD.
  virtual std::string SystemDateYYMMDD() = 0;
  // A short pause that does not read the keyboard: PARSCRIBE_PAUSE_MS milliseconds
  // (default 500).
  virtual void Pause() = 0;
  // A monotonic time in milliseconds, for throttling screen counters.
  virtual long long MonotonicMillis() = 0;
};

std::unique_ptr<Clock> NewSystemClock();
// The clock pause in milliseconds for a PARSCRIBE_PAUSE_MS value (nullptr when unset): 500
// when unset, empty or not all digits; at most 60000.
int ClockPauseMillis(const char* environment_value);

// True when |path| names an existing file (not a directory). Trailing blanks (the padding
// of a file name field) are not part of the name.
bool FileExists(const std::string& path);
// Deletes |path| (trailing blanks ignored); 0 when it was deleted, otherwise the error
// number (non-zero).
int DeleteFile(const std::string& path);
// The directory holding the running program (from /proc/self/exe), without trailing '/'
// ("" if it cannot be found).
std::string InstallationDirectory();
// ASCII letters to upper case; everything else unchanged.
std::string ToUpper(std::string_view text);

// Every program calls this first: SIGCHLD back to its default handling. Started with it
// ignored (some service managers and shells do this), the system would reap the program's
// children itself and waiting for a print command or a child program would fail although
// it ended well.
void RestoreChildSignal();

}  // namespace platform
