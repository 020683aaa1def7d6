// Starts a program under a fault the reliability tests ask for: a file-size limit (a disk
// that fills up), no right to override file permissions (so a read-only file stays read-only
// even for root), SIGCHLD ignored, or variables taken out of the environment.
// Usage: fault_launch [--fsize BYTES] [--no-dac-override] [--ignore-sigchld] [--unset NAME]...
//        -- PROGRAM [ARGS]
#include <linux/capability.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  int i = 1;
  for (; i < argc && std::string(argv[i]) != "--"; ++i) {
    const std::string option = argv[i];
    if (option == "--fsize" && i + 1 < argc) {
      rlimit limit{};
      limit.rlim_cur = limit.rlim_max = std::strtoull(argv[++i], nullptr, 10);
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        std::perror("fault_launch: setrlimit");
        return 125;
      }
      // Without this the first write past the limit kills the program; ignored, the write
      // fails with EFBIG as a full disk fails with ENOSPC.
      signal(SIGXFSZ, SIG_IGN);
    } else if (option == "--no-dac-override") {
      // Dropped from the bounding set, the capabilities are gone after exec even for root.
      // Someone not root never had them, so a failure here changes nothing.
      (void)prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
      (void)prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
    } else if (option == "--ignore-sigchld") {
      // Kept through exec, as a service manager or shell may hand it on.
      signal(SIGCHLD, SIG_IGN);
    } else if (option == "--unset" && i + 1 < argc) {
      unsetenv(argv[++i]);
    } else {
      std::fprintf(stderr, "fault_launch: unknown option %s\n", argv[i]);
      return 125;
    }
  }
  if (i + 1 >= argc) {
    std::fprintf(stderr, "fault_launch: no program after --\n");
    return 125;
  }
  execv(argv[i + 1], argv + i + 1);
  std::perror("fault_launch: exec");
  return 127;
}
