// For the VORNGS12 unit tests only: the program run on the report test bed (memory terminal,
// in-memory files with a complete course, working date 12/12/2026) with archives kept in
// memory, each of which can be made to fail.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/record_archive.h"
#include "purge/purge.h"
#include "shared/launch.h"
#include "shared/test_program_support.h"
#include "shared/test_report_bed.h"

namespace purge::testing {

// Archives in memory: each one's records by name, and whether it was finished.
class MemoryArchives : public platform::RecordArchives {
 public:
  struct Stored {
    std::vector<std::string> records;
    bool finished = false;
  };

  platform::FileStatus Start(std::string_view prefix,
                             std::unique_ptr<platform::RecordArchive>* archive) override {
    const std::string name = std::string(prefix) + "-20261212-101500" +
                             (stored_.empty() ? "" : "-" + std::to_string(stored_.size() + 1)) +
                             ".DAT";
    stored_[name] = Stored{};
    *archive = std::make_unique<Archive>(*this, name);
    return platform::FileStatus::Ok();
  }

  // The |nth| Add (1 = the next) answers |status| and adds nothing.
  void FailAdd(int nth, platform::FileStatus status) {
    fail_add_ = nth;
    fail_status_ = status;
  }

  // The archives left behind: an archive destroyed unfinished is gone.
  const std::map<std::string, Stored>& stored() const { return stored_; }

 private:
  class Archive : public platform::RecordArchive {
   public:
    Archive(MemoryArchives& owner, std::string name) : owner_(owner), name_(std::move(name)) {}
    ~Archive() override {
      if (!owner_.stored_[name_].finished) owner_.stored_.erase(name_);
    }
    const std::string& name() const override { return name_; }
    platform::FileStatus Add(std::string_view record) override {
      if (owner_.fail_add_ > 0 && --owner_.fail_add_ == 0) return owner_.fail_status_;
      owner_.stored_[name_].records.emplace_back(record);
      return platform::FileStatus::Ok();
    }
    platform::FileStatus Finish() override {
      owner_.stored_[name_].finished = true;
      return platform::FileStatus::Ok();
    }

   private:
    MemoryArchives& owner_;
    std::string name_;
  };

  std::map<std::string, Stored> stored_;
  int fail_add_ = 0;
  platform::FileStatus fail_status_;
};

class TestBed : public shared::ReportTestBed {
 public:
  // Runs VORNGS12 with |switch_list| on the keys scripted so far; returns its return code.
  int Run(const char* switch_list = "(+5)") {
    return RunProgram(kProgramName, [&](shared::Program& program) {
      return purge::Run(program, shared::Switches::Parse(switch_list), archives_);
    });
  }
  // The cut-off date (entry form) and inactive only (Y or N), Y at the start prompt.
  static std::string CriteriaKeys(const std::string& cut_off, const std::string& inactive_only) {
    return cut_off + "<Enter>" + inactive_only + "<Enter>Y<Enter>";
  }

  // The rounds and the members in the files now, in primary-key order.
  std::vector<std::string> Rounds() { return shared::DumpRecords(faults(), shared::DataFile::kRounds); }
  std::vector<std::string> Members() {
    return shared::DumpRecords(faults(), shared::DataFile::kMembers);
  }

  MemoryArchives& archives() { return archives_; }

 private:
  MemoryArchives archives_;
};

}  // namespace purge::testing
