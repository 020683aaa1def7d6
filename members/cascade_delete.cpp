// The cascade delete of a member's rounds and its throttled counter.
#include "members/cascade_delete.h"

#include "shared/edit_pattern.h"

namespace members {

CascadeResult CascadeDeleteRounds(shared::RoundFile& rounds, std::string_view member_id,
                                  const std::function<void(int)>& on_deleted) {
  using shared::FileOperation;
  CascadeResult result;
  // The member ID followed by eleven zeros lies before every round of the member, so
  // "greater than" lands on the member's first round, if it has one.
  std::string start_key(static_cast<size_t>(shared::RoundRecord::kPrimaryKey.len), '0');
  start_key.replace(0, member_id.size(), member_id);
  result.status = rounds.Start(shared::kRoundPrimaryKey, platform::Relation::kGreater, start_key);
  if (result.status.not_found()) {
    result.status = platform::FileStatus::Ok();
    return result;
  }
  // A failing start must not pass for "no rounds": the member would be deleted with its
  // rounds left behind.
  if (!result.status.exact_ok()) return result;

  shared::RoundRecord round;
  for (;;) {
    result.status = rounds.ReadNext(&round);
    if (result.status.at_end()) break;
    if (!result.status.ok()) return result;
    if (round.member_id() != member_id) break;
    result.status = rounds.Delete(round.primary_key());
    if (!result.status.exact_ok()) {
      result.failed_operation = FileOperation::kDelete;
      return result;
    }
    ++result.rounds_deleted;
    if (on_deleted) on_deleted(result.rounds_deleted);
  }
  result.status = platform::FileStatus::Ok();
  return result;
}

std::string RoundsDeletedText(int count) { return shared::Edit(count, "ZZZ,ZZ9"); }

RoundsDeletedCounter::RoundsDeletedCounter(platform::Terminal& terminal, platform::Clock& clock)
    : terminal_(terminal), clock_(clock), last_shown_(clock.MonotonicMillis()) {
  Show(0);
}

void RoundsDeletedCounter::Update(int count) {
  const long long now = clock_.MonotonicMillis();
  if (now - last_shown_ < kIntervalMillis) return;
  last_shown_ = now;
  Show(count);
}

void RoundsDeletedCounter::Finish(int count) { Show(count); }

void RoundsDeletedCounter::Show(int count) {
  terminal_.Display(23, 24, RoundsDeletedText(count));
  ++times_shown_;
  // Without a wait for a key the terminal would show the counter only at the end.
  terminal_.Flush();
}

}  // namespace members
