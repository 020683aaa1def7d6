// Tests of the tee area names.
#include "shared/tee_area_name.h"

#include <gtest/gtest.h>

namespace shared {
namespace {

TEST(TeeAreaNameTest, EightCharactersForEveryDigit) {
  const struct {
    char tee_area;
    const char* name;
  } cases[] = {{'1', "[Front] "}, {'2', "[Middle]"}, {'3', "[Back]  "},
               {'0', "        "}, {'4', "        "}, {' ', "        "}};
  for (const auto& c : cases) EXPECT_EQ(TeeAreaName(c.tee_area), c.name) << c.tee_area;
}

}  // namespace
}  // namespace shared
