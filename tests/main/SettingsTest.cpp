#include "main/Settings.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(Settings, TimeBoundsOutsideTheirRangeKeepTheDefaults) {
  struct Case {
    nlohmann::json value;
    int want;
  };
  // Found by fuzzing the settings file: 1e300 overflowed the conversion to int.
  for (auto& c : {Case{500, 500}, Case{2.5e3, 2500}, Case{1e300, 3000}, Case{-5, 3000}, Case{0, 3000},
                  Case{4e6, 3000}, Case{"700", 3000}}) {
    Settings s;
    s.apply({{"onlineTestTimeoutMs", c.value}, {"requestTimeoutMs", c.value}});
    EXPECT_EQ(s.onlineTestTimeoutMs, c.want) << c.value.dump();
    EXPECT_EQ(s.requestTimeoutMs, c.want == 3000 ? 30000 : c.want) << c.value.dump();
  }
}

}  // namespace
}  // namespace app
