// The program context every program's Run receives: the platform objects it works through,
// its colour set and working date, the data files it has open, and the way it stops.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/command_runner.h"
#include "platform/file_status.h"
#include "platform/indexed_file.h"
#include "platform/system.h"
#include "platform/terminal.h"
#include "platform/text_file.h"
#include "shared/control_files.h"
#include "shared/course_file.h"
#include "shared/data_files.h"
#include "shared/member_file.h"
#include "shared/round_file.h"

namespace shared {

class Program {
 public:
  // The platform objects must outlive this program. |runner| may be null for a program
  // that starts no other program.
  Program(std::string_view name, platform::Terminal& terminal, platform::IndexedFileStore& store,
          platform::TextFiles& text_files, platform::Clock& clock,
          platform::CommandRunner* runner = nullptr);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  const std::string& name() const { return name_; }  // e.g. "VORNGS01"
  platform::Terminal& terminal() { return terminal_; }
  platform::IndexedFileStore& store() { return store_; }
  platform::TextFiles& text_files() { return text_files_; }
  // The clock pause (a message left on the screen for a moment) is clock().Pause().
  platform::Clock& clock() { return clock_; }
  // REQUIRES: a runner was given.
  platform::CommandRunner& runner() { return *runner_; }

  const ColourSet& colours() const { return colours_; }
  void set_colours(const ColourSet& colours) { colours_ = colours; }
  // MMDDYYYY, as read from DATE.CTL.
  const std::string& working_date() const { return working_date_; }
  void set_working_date(std::string date) { working_date_ = std::move(date); }

  // The open data files. REQUIRES: the file was opened (see OpenDataFiles in start_up.h).
  bool is_open(DataFile file) const;
  RoundFile& rounds() { return *rounds_; }
  MemberFile& members() { return *members_; }
  CourseFile& course() { return *course_; }
  // Takes over an opened file (OpenDataFiles does this).
  void Adopt(DataFile file, std::unique_ptr<platform::IndexedFile> opened);

  // Commits every open data file. "00", or the status of the first failing commit with
  // |*failed| (when not null) set to its file.
  platform::FileStatus CommitAll(DataFile* failed = nullptr);

  // Keyboard set-up: Esc, F1-F7 and the previous-field key end entries (the terminal layer
  // does this for every entry), and before every wait for a key every open data file is
  // committed, so nothing the user was told is saved waits in memory, and what happens
  // between two key waits (a cascade delete) is all-or-nothing. A failing commit is a
  // fatal "<FILE> FILE WRITE ERROR = " in the message line form ("<FILE> FILE READ ERROR = "
  // when nothing was written to the file since its last commit).
  void KeyboardSetUp();

  // What the keyboard set-up runs before every key wait (and the clock pause before its
  // pause): commits every open data file; a failing commit is the fatal
  // "<FILE> FILE WRITE ERROR = " in the message line form (READ when nothing was written).
  void CommitBeforeWait();

  // Closes every open data file (failures ignored) and restores the terminal; returns
  // |return_code| for main to return. Pending changes are committed at a normal end (0)
  // and rolled back otherwise (a fatal stop: they were never confirmed to the user).
  int End(int return_code);
  // End(return_code), then ends the process with that code.
  [[noreturn]] void Stop(int return_code);

  // What End closes first, at every end of the program, a stop included: the print file.
  // Null: nothing.
  void set_end_hook(std::function<void()> hook) { end_hook_ = std::move(hook); }

 private:
  // Whether |file| has a write, rewrite or delete not yet committed.
  bool Changed(DataFile file) const;

  std::string name_;
  platform::Terminal& terminal_;
  platform::IndexedFileStore& store_;
  platform::TextFiles& text_files_;
  platform::Clock& clock_;
  platform::CommandRunner* runner_;
  ColourSet colours_ = kDefaultColours;
  std::string working_date_;
  std::unique_ptr<RoundFile> rounds_;
  std::unique_ptr<MemberFile> members_;
  std::unique_ptr<CourseFile> course_;
  std::function<void()> end_hook_;
  bool hook_stood_down_ = false;  // the idle hook no longer commits (fatal path, end)
};

}  // namespace shared
