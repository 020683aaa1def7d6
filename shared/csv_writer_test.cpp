// Tests of the CSV fields and lines: trailing blanks dropped, quoting only where needed.
#include "shared/csv_writer.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/printer.h"

namespace shared {
namespace {

// "0012-1" holds no comma, quote or line end, so it stays unquoted.
TEST(CsvWriterTest, FieldsAreTrimmedAndQuotedOnlyWhenTheyMustBe) {
  const struct {
    const char* text;
    const char* field;
  } kCases[] = {
      {"SMITH, JOHN                   ", "\"SMITH, JOHN\""},
      {"PLAIN TEXT    ", "PLAIN TEXT"},
      {"                              ", ""},
      {"", ""},
      {"  LEADING", "  LEADING"},
      {"SAYS \"HI\"", "\"SAYS \"\"HI\"\"\""},
      {"TWO\nLINES", "\"TWO\nLINES\""},
      {"0012-1", "0012-1"},
  };
  for (const auto& c : kCases) EXPECT_EQ(CsvField(c.text), c.field) << "text [" << c.text << "]";
}

// A host that is never asked while every write succeeds.
class QuietHost : public PrinterHost {
 public:
  const std::string& working_date() const override { return date_; }
  // Any retry or failure report aborts the test, so the writes below must all succeed.
  bool RetryWrite() override { std::abort(); }
  void WriteFailed(platform::FileStatus, std::string_view) override { std::abort(); }

 private:
  std::string date_ = "12122026";
};

TEST(CsvWriterTest, WritesTheHeaderThenOneLinePerRowThroughThePrinter) {
  std::string sink;
  QuietHost host;
  ReportPrinter printer(host, platform::NewMemoryPrinter(&sink));
  {
    CsvWriter csv(printer, {"member_id", "member_name"});
    csv.Row({"0001-1", "ADAMS, AL    "});
    csv.Row({"0002-1", "   "});
  }
  printer.Close();
  // The blank second field is written as an empty field after its comma.
  EXPECT_EQ(sink, "member_id,member_name\n0001-1,\"ADAMS, AL\"\n0002-1,\n");
}

}  // namespace
}  // namespace shared
