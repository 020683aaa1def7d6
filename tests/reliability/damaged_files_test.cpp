// Damaged and foreign files: every program started on a data file that is not one of its
// own (a text file, an empty or random file, a truncated or broken database, a database
// with other tables or another file's keys, a file of the earlier format, a directory)
// answers with its open or read error and return code 9 and leaves the file as it was; records changed by hand (wrong
// length, letters where digits belong) are shown without a crash; a DATE.CTL with garbage
// is a read error, a COLOR.CTL with garbage colour set 1. REBUILD salvages what it can read
// of a broken file and never invents or loses a record.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/indexed_file.h"
#include "platform/indexed_file_check.h"
#include "tests/e2e/child_program.h"
#include "tests/e2e/pty_harness.h"
#include "tests/e2e/work_dir.h"
#include "tests/reliability/reliability_support.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;
using e2e::PtyProgram;
using shared::DataFile;

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
void Write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}
// Runs the sqlite3 shell on |path| with |sql|, as someone editing the file by hand would.
void Sqlite(const std::string& path, const std::string& sql) {
  const ToolRun run = RunTool({"/usr/bin/sqlite3", path, sql}, ".");
  ASSERT_EQ(run.code, 0) << sql << ": " << run.err;
}

std::string NameOf(DataFile file) { return std::string(shared::LayoutOf(file).name); }
std::string LabelOf(DataFile file) { return std::string(shared::LayoutOf(file).label); }

// A working directory with a complete course, 60 members and 900 rounds, copied afresh for
// every case.
class Template {
 public:
  Template() {
    dir_.InitReady();
    std::vector<std::string> members, rounds;
    for (int m = 1; m <= 60; ++m) {
      members.push_back(MemberLine(m, 1, "MEMBER " + std::to_string(m)));
      for (int r = 0; r < 15; ++r) {
        rounds.push_back(RoundLine(m, 1, "202401" + std::to_string(10 + r), '1'));
      }
    }
    dir_.Load("MEMBER.DAT", members);
    dir_.Load("GOLFSTAT.DAT", rounds);
  }
  // Copies the files into |to|.
  void CopyTo(const std::string& to) const {
    for (const auto& entry : fs::directory_iterator(dir_.path())) {
      fs::copy(entry.path(), to + "/" + entry.path().filename().string(),
               fs::copy_options::overwrite_existing);
    }
  }
  const std::string& path() const { return dir_.path(); }

 private:
  e2e::WorkDir dir_;
};

const Template& Pristine() {
  static const Template* pristine = new Template();
  return *pristine;
}

// SQL text for |text| as a quoted literal.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("''") : std::string(1, c);
  return quoted + "'";
}

// Writes |file| at |path| as the data files were made before the primary key was stored
// only once (format 1): the whole record beside its primary key, every other key computed
// from the record, with |records| in it.
void WriteFormatOneFile(const std::string& path, DataFile file,
                        const std::map<std::string, std::string>& records) {
  const shared::DataFileLayout& layout = shared::LayoutOf(file);
  const platform::KeySpec spec = shared::KeySpecOf(file);
  std::string sql =
      "PRAGMA page_size=4096; PRAGMA journal_mode=WAL; BEGIN IMMEDIATE;"
      "CREATE TABLE parscribe_file(name TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) "
      "WITHOUT ROWID;"
      "CREATE TABLE records(pk BLOB PRIMARY KEY NOT NULL, rec BLOB NOT NULL";
  for (size_t k = 1; k < spec.keys.size(); ++k) {
    std::string key;
    for (const platform::KeyComponent& part : spec.keys[k].components) {
      key += (key.empty() ? "" : "||") + std::string("substr(rec,") + std::to_string(part.start) +
             "," + std::to_string(part.length) + ")";
    }
    sql += ", k" + std::to_string(k) + " BLOB GENERATED ALWAYS AS (CAST(" + key +
           " AS BLOB)) VIRTUAL";
  }
  sql += ") WITHOUT ROWID;";
  for (size_t k = 1; k < spec.keys.size(); ++k) {
    const std::string column = "k" + std::to_string(k);
    sql += spec.keys[k].duplicates
               ? "CREATE INDEX records_" + column + " ON records(" + column + ", pk);"
               : "CREATE UNIQUE INDEX records_" + column + " ON records(" + column + ");";
  }
  sql += "INSERT INTO parscribe_file VALUES('format', 'PARSCRIBE INDEXED FILE 1'),"
         "('record_length', '" + std::to_string(layout.record_length) + "'),"
         "('key_spec', '" + std::string(layout.key_spec) + "');";
  for (const auto& [key, record] : records) {
    sql += "INSERT INTO records(pk, rec) VALUES(CAST(" + Quoted(key) + " AS BLOB), CAST(" +
           Quoted(record) + " AS BLOB));";
  }
  // Given on the shell's input: the records make the text too long for an argument.
  const std::string script = path + ".sql";
  Write(script, sql + "COMMIT;");
  const ToolRun run = RunTool({"/usr/bin/sqlite3", path}, ".", script);
  fs::remove(script);
  ASSERT_EQ(run.code, 0) << run.err;
  ASSERT_EQ(run.err, "");
}

// One way of damaging a data file, and what a program opening it must answer.
struct Damage {
  const char* what;
  // Damages |file| at |path| in working directory |dir|.
  std::function<void(const std::string& dir, const std::string& path, DataFile file)> apply;
  const char* open_status;  // the open error's status; nullptr: the open or a read fails
};

const std::vector<Damage>& Damages() {
  static const std::vector<Damage> damages = {
      {"a text file",
       [](auto&, const std::string& path, auto) { Write(path, "01012024\r\n701\r\n"); }, "39"},
      {"an empty file", [](auto&, const std::string& path, auto) { Write(path, ""); }, "39"},
      {"random bytes",
       [](auto&, const std::string& path, auto) {
         std::mt19937 random(7);
         std::string bytes(40000, ' ');
         for (char& c : bytes) c = static_cast<char>(random());
         Write(path, bytes);
       },
       "39"},
      {"a database cut after its first page",
       [](auto&, const std::string& path, auto) { fs::resize_file(path, 4096); }, "39"},
      {"a database with other tables",
       [](auto&, const std::string& path, auto) {
         fs::remove(path);
         Sqlite(path,
                "CREATE TABLE golfers(id TEXT PRIMARY KEY, name TEXT);"
                "INSERT INTO golfers VALUES('00011', 'SMITH');");
       },
       "39"},
      {"another data file",
       [](const std::string& dir, const std::string& path, DataFile file) {
         const std::string other = file == DataFile::kMembers ? "COURSE.DAT" : "MEMBER.DAT";
         fs::copy_file(dir + "/" + other, path, fs::copy_options::overwrite_existing);
       },
       "39"},
      {"its records under other keys",
       [](auto&, const std::string& path, DataFile file) {
         fs::remove(path);
         const shared::DataFileLayout& layout = shared::LayoutOf(file);
         ASSERT_EQ(platform::NewDiskIndexedFileStore()
                       ->Create(path, layout.record_length, *platform::KeySpec::Parse("1+1:2+3d"))
                       .str(),
                   "00");
       },
       "39"},
      {"a file of the earlier format, with the same records",
       [](auto&, const std::string& path, DataFile file) {
         const std::map<std::string, std::string> records = ReadRecords(path, file);
         fs::remove(path);
         WriteFormatOneFile(path, file, records);
       },
       "39"},
      {"a directory",
       [](auto&, const std::string& path, auto) {
         fs::remove(path);
         fs::create_directory(path);
       },
       "30"},
      {"a database cut in the middle of its records",
       [](auto&, const std::string& path, auto) {
         fs::resize_file(path, std::max<uintmax_t>(2, fs::file_size(path) / 4096 / 2) * 4096);
       },
       nullptr},
      {"a database with a page of garbage",
       [](auto&, const std::string& path, auto) {
         std::string bytes = Contents(path);
         const size_t page = std::max<size_t>(2, bytes.size() / 4096 / 2) * 4096;
         for (size_t i = page; i < page + 4096 && i < bytes.size(); ++i) bytes[i] = '\x5a';
         Write(path, bytes);
       },
       nullptr},
  };
  return damages;
}

// One launch per program, with the data files it opens.
std::vector<Launch> OneLaunchPerProgram() {
  std::vector<Launch> launches;
  for (const Launch& launch : ChildLaunches()) {
    if (launches.empty() || launches.back().program != launch.program) launches.push_back(launch);
  }
  return launches;
}

class DamagedFilesTest : public testing::Test {
 protected:
  std::unique_ptr<PtyProgram> Start(const Launch& launch, const std::string& dir,
                                    e2e::ChildOptions options = {}) {
    options.printer = dir + "/PRINTER.PRN";
    return e2e::StartChild(launch.program,
                           launch.switches.empty() ? e2e::Switches() : launch.switches, dir,
                           options);
  }
};

// Whatever a broken file makes of the program, it ends with an error and 9, or keeps
// running on keys; it never crashes. Returns the error message the program showed, or "".
std::string Outcome(PtyProgram& p, std::mt19937_64& random) {
  for (int burst = 0; burst < 8 && p.running(); ++burst) {
    EXPECT_TRUE(WaitIdle(p)) << "hangs\n" << p.FormatScreen();
    const std::string screen = p.Screen();
    const size_t error = screen.find(" ERROR = ");
    if (error != std::string::npos) {
      const size_t line_start = screen.rfind('\n', error) + 1;
      const std::string message = screen.substr(line_start, error + 11 - line_start);
      EXPECT_NE(message.substr(message.size() - 2), "00") << message;
      p.Type("x\r");
      EXPECT_EQ(p.WaitExit(), 9) << message;
      return message;
    }
    for (int key = 0; key < 8; ++key) SendRandomKey(p, random);
  }
  EXPECT_TRUE(WaitIdle(p)) << "hangs\n" << p.FormatScreen();
  if (p.running()) return "";
  const int code = p.WaitExit();
  EXPECT_TRUE(code == 0 || code == 9) << "ended with " << code << "\n" << p.FormatScreen();
  return "";
}

TEST_F(DamagedFilesTest, EveryProgramAnswersADamagedOrForeignDataFileWithItsError) {
  std::mt19937_64 random = SeededRandom("damaged files");
  int tried = 0;
  for (const Damage& damage : Damages()) {
    for (const Launch& launch : OneLaunchPerProgram()) {
      for (DataFile file : launch.files) {
        SCOPED_TRACE(launch.program + " with " + NameOf(file) + " " + damage.what);
        e2e::WorkDir dir;
        Pristine().CopyTo(dir.path());
        const std::string path = dir.File(NameOf(file));
        damage.apply(dir.path(), path, file);
        const std::string damaged = fs::is_directory(path) ? "" : Contents(path);
        auto p = Start(launch, dir.path());
        ASSERT_NE(p, nullptr);
        ++tried;
        if (damage.open_status != nullptr) {
          const std::string message = LabelOf(file) + " FILE OPEN ERROR = ";
          ASSERT_TRUE(p->WaitFor(message, 24, 1));
          EXPECT_EQ(p->TextAt(24, static_cast<int>(message.size()) + 1, 2), damage.open_status);
          p->Type("x\r");
          EXPECT_EQ(p->WaitExit(), 9);
        } else {
          const std::string message = Outcome(*p, random);
          if (!message.empty()) {
            EXPECT_NE(message.find(LabelOf(file) + " FILE "), std::string::npos) << message;
          }
        }
        // Refused at the open, the file was not touched (a file a program could open may
        // have been written to by the keys it was given).
        if (damage.open_status != nullptr && !damaged.empty()) {
          EXPECT_TRUE(Contents(path) == damaged) << "the file was changed";
        }
      }
    }
  }
  std::cerr << "damaged data files: " << tried << " program starts on " << Damages().size()
            << " kinds of damage\n";
  RecordProperty("damaged_inputs", std::to_string(tried));
}

// The programs refuse a file of the earlier format at the open (the damages above); the data
// tool refuses it too, with the same status, and changes nothing, so that the file can still
// be dumped with the data tool of the build that made it.
TEST_F(DamagedFilesTest, TheDataToolRefusesAFileOfTheEarlierFormatWith39) {
  e2e::WorkDir dir;
  Pristine().CopyTo(dir.path());
  for (DataFile file : {DataFile::kRounds, DataFile::kMembers, DataFile::kCourse}) {
    SCOPED_TRACE(NameOf(file));
    const std::string path = dir.File(NameOf(file));
    const std::map<std::string, std::string> records = ReadRecords(path, file);
    fs::remove(path);
    WriteFormatOneFile(path, file, records);
    const std::string before = Contents(path);
    dir.WriteText("again.txt", records.begin()->second + "\n");
    const ToolRun dump = RunTool({DataTool(), "dump", NameOf(file)}, dir.path());
    EXPECT_EQ(dump.code, 1);
    EXPECT_EQ(dump.out, "");
    EXPECT_NE(dump.err.find("(status 39)"), std::string::npos) << dump.err;
    const ToolRun load =
        RunTool({DataTool(), "load", NameOf(file)}, dir.path(), dir.File("again.txt"));
    EXPECT_EQ(load.code, 1);
    EXPECT_NE(load.err.find("(status 39)"), std::string::npos) << load.err;
    EXPECT_TRUE(Contents(path) == before) << "the file was changed";
  }
}

TEST_F(DamagedFilesTest, DateCtlWithGarbageIsADateReadErrorInEveryProgram) {
  const struct {
    const char* what;
    std::string contents;
    const char* status;
  } rows[] = {
      {"empty", "", "10"},
      {"words", "garbage\r\n", "39"},
      {"no date", "13452026\r\n", "39"},
      {"a digit short", "1212202\r\n", "39"},
      {"binary", std::string("\x00\xff\x1b[2J\x07\r\n", 9), "39"},
      {"a long line", std::string(100000, '1'), "39"},
      {"a directory", "", "30"},
  };
  int tried = 0;
  for (const auto& row : rows) {
    for (const Launch& launch : OneLaunchPerProgram()) {
      SCOPED_TRACE(launch.program + " with DATE.CTL " + row.what);
      e2e::WorkDir dir;
      Pristine().CopyTo(dir.path());
      fs::remove(dir.File("DATE.CTL"));
      if (std::string(row.what) == "a directory") {
        fs::create_directory(dir.File("DATE.CTL"));
      } else {
        Write(dir.File("DATE.CTL"), row.contents);
      }
      auto p = Start(launch, dir.path());
      ASSERT_NE(p, nullptr);
      ++tried;
      ASSERT_TRUE(p->WaitFor("DATE READ ERROR = ", 24, 1));
      EXPECT_EQ(p->TextAt(24, 19, 2), row.status);
      p->Type("x\r");
      EXPECT_EQ(p->WaitExit(), 9);
    }
  }
  std::cerr << "damaged DATE.CTL: " << tried << " program starts\n";
  RecordProperty("damaged_inputs", std::to_string(tried));
}

TEST_F(DamagedFilesTest, ColorCtlWithGarbageGivesColourSetOneInEveryProgram) {
  constexpr int kWhite = 7, kBlack = 0;
  const std::vector<std::string> garbage = {
      "",         "garbage\r\n",           "702\r\n",  "7 1\r\n", "7012\r\n", "\xff\xfe\r\n",
      "712 \r\n", std::string(70000, '7'), "DIRECTORY"};
  std::vector<Launch> launches = OneLaunchPerProgram();
  launches.push_back({"VORNGS00", "", {}, false});
  int tried = 0;
  for (const std::string& contents : garbage) {
    for (const Launch& launch : launches) {
      SCOPED_TRACE(launch.program + " with COLOR.CTL \"" + contents.substr(0, 10) + "\"");
      e2e::WorkDir dir;
      Pristine().CopyTo(dir.path());
      if (contents == "DIRECTORY") {
        fs::create_directory(dir.File("COLOR.CTL"));
      } else {
        Write(dir.File("COLOR.CTL"), contents);
      }
      e2e::ChildOptions options;
      options.fake_date = "2026-12-12";
      auto p = Start(launch, dir.path(), options);
      ASSERT_NE(p, nullptr);
      ++tried;
      // The first screen: the frame, or the menu's title box.
      const int line = launch.program == "VORNGS00" ? 2 : 1;
      const int col = launch.program == "VORNGS00" ? 18 : 1;
      ASSERT_TRUE(p->WaitFor("╔", line, col));
      ASSERT_TRUE(p->WaitBlockedOnKey());
      const e2e::CellInfo cell = p->CellAt(line, col);
      EXPECT_EQ(cell.fg, kWhite);
      EXPECT_EQ(cell.bg, kBlack);
      // Nothing is written back.
      if (contents != "DIRECTORY") {
        EXPECT_EQ(Contents(dir.File("COLOR.CTL")), contents);
      }
    }
  }
  std::cerr << "damaged COLOR.CTL: " << tried << " program starts\n";
  RecordProperty("damaged_inputs", std::to_string(tried));
}

// Records edited in the file behind the programs' back (keys left intact): each is looked
// up where a program shows it, and shown as it stands, without a crash and without a
// control character reaching the terminal.
TEST_F(DamagedFilesTest, RecordsChangedByHandAreShownWithoutACrash) {
  // Letters where digits and dates belong, control characters and an escape sequence in the
  // putts and flags: a round record of the right length.
  const std::string bad_rest = std::string("ABCDEFGH") + "9X9X9X9X9X9X9X9X9X" +
                               "\x01\x02PUTTS" + std::string(11, '?') + "!!" +
                               std::string(16, '#') + "\x1b[31m" + std::string(13, '@') +
                               std::string(18, '%');
  struct Shown {
    std::string text;
    int line, col;
  };
  const std::string round_1 = "CAST('0001120240110231' AS BLOB)";
  const std::string bad_round = "UPDATE records SET rest = CAST('" + bad_rest +
                                "' AS BLOB) WHERE pk = " + round_1;
  const struct {
    const char* what;
    const char* file;
    std::string sql;  // changes exactly one record
    const char* program;
    const char* switches;
    std::string keys;            // typed once the program waits for its first key
    std::vector<Shown> shown;    // then on the screen
    std::string printed;         // and in the printer file ("": nothing printed)
  } edits[] = {
      {"a round with letters and control characters", "GOLFSTAT.DAT", bad_round, "VORNGS02",
       "(+5)", "1\r1\r\rY\r",
       // Letters stand as they are; the escape sequence is shown, not obeyed.
       {{"01/10/2024", 9, 22}, {"9  ║  X  ║  9", 13, 16}, {"�  ║  [  ║  3  ║  1  ║  m", 19, 16}},
       ""},
      {"a round with letters and control characters", "GOLFSTAT.DAT", bad_round, "VORNGS07",
       "(+5)", "1\r1\r1\r1\r01012024\r12312024\rY\rY\rY\rY\rY\rY\rS\rY\r",
       {{"DONE!", 23, 54}}, "01/10/2024"},
      {"a round cut short", "GOLFSTAT.DAT",
       "UPDATE records SET rest = CAST(substr(rest, 1, 4) AS BLOB) WHERE pk = "
       "CAST('0002120240110231' AS BLOB)",
       "VORNGS02", "(+5)", "2\r1\r\rY\r",
       {{"01/10/2024", 9, 22}, {"SCORE     ║     ║     ║", 13, 3}}, ""},
      {"a round twice as long", "GOLFSTAT.DAT",
       "UPDATE records SET rest = CAST(rest || rest AS BLOB) WHERE pk = "
       "CAST('0003120240110231' AS BLOB)",
       "VORNGS02", "(+5)", "3\r1\r\rY\r", {{"01/10/2024", 9, 22}, {"45 45  90", 13, 69}}, ""},
      {"a member name in lower case with a tab", "MEMBER.DAT",
       "UPDATE records SET rest = CAST('lower case \t name' AS BLOB) "
       "WHERE pk = CAST('00041' AS BLOB)",
       "VORNGS04", "(+2+5)", "4\r1\r", {{"lower case � name", 11, 31}}, ""},
      {"a member name in lower case with a tab", "MEMBER.DAT",
       "UPDATE records SET rest = CAST('lower case \t name' AS BLOB) "
       "WHERE pk = CAST('00041' AS BLOB)",
       "VORNGS10", "(+1+5)", "S\rY\r", {{"DONE!", 23, 54}}, "lower case"},
      {"a member with status X and more characters", "MEMBER.DAT",
       "UPDATE records SET rest = CAST(substr(rest, 1, 38) || 'X' || "
       "substr(rest, 40) || 'EXTRA' AS BLOB) WHERE pk = CAST('00051' AS BLOB)",
       "VORNGS04", "(+2+5)", "5\r1\r", {{"MEMBER 5", 11, 31}, {"X             ", 13, 31}}, ""},
      {"a tee area with letters in its pars", "COURSE.DAT",
       "UPDATE records SET rest = CAST(substr(rest, 1, 49) || 'ABXY7Z' || "
       "'3x5?9\x7f 0-+3x5?9\x7f 0-' AS BLOB) WHERE pk = CAST('2' AS BLOB)",
       "VORNGS05", "(+5)", "\x1bOQ", {{"2  [Middle]", 7, 40}, {"x  ║  5  ║  ?", 13, 16}}, ""},
      {"an empty tee area", "COURSE.DAT",
       "UPDATE records SET rest = CAST('' AS BLOB) WHERE pk = CAST('3' AS BLOB)",
       "VORNGS05", "(+5)", "\x1bOQ\x1bOQ",
       {{"3  [Back]", 7, 40}, {"COURSE:" + std::string(29, ' ') + "GROUP:" + std::string(29, ' '), 9, 9}},
       ""},
  };
  for (const auto& edit : edits) {
    SCOPED_TRACE(std::string(edit.program) + " with " + edit.what);
    e2e::WorkDir dir;
    Pristine().CopyTo(dir.path());
    const ToolRun run = RunTool(
        {"/usr/bin/sqlite3", dir.File(edit.file), edit.sql + "; SELECT changes();"}, ".");
    ASSERT_EQ(run.code, 0) << run.err;
    ASSERT_EQ(run.out, "1\n") << "the edit changed no record or more than one";
    auto p = Start({edit.program, edit.switches, {}, true}, dir.path());
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->WaitBlockedOnKey());
    p->Send(edit.keys);
    for (const Shown& shown : edit.shown) {
      EXPECT_TRUE(p->WaitFor(shown.text, shown.line, shown.col));
    }
    ASSERT_TRUE(p->WaitBlockedOnKey());
    EXPECT_EQ(p->CellAt(1, 1).text, "╔") << "the frame was overwritten";
    const std::string printed = dir.ReadText("PRINTER.PRN");
    if (!edit.printed.empty()) {
      EXPECT_NE(printed.find(edit.printed), std::string::npos) << printed;
    }
    EXPECT_EQ(printed.find('\x1b'), std::string::npos) << "an escape reached the printer";
  }
}

TEST_F(DamagedFilesTest, RebuildSalvagesWhatItCanReadAndInventsNothing) {
  const std::map<std::string, std::string> original =
      ReadRecords(Pristine().path() + "/GOLFSTAT.DAT", DataFile::kRounds);
  const std::string spec(shared::LayoutOf(DataFile::kRounds).key_spec);
  for (const Damage& damage : Damages()) {
    SCOPED_TRACE(std::string("REBUILD of GOLFSTAT.DAT as ") + damage.what);
    e2e::WorkDir dir;
    Pristine().CopyTo(dir.path());
    const std::string path = dir.File("GOLFSTAT.DAT");
    damage.apply(dir.path(), path, DataFile::kRounds);
    const std::string damaged = fs::is_directory(path) ? "" : Contents(path);
    const ToolRun run =
        RunTool({Rebuild(), "//q", "GOLFSTAT.DAT", "/k:" + spec, "/i", "/v", "/e"}, dir.path());
    ASSERT_TRUE(run.code == 0 || run.code == 1) << run.code << run.out << run.err;
    if (run.code == 1) {
      EXPECT_NE(run.out.find("The file is unchanged."), std::string::npos) << run.out;
      if (!damaged.empty()) {
        EXPECT_TRUE(Contents(path) == damaged);
      }
      continue;
    }
    // Rebuilt: a sound file with its own layout, holding only records that were there.
    platform::IndexedFileCheck check;
    ASSERT_EQ(platform::CheckIndexedFile(path, &check).str(), "00");
    EXPECT_TRUE(check.sound()) << check.Summary();
    EXPECT_EQ(check.key_spec, spec);
    long salvaged = 0;
    for (const auto& [key, record] : ReadRecords(path, DataFile::kRounds)) {
      EXPECT_EQ(original.count(key) ? original.at(key) : "", record) << "invented";
      ++salvaged;
    }
    std::cerr << "REBUILD of GOLFSTAT.DAT as " << damage.what << ": " << salvaged << " of "
              << original.size() << " rounds salvaged\n";
    if (std::string(damage.what) == "a database with a page of garbage") {
      EXPECT_GT(salvaged, static_cast<long>(original.size()) / 2);
    }
  }
}

}  // namespace
}  // namespace reliability
