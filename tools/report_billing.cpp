// `parscribe report billing`: the billing report (or with --summary the billing summary) of
// VORNGS11 for a member range, an accounting period and the two fees, or as CSV rows (one per
// member billed, whatever --summary says).
#include <memory>
#include <string>

#include "billing/amount.h"
#include "billing/billing_pages.h"
#include "billing/billing_run.h"
#include "shared/csv_writer.h"
#include "tools/report_command.h"

namespace tools {
namespace {

// The fees and the format, beside the shared options.
struct BillingOptions {
  long long fee_9 = 0;  // cents
  long long fee_18 = 0;
  bool summary = false;
};

// Adds the fee option |name| to |command|, its value in cents going to |*cents|.
// |round| names the round the fee is for ("a nine-hole round").
void AddFeeOption(CLI::App& command, const std::string& name, const std::string& round,
                  long long* cents) {
  command
      .add_option_function<std::string>(
          name,
          [name, cents](const std::string& amount) {
            if (!billing::ParseAmount(amount, cents) || amount.empty()) {
              throw CLI::ValidationError(name,
                                         "takes an amount from 0.00 to 999.99, not " + amount);
            }
          },
          "the fee of " + round + ", 0.00 to 999.99")
      ->type_name("AMOUNT")
      ->required();
}

}  // namespace

void RegisterBillingReport(ReportCommands& commands) {
  auto billing_options = std::make_shared<BillingOptions>();
  CLI::App& command = commands.Add(
      "billing",
      "the rounds of a member range whose accounting date lies in a period, at the nine-hole "
      "and eighteen-hole fees (the billing report and summary, menu options V and W)",
      kDirOption | kMembersOption | kPeriodOption | kCsvOption,
      [billing_options](ReportSession& session) {
        shared::CourseRecord course;
        if (!session.Begin(&course)) return 1;
        const ReportOptions& options = session.options();
        // The criteria the screen would hold after the same entries.
        billing::Criteria criteria;
        options.SetMemberRange(&criteria);
        criteria.begin_date = options.from;
        criteria.end_date = options.to;
        criteria.fee_9 = billing_options->fee_9;
        criteria.fee_18 = billing_options->fee_18;
        if (options.csv) {
          shared::CsvWriter csv(session.printer(), billing::kCsvHeader);
          billing::RunBilling(session.rounds(), session.members(), criteria, session.run(), nullptr,
                              [&csv](const std::vector<std::string>& row) { csv.Row(row); });
        } else {
          billing::BillingPages pages(session.printer(), course, criteria,
                                      billing_options->summary ? billing::BillingFormat::kSummary
                                                               : billing::BillingFormat::kReport);
          billing::RunBilling(session.rounds(), session.members(), criteria, session.run(), &pages,
                              nullptr);
        }
        return session.Finish();
      });
  command.get_option("--from")->description("first accounting date, MMDDYYYY")->required();
  command.get_option("--to")->description("last accounting date, MMDDYYYY")->required();
  AddFeeOption(command, "--fee9", "a nine-hole round", &billing_options->fee_9);
  AddFeeOption(command, "--fee18", "an eighteen-hole round", &billing_options->fee_18);
  command.add_flag("--summary", billing_options->summary,
                   "one line per member (the billing summary) instead of every round");
}

}  // namespace tools
