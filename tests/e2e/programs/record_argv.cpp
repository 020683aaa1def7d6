// A stand-in for the programs the menu starts. It appends its command line (the words joined
// by blanks) as one line to ARGV.LOG in the working directory, shows it on the terminal as
// "ARGV: <words>", waits for a line of input (so a test knows the moment it runs) and ends
// with code 0. Started as VORNGS06 with RECORD_ARGV_COLOUR set, it first writes that colour
// record to COLOR.CTL, as the colour program would.
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  std::string line;
  for (int i = 0; i < argc; ++i) line += (i > 0 ? " " : "") + std::string(argv[i]);
  if (FILE* log = std::fopen("ARGV.LOG", "a")) {
    std::fprintf(log, "%s\n", line.c_str());
    std::fclose(log);
  }
  const std::string self = argv[0];
  const char* colour = std::getenv("RECORD_ARGV_COLOUR");
  if (colour != nullptr && self.size() >= 8 && self.substr(self.size() - 8) == "VORNGS06") {
    if (FILE* ctl = std::fopen("COLOR.CTL", "w")) {
      std::fprintf(ctl, "%s\r\n", colour);
      std::fclose(ctl);
    }
  }
  std::printf("ARGV: %s\n", line.c_str());
  std::fflush(stdout);
  for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar()) {
  }
  return 0;
}
