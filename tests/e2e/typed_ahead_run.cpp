// The check of a report run with keys typed ahead.
#include "tests/e2e/typed_ahead_run.h"

#include <gtest/gtest.h>

#include <cstring>

namespace e2e {

void CheckTypedAheadRun(PtyProgram& p, const std::string& criteria, const TypedAheadRun& run) {
  SCOPED_TRACE(run.keys);
  p.Type(criteria + run.keys);
  ASSERT_TRUE(p.WaitFor(run.end, 23, run.end_col));
  ASSERT_TRUE(p.WaitBlockedOnKey());
  EXPECT_EQ(p.TextAt(23, 3, static_cast<int>(std::strlen(run.counter))), run.counter);
  EXPECT_EQ(p.TextAt(23, 64, 15), "Press [Enter]  ") << "the pause's field is empty";
  p.Enter();
  EXPECT_EQ(p.WaitExit(), run.code);
}

}  // namespace e2e
