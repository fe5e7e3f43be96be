// The print page goes to the documents and its full path to the print service.
#include "model/booking/BookingPrint.h"

#include <gtest/gtest.h>

#include "tests/main/AppRun.h"
#include "tests/support/Files.h"

namespace app::booking {
namespace {

TEST(BookingPrint, WritesThePageAndPrintsItByItsFullPath) {
  test::AppRun run;
  ASSERT_TRUE(printBooking(run.app->env, run.rt->plugins.printer(), "<html>Заказ</html>"));
  auto file = run.rt->fs.path(kPrintFile, eng::Dir::Documents);
  EXPECT_EQ(testsup::readFile(file), "<html>Заказ</html>");
  auto prints = run.rt->trace.eventsOf("print");
  ASSERT_EQ(prints.size(), 1u);
  EXPECT_EQ(prints[0]["file"], file.string());
  EXPECT_TRUE(file.is_absolute());
  EXPECT_EQ(prints[0]["settings"]["orientation"], "portrait");
  EXPECT_EQ(prints[0]["settings"]["colorMode"], "none");
}

}  // namespace
}  // namespace app::booking
