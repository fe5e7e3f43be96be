/*
 * Drives an InputFieldController over four stacked native fields. A show slides one field up to
 * the lifted position, hides the others and puts a half-transparent veil on the overlay layer; a
 * hide or a tap on the veil undoes all of it. The tests hand the fields over with setObjects first
 * and then advance time with run.run so that the tweens can move. Rest position, visibility and
 * the single veil are the state that must survive repeated, interrupted and empty calls.
 */
#include <gtest/gtest.h>

#include "engine/host/Runtime.h"
#include "tests/view/ui/ComponentTest.h"
#include "view/ui/text/InputFieldController.h"
#include "view/ui/text/TextField.h"

namespace app::test {
namespace {

class InputFieldControllerTest : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    for (int i = 0; i < 4; ++i) {
      auto& f = TextField(app, "", 600, 80, 30, "Поле " + std::to_string(i + 1));
      f.x = 100;
      // The rest positions are 500, 620, 740 and 860, the numbers the tests expect back after a
      // hide.
      f.y = 500 + 120 * i;
      fields.push_back(&f);
    }
  }
  int visibleCount() const {
    int n = 0;
    for (auto* f : fields) n += f->isVisible;
    return n;
  }
  std::vector<eng::DisplayObject*> objs() const { return {fields.begin(), fields.end()}; }
  std::vector<eng::NativeField*> fields;
};

TEST_F(InputFieldControllerTest, ShowLiftsOneFieldAndHidePutsAllBack) {
  InputFieldController c(app);
  c.setObjects(objs());
  c.show(*fields[2]);
  EXPECT_EQ(visibleCount(), 1);
  EXPECT_TRUE(fields[2]->isVisible);
  ASSERT_TRUE(c.bg_triggerClip());
  EXPECT_DOUBLE_EQ(c.bg_triggerClip()->alpha, 0.5);
  // yp() keeps the rest position, 500 + 120 * 2 = 740, while the field itself travels to 50.
  EXPECT_DOUBLE_EQ(c.yp(), 740);
  run.run(300);
  EXPECT_DOUBLE_EQ(fields[2]->y, 50);

  // A tap on the veil puts everything back.
  run.rt->native.keyboard().setFocus(fields[2]);
  EXPECT_TRUE(run.rt->input.tap(400, 1100));
  EXPECT_EQ(visibleCount(), 4);
  EXPECT_EQ(run.rt->native.keyboard().focused(), nullptr);
  EXPECT_EQ(c.bg_triggerClip(), nullptr);
  run.run(110);
  EXPECT_DOUBLE_EQ(fields[2]->y, 740) << "back within 100 ms";
  EXPECT_EQ(floorTaps, 0);
}

TEST_F(InputFieldControllerTest, ShowWhileLiftedPutsTheFirstBackAndKeepsOneVeil) {
  // The second argument is the lifted y. An explicit 0 must not be taken for "not given", which
  // yields 50.
  InputFieldController c(app, 0.0);
  EXPECT_DOUBLE_EQ(c.yPos, 0) << "0 stays 0";
  c.setObjects(objs());
  c.show(*fields[0]);
  run.run(300);
  auto* veil = c.bg_triggerClip();
  c.show(*fields[3]);
  EXPECT_EQ(c.bg_triggerClip(), veil);
  EXPECT_EQ(run.rt->stage.overlayLayer().numChildren(), 1);
  EXPECT_FALSE(fields[0]->isVisible);
  EXPECT_EQ(c.targ(), fields[3]);
  run.run(300);
  EXPECT_DOUBLE_EQ(fields[0]->y, 500) << "the first is back in its place";
  EXPECT_DOUBLE_EQ(fields[3]->y, 0);
  c.hide();
  run.run(110);
  EXPECT_DOUBLE_EQ(fields[3]->y, 860);
  EXPECT_DOUBLE_EQ(fields[0]->y, 500);
}

TEST_F(InputFieldControllerTest, AFieldLiftedAgainOnItsWayBackKeepsItsRestPosition) {
  InputFieldController c(app);
  c.setObjects(objs());
  c.show(*fields[1]);
  run.run(300);
  c.hide();
  // The way back takes 100 ms, so after 40 ms the field is still between 50 and 620 when the next
  // show arrives.
  run.run(40);  // half way back
  ASSERT_GT(fields[1]->y, 50);
  ASSERT_LT(fields[1]->y, 620);
  c.show(*fields[1]);
  // Taking the current y as the rest position here would strand the field half way after the next
  // hide.
  EXPECT_DOUBLE_EQ(c.yp(), 620);
  run.run(300);
  EXPECT_DOUBLE_EQ(fields[1]->y, 50) << "the way back ends with the new lift";
  c.hide();
  run.run(110);
  EXPECT_DOUBLE_EQ(fields[1]->y, 620);
}

TEST_F(InputFieldControllerTest, HideWithNothingLiftedDoesNothing) {
  InputFieldController c(app);
  EXPECT_DOUBLE_EQ(c.yPos, 50);
  c.setObjects(objs());
  // A hide that restored visibility without a lifted field would turn this one on again.
  fields[1]->isVisible = false;  // the form's own choice stays
  run.rt->native.keyboard().setFocus(fields[0]);
  c.hide();
  EXPECT_FALSE(fields[1]->isVisible);
  EXPECT_EQ(run.rt->native.keyboard().focused(), fields[0]);
}

TEST_F(InputFieldControllerTest, DestroyedWhileLiftingLeavesNoVeilAndNoTween) {
  auto c = std::make_unique<InputFieldController>(app);
  c->setObjects(objs());
  c->show(*fields[1]);
  run.run(100);
  // Caught in mid-lift: a tween that outlived the controller would move the field away from this
  // value.
  const double y = fields[1]->y;
  c.reset();
  run.run(300);
  EXPECT_DOUBLE_EQ(fields[1]->y, y);
  EXPECT_EQ(run.rt->stage.overlayLayer().numChildren(), 0);
}

}  // namespace
}  // namespace app::test
