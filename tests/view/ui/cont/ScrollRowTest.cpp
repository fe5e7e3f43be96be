/*
 * Drives one 500 x 200 row through adding, rebuilding and scrolling, where every step builds on
 * the state the last one left.
 */
#include <gtest/gtest.h>

#include "engine/display/Shapes.h"
#include "tests/view/ui/UiRun.h"
#include "view/ui/cont/ScrollRow.h"

namespace app::test {
namespace {

TEST(ScrollRow, UnlocksOnTheObjectThatMakesItWider) {
  UiRun run;
  auto& row = run.scene().insert(std::make_unique<ScrollRow>(*run.app, 500, 200));
  EXPECT_TRUE(row.cont().isLocked());
  row.add(std::make_unique<eng::Rect>(200, 100));
  // The default gap is 40: 40 + 200 = 240. The explicit gap of 10 then gives 250 + 200 = 450.
  EXPECT_DOUBLE_EQ(row.lastX, 240);
  row.add(std::make_unique<eng::Rect>(200, 100), "second", 10);
  EXPECT_TRUE(row.cont().isLocked());  // 450 of 500
  auto centred = std::make_unique<eng::Rect>(200, 80);
  centred->anchorX = centred->anchorY = 0.5;
  auto& third = row.add(std::move(centred));
  EXPECT_FALSE(row.cont().isLocked());
  // With a centred anchor x names the middle, so the left edge still lies at 450 + 40 = 490.
  EXPECT_DOUBLE_EQ(third.x, 450 + 40 + 100);
  EXPECT_DOUBLE_EQ(third.y, 40);
  EXPECT_NE(row.cont().content().find("second"), nullptr);
  row.contents[0].obj->x = 999;
  // Places come from the stored gaps again, so an object moved by hand returns.
  row.rebuildList();
  EXPECT_DOUBLE_EQ(row.contents[0].obj->x, 40);
  EXPECT_DOUBLE_EQ(row.contents[1].obj->x, 250);
  row.scrollTo(-100);
  run.run(100);
  EXPECT_DOUBLE_EQ(row.cont().contentPosition().x, -100);
}

}  // namespace
}  // namespace app::test
