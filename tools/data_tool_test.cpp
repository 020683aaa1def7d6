// Tests of the data tool's init, load and dump commands on real files in a fresh directory.
#include "tools/data_tool.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "gtest/gtest.h"
#include "shared/course_file.h"
#include "shared/member_file.h"
#include "shared/round_file.h"
#include "shared/test_doubles.h"
#include "shared/test_platform.h"
#include "tools/demo_data.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

// A fresh directory per test, removed afterwards.
class DataToolTest : public ::testing::Test {
 protected:
  // The random number in the directory name keeps tests that run at the same time apart.
  DataToolTest() {
    std::random_device random;
    dir_ = fs::temp_directory_path() / ("parscribe-tool-" + std::to_string(random()));
    fs::create_directories(dir_);
  }
  ~DataToolTest() override {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    fs::remove_all(dir_, ignored);
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // Runs the tool with |input| on its standard input; keeps the outputs in out_ and err_.
  int Run(std::vector<std::string> args, const std::string& input = "") {
    // Run always uses the disk store; RunWith lets a test put a wrapper such as a faulty store in
    // between.
    return RunWith(*store_, std::move(args), input);
  }
  int RunWith(platform::IndexedFileStore& store, std::vector<std::string> args,
              const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out, err;
    ToolContext context{store, text_files_, clock_, in, out, err};
    const int code = RunDataTool(args, context);
    // Both outputs are kept even when the command fails, so assertions can print err_.
    out_ = out.str();
    err_ = err.str();
    return code;
  }

  // The records of |name| in primary-key order, through "dump".
  std::vector<std::string> Dump(const std::string& name) {
    // A failed dump fails the test right here, instead of looking like an empty file; out_ is
    // split on '\n'.
    EXPECT_EQ(Run({"dump", Path(name)}), kToolOk) << err_;
    std::vector<std::string> records;
    std::istringstream lines(out_);
    for (std::string line; std::getline(lines, line);) records.push_back(line);
    return records;
  }

  fs::path dir_;
  // The disk store, so every data file is a real file under dir_.
  std::unique_ptr<platform::IndexedFileStore> store_ = platform::NewDiskIndexedFileStore();
  shared::TestTextFiles text_files_;
  shared::TestClock clock_;
  std::string out_;
  std::string err_;
};

shared::MemberRecord Member(const std::string& id, const std::string& name) {
  shared::MemberRecord member;
  // |id| is five characters: the member number, then the suffix. For example, "00011" gives "0001"
  // and "1".
  member.member_number = id.substr(0, 4);
  member.member_suffix = id.substr(4, 1);
  member.member_name = shared::PadTo(name, 30);
  return member;
}

shared::RoundRecord Round(const std::string& id, const std::string& date, char round_number) {
  shared::RoundRecord round;
  round.member_number = id.substr(0, 4);
  round.member_suffix = id.substr(4, 1);
  round.date_played = date;
  round.accounting_date = date;
  round.round_number = std::string(1, round_number);
  // Eighteen hole scores of 4; |date| serves as both date played and accounting date.
  round.score = std::string(18, '4');
  return round;
}

TEST_F(DataToolTest, InitCreatesEmptyFilesAndThreeBlankTeeAreas) {
  ASSERT_EQ(Run({"init", dir_.string()}), kToolOk) << err_;
  EXPECT_TRUE(Dump("GOLFSTAT.DAT").empty());
  EXPECT_TRUE(Dump("MEMBER.DAT").empty());
  const std::vector<std::string> course = Dump("COURSE.DAT");
  ASSERT_EQ(course.size(), 3u);
  for (size_t i = 0; i < course.size(); ++i) {
    // Tee areas 1 to 3, in order, each a fixed blank record of 75 characters that holds only its
    // tee area digit and a run of zeros.
    const std::string expected = std::to_string(i + 1) + std::string(50, ' ') + "000000" +
                                 std::string(18, ' ');
    EXPECT_EQ(course[i], expected);
    EXPECT_FALSE(shared::CourseRecord::Parse(course[i]).set_up());
  }
}

TEST_F(DataToolTest, InitMakesAMissingDirectory) {
  const std::string nested = Path("a/b");
  ASSERT_EQ(Run({"init", nested}), kToolOk) << err_;
  EXPECT_TRUE(fs::exists(nested + "/COURSE.DAT"));
}

TEST_F(DataToolTest, InitRefusesWhenAnyDataFileExistsAndCreatesNothing) {
  for (const char* existing : {"GOLFSTAT.DAT", "MEMBER.DAT", "COURSE.DAT"}) {
    SCOPED_TRACE(existing);
    // The directory is emptied on each pass, so exactly one data file exists before init runs.
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
    std::ofstream(Path(existing)) << "not a data file";
    EXPECT_EQ(Run({"init", dir_.string()}), kToolFailed);
    EXPECT_NE(err_.find(std::string(existing) + " already exists"), std::string::npos) << err_;
    // A single entry means init created nothing next to the existing file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
  }
  // A complete set of data files is refused as well, and keeps its records.
  for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
  ASSERT_EQ(Run({"init", dir_.string()}), kToolOk);
  // A single record with no line end after it.
  ASSERT_EQ(Run({"load", Path("MEMBER.DAT")}, Member("00011", "SMITH, JOHN").Format()), kToolOk);
  EXPECT_EQ(Run({"init", dir_.string()}), kToolFailed);
  EXPECT_EQ(Dump("MEMBER.DAT").size(), 1u);
}

TEST_F(DataToolTest, LoadThenDumpGivesTheRecordsInPrimaryKeyOrder) {
  ASSERT_EQ(Run({"init", dir_.string()}), kToolOk);
  struct Case {
    std::string file;
    std::vector<std::string> records;  // in load order
    std::vector<size_t> key_order;     // indexes of |records| in primary-key order
  };
  shared::CourseRecord front, back;
  front.tee_area = "1";
  front.course_name = shared::PadTo("PINE VALLEY", 25);
  front.hole_par = std::string(18, '4');
  // The totals are filled from hole_par before copying, so the back tee record gets the same
  // totals.
  shared::UpdateParTotals(&front);
  back = front;
  back.tee_area = "3";
  // Key order traced: members 00011 < 00121 < 00122 gives {1, 2, 0}; rounds of 00001 sort first,
  // then 00011 on 20240601 as round 1 and round 2, then 20240602, giving {3, 2, 1, 0}; tee 1
  // before tee 3 gives {1, 0}.
  const Case cases[] = {
      {"MEMBER.DAT",
       {Member("00122", "JONES, MARY").Format(), Member("00011", "SMITH, JOHN").Format(),
        Member("00121", "BROWN, ANN").Format()},
       {1, 2, 0}},
      {"GOLFSTAT.DAT",
       {Round("00011", "20240602", '1').Format(), Round("00011", "20240601", '2').Format(),
        Round("00011", "20240601", '1').Format(), Round("00001", "20250101", '1').Format()},
       {3, 2, 1, 0}},
      {"COURSE.DAT", {back.Format(), front.Format()}, {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::string input;
    // Mixed line ends, and no end after the last line.
    for (size_t i = 0; i < c.records.size(); ++i) {
      // An odd i ends its line with "\n" and an even i with "\r\n". With three records this gives
      // rec0\r\n rec1\n rec2.
      input += c.records[i] + (i + 1 == c.records.size() ? "" : i % 2 ? "\n" : "\r\n");
    }
    ASSERT_EQ(Run({"load", Path(c.file)}, input), kToolOk) << err_;
    std::vector<std::string> dumped = Dump(c.file);
    // The dump lists tee areas 1, 2 and 3; index 1 is the blank area 2 that this test never loads.
    if (c.file == "COURSE.DAT") dumped.erase(dumped.begin() + 1);  // tee area 2 from init
    ASSERT_EQ(dumped.size(), c.key_order.size());
    for (size_t i = 0; i < dumped.size(); ++i) EXPECT_EQ(dumped[i], c.records[c.key_order[i]]);
  }
}

TEST_F(DataToolTest, LoadReplacesTheRecordWithTheSameKey) {
  ASSERT_EQ(Run({"init", dir_.string()}), kToolOk);
  ASSERT_EQ(Run({"load", Path("MEMBER.DAT")}, Member("00011", "SMITH, JOHN").Format() + "\n"),
            kToolOk);
  const std::string renamed = Member("00011", "SMITH, JOHNNY").Format();
  const std::string added = Member("00021", "ADAMS, AL").Format();
  ASSERT_EQ(Run({"load", Path("MEMBER.DAT")}, renamed + "\n" + added + "\n"), kToolOk) << err_;
  // The first line hits an existing key and the second is new, so the counts are 1 added and 1
  // replaced.
  EXPECT_NE(out_.find("2 records loaded (1 added, 1 replaced)"), std::string::npos) << out_;
  EXPECT_EQ(Dump("MEMBER.DAT"), (std::vector<std::string>{renamed, added}));
}

TEST_F(DataToolTest, BadLineIsNamedAndNothingIsWritten) {
  ASSERT_EQ(Run({"init", dir_.string()}), kToolOk);
  const std::string good = Member("00011", "SMITH, JOHN").Format();
  const std::string kept = Member("00051", "KEPT, KATE").Format();
  ASSERT_EQ(Run({"load", Path("MEMBER.DAT")}, kept), kToolOk);
  std::string with_tab = Member("00031", "TAB").Format();
  // Index 40 is the 41st character; the error names positions from 1, hence "position 41".
  with_tab[40] = '\t';
  struct Case {
    std::string input;
    std::string message;
  } const cases[] = {
      {good + "\n" + good.substr(0, 103) + "\n", "line 2: 103 characters, a MEMBER.DAT record has 104"},
      {good + "X\n", "line 1: 105 characters, a MEMBER.DAT record has 104"},
      {good + "\n\n" + good + "\n", "line 2: 0 characters"},
      {good + "\r\n" + good + "\r\n" + with_tab + "\r\n", "line 3: position 41 holds the byte 0x09"},
      {good + "\n" + kept.substr(0, 50) + "\xc3\xa9" + kept.substr(52) + "\n",
       "line 2: position 51 holds the byte 0xc3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(Run({"load", Path("MEMBER.DAT")}, c.input), kToolFailed);
    EXPECT_NE(err_.find(c.message), std::string::npos) << err_;
    // After every refused load the file holds only the record loaded before.
    EXPECT_EQ(Dump("MEMBER.DAT"), std::vector<std::string>{kept});
  }
}

TEST_F(DataToolTest, FailedWriteInTheMiddleLeavesTheFileAsItWas) {
  ASSERT_EQ(Run({"init", dir_.string()}), kToolOk);
  const std::string kept = Member("00051", "KEPT, KATE").Format();
  ASSERT_EQ(Run({"load", Path("MEMBER.DAT")}, kept), kToolOk);
  shared::FaultyIndexedFileStore faulty(*store_);
  // The wrapper passes calls through to the real store but fails the third write to MEMBER.DAT
  // with DiskFull, in the middle of four input lines.
  faulty.FailOn(Path("MEMBER.DAT"), shared::FileOp::kWrite, 3, platform::FileStatus::DiskFull());
  std::string input;
  for (const char* id : {"00011", "00021", "00031", "00041"}) {
    input += Member(id, "NEW, NAME").Format() + "\n";
  }
  EXPECT_EQ(RunWith(faulty, {"load", Path("MEMBER.DAT")}, input), kToolFailed);
  EXPECT_NE(err_.find("writing line 3"), std::string::npos) << err_;
  EXPECT_NE(err_.find("status 34"), std::string::npos) << err_;
  // The two records written before the fault must not remain.
  EXPECT_EQ(Dump("MEMBER.DAT"), std::vector<std::string>{kept});
}

TEST_F(DataToolTest, CommandLineMistakesAreUsageErrors) {
  ASSERT_EQ(Run({"init", dir_.string()}), kToolOk);
  // The mistakes are: no command, an unknown command, load without a file, dump of a name that is
  // not a data file, and init with two directories.
  const std::vector<std::string> mistakes[] = {
      {}, {"frobnicate"}, {"load"}, {"dump", Path("ROUNDS.DAT")}, {"init", "a", "b"},
  };
  for (const auto& args : mistakes) {
    EXPECT_EQ(Run(args), kToolUsageError) << (args.empty() ? "" : args[0]);
    EXPECT_NE(err_.find("Usage: parscribe"), std::string::npos);
  }
  EXPECT_EQ(Run({"--help"}), kToolOk);
  EXPECT_NE(out_.find("load FILE.DAT"), std::string::npos);
}

TEST_F(DataToolTest, HelpAfterACommandIsTheHelpNotAnArgument) {
  for (const std::string command : {"init", "demo", "load", "dump"}) {
    SCOPED_TRACE(command);
    out_.clear();
    EXPECT_EQ(Run({command, "--help"}), kToolOk);
    EXPECT_NE(out_.find("Usage: parscribe"), std::string::npos);
  }
  // The path is relative to the process's current directory, not dir_, so this catches "--help"
  // taken as a directory name.
  EXPECT_FALSE(fs::exists("--help"));
}

TEST_F(DataToolTest, LoadOrDumpOfAMissingFileFails) {
  // No init has run, so none of the data files exist.
  EXPECT_EQ(Run({"dump", Path("GOLFSTAT.DAT")}), kToolFailed);
  EXPECT_NE(err_.find("status 35"), std::string::npos) << err_;
  EXPECT_EQ(Run({"load", Path("COURSE.DAT")}, ""), kToolFailed);
  EXPECT_NE(err_.find("parscribe init"), std::string::npos) << err_;
  // The failed load must not create the file it was asked to fill.
  EXPECT_FALSE(fs::exists(Path("COURSE.DAT")));
}

// Standard output that takes |room| bytes and then refuses; with |refuse_flush| its flush
// fails too, as a full disk refuses what was gathered in a buffer.
class RefusingOutput : public std::streambuf {
 public:
  // |room| counts the bytes still accepted; no buffer is set, so every write reaches overflow or
  // xsputn.
  RefusingOutput(size_t room, bool refuse_flush) : room_(room), refuse_flush_(refuse_flush) {}

 protected:
  // Returning eof makes the ostream set badbit, the way a refused write shows up on a real stream.
  int_type overflow(int_type c) override {
    if (room_ == 0) return traits_type::eof();
    --room_;
    return c;
  }
  std::streamsize xsputn(const char*, std::streamsize n) override {
    // A short count fails the write. With room 150, the first 104-character member record fits and
    // the second is cut short part way through.
    const std::streamsize taken = std::min<std::streamsize>(n, static_cast<std::streamsize>(room_));
    room_ -= static_cast<size_t>(taken);
    return taken;
  }
  // Returning -1 makes flush set badbit even though every byte was taken.
  int sync() override { return refuse_flush_ ? -1 : 0; }

 private:
  size_t room_;
  bool refuse_flush_;
};

TEST_F(DataToolTest, OutputThatCannotBeWrittenFailsTheCommand) {
  ASSERT_EQ(Run({"init", dir_.string()}), kToolOk);
  std::string members;
  for (const char* id : {"00011", "00021", "00031"}) members += Member(id, "SMITH").Format() + "\n";
  ASSERT_EQ(Run({"load", Path("MEMBER.DAT")}, members), kToolOk) << err_;
  struct Case {
    const char* what;
    std::vector<std::string> args;
    size_t room;
    bool refuse_flush;
    const char* reason;
  };
  // Room 0 fails the first write, room 150 fails half way, and ample room with a refused flush
  // fails only at the flush, which a command that never flushes would miss.
  const Case cases[] = {
      {"dump, nothing taken", {"dump", Path("MEMBER.DAT")}, 0, false, "cannot write the records"},
      {"dump, refused half way", {"dump", Path("MEMBER.DAT")}, 150, false,
       "cannot write the records"},
      {"dump, the flush refused", {"dump", Path("MEMBER.DAT")}, 100000, true,
       "cannot write the records"},
      {"help", {"--help"}, 10, false, "cannot write standard output"},
      {"help, the flush refused", {"--help"}, 100000, true, "cannot write standard output"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh buffer for each case, since room_ is used up as bytes are written.
    RefusingOutput buffer(c.room, c.refuse_flush);
    std::ostream out(&buffer);
    std::istringstream in;
    std::ostringstream err;
    ToolContext context{*store_, text_files_, clock_, in, out, err};
    EXPECT_EQ(RunDataTool(c.args, context), kToolFailed);
    EXPECT_NE(err.str().find(c.reason), std::string::npos) << err.str();
  }
}

TEST_F(DataToolTest, DemoMakesAWorkingDirectoryTheProgramsAccept) {
  const std::string demo = Path("club");
  // --date takes the entry form MMDDYYYY; the report shows it as MM/DD/YYYY.
  ASSERT_EQ(Run({"demo", demo, "--rounds", "700", "--members", "15", "--date", "06152024"}),
            kToolOk)
      << err_;
  EXPECT_NE(out_.find("15 members, 700 rounds, working date 06/15/2024"), std::string::npos)
      << out_;
  EXPECT_EQ(text_files_.Get(demo + "/DATE.CTL"), std::vector<std::string>{"06152024"});
  // The same options, with the seed left at its default, must yield the same rounds the tool
  // wrote, since generation draws from a seeded stream.
  DemoClub club({.rounds = 700, .members = 15, .working_date = "06152024"});
  std::vector<std::string> rounds;
  ASSERT_TRUE(club.GenerateRounds([&](std::string_view r) {
    rounds.emplace_back(r);
    return true;
  }));
  // The dump comes back in key order, so equality also shows that GenerateRounds emits rounds in
  // primary-key order.
  EXPECT_EQ(Dump("club/GOLFSTAT.DAT"), rounds);
  const std::vector<std::string> members = Dump("club/MEMBER.DAT");
  ASSERT_EQ(members.size(), 15u);
  EXPECT_EQ(members[0], club.members()[0].Format());
  const std::vector<std::string> course = Dump("club/COURSE.DAT");
  ASSERT_EQ(course.size(), 3u);
  for (const std::string& tee : course) EXPECT_TRUE(shared::CourseRecord::Parse(tee).set_up());
}

TEST_F(DataToolTest, DemoDefaultsToAFewDozenMembersAndThousandsOfRoundsToday) {
  // The clock's date is in YYMMDD form; "250301" becomes the working date 03/01/2025.
  clock_.set_system_date("250301");
  ASSERT_EQ(Run({"demo", dir_.string()}), kToolOk) << err_;
  EXPECT_NE(out_.find("40 members, 3000 rounds, working date 03/01/2025"), std::string::npos)
      << out_;
  EXPECT_EQ(Dump("GOLFSTAT.DAT").size(), 3000u);
}

TEST_F(DataToolTest, DemoRefusesExistingDataFilesAndBadOptions) {
  ASSERT_EQ(Run({"init", dir_.string()}), kToolOk);
  EXPECT_EQ(Run({"demo", dir_.string(), "--rounds", "10"}), kToolFailed);
  EXPECT_NE(err_.find("already exists"), std::string::npos) << err_;
  EXPECT_TRUE(Dump("GOLFSTAT.DAT").empty());
  const std::vector<std::string> mistakes[] = {
      {"demo", "--rounds"},          {"demo", "--rounds", "-5"},    {"demo", "--rounds", "1e6"},
      {"demo", "--members", "0"},    {"demo", "--members", "90000"}, {"demo", "--date", "02302024"},
      {"demo", "--seed", "1"},       {"demo", "a", "b"},
  };
  for (const auto& args : mistakes) {
    EXPECT_EQ(Run(args), kToolUsageError) << args.back();
  }
  // 100000 rounds for 2 members is about 50000 each, far past the per-member limit. This is a
  // failure, not a usage error, and it is found before any file is created.
  EXPECT_EQ(Run({"demo", Path("x"), "--rounds", "100000", "--members", "2"}), kToolFailed);
  EXPECT_NE(err_.find("too many"), std::string::npos) << err_;
  EXPECT_FALSE(fs::exists(Path("x/GOLFSTAT.DAT")));
}

}  // namespace
}  // namespace tools
