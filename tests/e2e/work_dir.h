// A fresh working directory for a test, with the data files created and filled through the
// data tool (build/bin/parscribe), and helpers to read them back.
#pragma once

#include <string>
#include <vector>

namespace e2e {

class WorkDir {
 public:
  // Makes a new empty directory under the system's temporary directory. Removed at
  // destruction unless PARSCRIBE_KEEP_WORKDIR is set.
  WorkDir();
  ~WorkDir();
  WorkDir(const WorkDir&) = delete;
  WorkDir& operator=(const WorkDir&) = delete;

  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

  // "parscribe init": empty GOLFSTAT.DAT and MEMBER.DAT, COURSE.DAT with three blank records.
  void Init();
  // Init, then a complete course (every tee area set up, pars 4 unless given) named
  // "PINE VALLEY" / "SATURDAY GROUP", and DATE.CTL holding |working_date| (MMDDYYYY).
  void InitReady(const std::string& working_date = "12122026");
  // "parscribe load FILE.DAT" with these fixed-length records; fails the test on error.
  void Load(const std::string& file, const std::vector<std::string>& records);
  // "parscribe dump FILE.DAT": the records in primary-key order.
  std::vector<std::string> Dump(const std::string& file) const;
  void WriteText(const std::string& name, const std::string& contents);
  std::string ReadText(const std::string& name) const;  // "" when missing
  bool Exists(const std::string& name) const;

 private:
  std::string path_;
};

}  // namespace e2e
