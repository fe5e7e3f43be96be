#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "tests/view/ui/UiRun.h"

namespace app::test {
namespace {

// A component asking for a theme id the theme lacks must not pass silently.
TEST(Fixtures, AThemeFallbackFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        UiRun run;
        run.app->theme.getColor("noSuchColour");
      },
      "missing theme id");
}

}  // namespace
}  // namespace app::test
