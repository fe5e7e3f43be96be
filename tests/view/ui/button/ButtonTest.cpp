/*
 * Taps three kinds of button through normal hit-testing on the virtual clock and checks when their
 * actions run: Button and Button2 call theirs inside the tap itself, while ButtonPic waits for its
 * press fade. The tests put controls over a large floor rectangle, tap them, advance time and
 * compare the strings that recording actions pushed into a shared list. The floor's own counter
 * shows whether a control let a tap fall through. Alpha, focus and position checks then cover what
 * a press leaves behind.
 */
#include "view/ui/button/Button.h"

#include <gtest/gtest.h>

#include "engine/display/TextObject.h"
#include "tests/view/ui/UiRun.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button2.h"
#include "view/ui/button/ButtonPic.h"

namespace app::test {
namespace {

class ButtonTest : public ::testing::Test {
 protected:
  // A background under the controls that records the taps reaching it.
  void SetUp() override {
    // Inserted before the controls, so it lies under whatever put() adds. It handles the taps it
    // gets, and a count above zero means a control did not stop one.
    auto& bg = run.scene().insert(std::make_unique<eng::Rect>(800, 1200), "floor");
    bg.onTap = [this](const eng::TapEvent&) {
      ++floorTaps;
      return true;
    };
  }
  // The position is set before ownership moves to the scene. The returned reference is valid only
  // while the scene keeps the object.
  template <class T>
  T& put(std::unique_ptr<T> c, double x = 100, double y = 200) {
    c->x = x;
    c->y = y;
    return run.scene().insert(std::move(c));
  }
  // The closure holds its own copy of the tag. With tag "act" and parameter "p1" it pushes
  // "act:p1", and a numeric parameter 1 gives "act:1".
  Action record(const std::string& tag) {
    return [this, tag](const Value& p) { calls.push_back(tag + ":" + toText(p)); };
  }

  // Must stay declared before app, whose initialiser dereferences run.app: members are initialised
  // in declaration order.
  UiRun run;
  App& app = *run.app;
  int floorTaps = 0;
  std::vector<std::string> calls;
};

TEST_F(ButtonTest, TapCallsPreActionThenActionAtOnceAndIsHandled) {
  auto& b = put(std::make_unique<Button>(app, "Войти", 400, 100, "basicButton", record("act"), "p1", record("pre"),
                                         "p0"));
  EXPECT_TRUE(run.tapOn(b.bg()));
  EXPECT_EQ(calls, (std::vector<std::string>{"pre:p0", "act:p1"}));  // no time has passed
  EXPECT_EQ(floorTaps, 0);
  // Unlike ButtonPic, this button holds no focus once its tap has returned.
  EXPECT_EQ(run.rt->stage.focus(), nullptr);
  EXPECT_TRUE(run.tapOn(b.bg()));
  EXPECT_EQ(calls.size(), 4u);  // on every accepted tap

  // The press flash: up to the face's alpha, then back to 0.01.
  run.run(60);
  EXPECT_GT(b.bgOver().alpha, 0.01);
  run.run(300);
  EXPECT_DOUBLE_EQ(b.bgOver().alpha, 0.01);
}

TEST_F(ButtonTest, DisabledButtonSwallowsTheTapAndCallsNothing) {
  auto& b = put(std::make_unique<Button>(app, "Войти", 400, 100, "basicButton", record("act"), 1, record("pre"), 0));
  b.disable();
  EXPECT_DOUBLE_EQ(b.alpha, 0.5);
  // The tap still counts as handled, which is what keeps it off the floor below.
  EXPECT_TRUE(run.tapOn(b.bg()));
  run.run(300);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(floorTaps, 0);
  // A finished flash would leave 0.01, as in the test above, so an exact zero proves that no flash
  // ever started.
  EXPECT_DOUBLE_EQ(b.bgOver().alpha, 0);  // no flash
  EXPECT_EQ(run.rt->stage.focus(), nullptr);

  b.enable();
  EXPECT_DOUBLE_EQ(b.alpha, 1);
  run.tapOn(b.bg());
  EXPECT_EQ(calls, (std::vector<std::string>{"pre:0", "act:1"}));

  // The flag affects only the dimming. The tap below is still refused, so the list stays at the
  // two calls made while enabled.
  b.disable(true);  // keeps its look
  EXPECT_DOUBLE_EQ(b.alpha, 1);
  run.tapOn(b.bg());
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(ButtonTest, DefaultsAndLabelPlacement) {
  const ButtonStyle& st = app.theme.getRecord("basicButton");
  // Never inserted in the scene, because only geometry and style are read. With no sizes given,
  // the width is the layout's content width and the height is the label's height plus vSpace above
  // and below.
  Button b(app, 42);
  EXPECT_EQ(b.getText(), "42");
  EXPECT_DOUBLE_EQ(b.buttonWidth(), uikit::layoutOf(app).getContentW());
  EXPECT_DOUBLE_EQ(b.bg().height(), b.txt().height() + 2 * st.vSpace);
  EXPECT_DOUBLE_EQ(b.bg().cornerRadius, st.borderRound);
  EXPECT_DOUBLE_EQ(b.bg().alpha, st.alphaValue);
  EXPECT_DOUBLE_EQ(b.bgOver().alpha, 0);
  EXPECT_DOUBLE_EQ(b.txt().width(), b.buttonWidth() - 2 * st.hSpace);
  EXPECT_DOUBLE_EQ(b.txt().x, st.hSpace);

  Button tall(app, "Метка", 300, 200);
  EXPECT_DOUBLE_EQ(tall.txt().y, (200 - tall.txt().height()) / 2);
  // The argument shifts the label down from its centred place: a label 60 high in 200 stands at
  // 70, then at 82. Setting a new label centres it again and drops the shift.
  tall.vSpace(12);
  EXPECT_DOUBLE_EQ(tall.txt().y, (200 - tall.txt().height()) / 2 + 12);
  tall.label("Другая$строка");
  EXPECT_EQ(tall.getText(), "Другая$строка");
  EXPECT_DOUBLE_EQ(tall.txt().y, (200 - tall.txt().height()) / 2);
  tall.bgAlpha(0.3);
  EXPECT_DOUBLE_EQ(tall.bg().alpha, 0.3);
  // Without an argument the background becomes fully opaque; it does not go back to the style's
  // alpha.
  tall.bgAlpha();
  EXPECT_DOUBLE_EQ(tall.bg().alpha, 1);
  tall.setActive();
  EXPECT_EQ(tall.bg().fill.color, uikit::gradientPaint(app, "activeButtonG").color);
}

TEST_F(ButtonTest, LeftStyleLabelStandsHSpaceFromTheLeft) {
  // The copy changes the theme of this test's own run, so other tests do not see the extra style.
  app.theme.RECORDS["leftBtn"] = app.theme.getRecord("basicButton");
  app.theme.RECORDS["leftBtn"].isCenter = false;
  app.theme.RECORDS["leftBtn"].hSpace = 25;
  Button b(app, "Слева", 400, 100, "leftBtn");
  EXPECT_DOUBLE_EQ(b.txt().x, 25);
  auto* line = b.txt().label()->findAs<eng::TextObject>("label1");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->style().align, eng::TextAlign::Left);
}

TEST_F(ButtonTest, SetFunctionReplacesActionAndParameter) {
  auto& b = put(std::make_unique<Button>(app, "A", 300, 80, "basicButton", record("old"), 1));
  b.setFunction(record("new"), 2);
  run.tapOn(b.bg());
  EXPECT_EQ(calls, (std::vector<std::string>{"new:2"}));
}

TEST_F(ButtonTest, ActionMayRemoveItsOwnButton) {
  Button* raw = nullptr;
  // The action reaches the button through raw, captured by reference, because the button does not
  // exist yet when the closure is made. The push after removeSelf() also requires the closure to
  // outlive the removal of its button.
  auto& b = put(std::make_unique<Button>(app, "Удалить", 300, 80, "basicButton", [&](const Value&) {
    raw->removeSelf();
    calls.push_back("gone");
  }));
  raw = &b;
  run.tapOn(b.bg());
  run.run(500);
  EXPECT_EQ(calls, (std::vector<std::string>{"gone"}));
  EXPECT_EQ(run.scene().numChildren(), 1);  // only the floor
}

TEST_F(ButtonTest, Button2GivesTheValueAQuarterColumn) {
  const ButtonStyle& st = app.theme.getRecord("basicButton");
  for (const char* value : {"1 ₽", "150 000 ₽", "очень длинная цена тарифа"}) {
    // The column is 400 / 4 = 100 however long the value is. With an hSpace of 20 the value would
    // end at 380 and the label would get 400 - 40 - 100 = 260.
    Button2 b(app, "Тариф", value, 400, 100);
    EXPECT_DOUBLE_EQ(b.valueColumn(), 100) << value;
    EXPECT_DOUBLE_EQ(b.txtCount().x + b.txtCount().width(), 400 - st.hSpace) << value;
    EXPECT_DOUBLE_EQ(b.txt().width(), 400 - 2 * st.hSpace - 100);
    EXPECT_DOUBLE_EQ(b.txt().x, st.hSpace);
    auto* v = b.txtCount().label()->findAs<eng::TextObject>("label1");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->style().align, eng::TextAlign::Right);
  }
  Button2 b(app, "Тариф", 100, 400, 100);
  b.count("250 ₽");
  EXPECT_EQ(b.txtCount().getText(), "250 ₽");
  EXPECT_DOUBLE_EQ(b.txtCount().x + b.txtCount().width(), 400 - st.hSpace);
  EXPECT_EQ(b.getText(), "Тариф");
  b.label("Другой");
  EXPECT_EQ(b.getText(), "Другой");
}

TEST_F(ButtonTest, Button2DisableAndBlink) {
  auto& b = put(std::make_unique<Button2>(app, "Тариф", "100 ₽", 400, 100, "basicButton", record("t"), "x"));
  b.disable();
  EXPECT_DOUBLE_EQ(b.alpha, 0.5);
  run.tapOn(b.bg());
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(floorTaps, 0);
  b.enable();
  run.tapOn(b.bg());
  EXPECT_EQ(calls, (std::vector<std::string>{"t:x"}));
  run.run(400);

  // Read after 400 ms, when the press flash is over, so that the blink is compared with the real
  // resting alpha and not with an assumed one.
  const double rest = b.bgOver().alpha;
  b.blink();
  run.run(100);
  EXPECT_GT(b.bgOver().alpha, 0.5);
  run.run(800);
  EXPECT_DOUBLE_EQ(b.bgOver().alpha, rest);
}

TEST_F(ButtonTest, ButtonPicActsWhenThePressFadeEnds) {
  auto& b = put(std::make_unique<ButtonPic>(app, "call", 120, 120, record("pic"), "tel"));
  EXPECT_TRUE(run.tapOn(b.bg()));
  EXPECT_TRUE(calls.empty());  // not at once
  EXPECT_TRUE(b.bgActive().isVisible);
  // The focus is held for the length of the press and released once the action has run, somewhere
  // between 100 and 200 ms after the tap.
  EXPECT_EQ(run.rt->stage.focus(), &b);
  EXPECT_EQ(floorTaps, 0);
  run.run(100);
  EXPECT_TRUE(calls.empty());
  run.run(100);
  EXPECT_EQ(calls, (std::vector<std::string>{"pic:tel"}));
  EXPECT_FALSE(b.bgActive().isVisible);
  EXPECT_EQ(run.rt->stage.focus(), nullptr);
  run.run(400);
  EXPECT_DOUBLE_EQ(b.img_2().alpha, 0);
  // Scale and position are checked together: the release has to restore both exactly, or repeated
  // presses would make the button creep.
  EXPECT_DOUBLE_EQ(b.xScale, 1);
  EXPECT_DOUBLE_EQ(b.x, 100);
  EXPECT_DOUBLE_EQ(b.y, 200);
}

TEST_F(ButtonTest, ButtonPicOneActionPerPressAndSetFunctionKeepsTheParameter) {
  auto& b = put(std::make_unique<ButtonPic>(app, "scan", 120, 120, record("old"), "p"));
  // Given only a function, ButtonPic keeps the earlier parameter "p". The second tap, 50 ms into
  // the press, must not queue another call.
  b.setFunction(record("new"));
  run.tapOn(b.bg());
  run.run(50);
  run.tapOn(b.bg());  // while pressed
  run.run(500);
  EXPECT_EQ(calls, (std::vector<std::string>{"new:p"}));
}

TEST_F(ButtonTest, ButtonPicPressedAgainWhileReleasingComesBackToItsPlace) {
  auto& b = put(std::make_unique<ButtonPic>(app, "scan", 120, 120, record("pic"), "p"));
  // Both gaps let the first action run but tap again at a different moment of the return. A button
  // that took its current place as home would drift from 100, 200. Two taps for each gap make four
  // calls.
  for (double gap : {200.0, 250.0}) {
    run.tapOn(b.bg());
    run.run(gap);  // the action has run; the button is on its way back
    run.tapOn(b.bg());
    run.run(600);
    EXPECT_DOUBLE_EQ(b.xScale, 1);
    EXPECT_DOUBLE_EQ(b.x, 100) << gap;
    EXPECT_DOUBLE_EQ(b.y, 200) << gap;
  }
  EXPECT_EQ(calls.size(), 4u);
}

TEST_F(ButtonTest, ButtonPicLooksFromItsStyle) {
  const PicButtonStyle& st = app.theme.getPicButton("call");
  ButtonPic b(app, "call", 120, 100);
  EXPECT_DOUBLE_EQ(b.bg().alpha, st.bgAlpha);
  EXPECT_DOUBLE_EQ(b.bg().cornerRadius, st.round);
  EXPECT_FALSE(b.bgActive().isVisible);
  EXPECT_DOUBLE_EQ(b.img_1().alpha, 1);
  EXPECT_DOUBLE_EQ(b.img_2().alpha, 0);
  EXPECT_DOUBLE_EQ(b.img_1().space, 40);
  ASSERT_NE(b.img_1().img(), nullptr);
  EXPECT_EQ(*b.img_1().img()->tint, uikit::toEng(app.theme.getColor(st.colorNormal)));
  EXPECT_EQ(*b.img_2().img()->tint, uikit::toEng(app.theme.getColor(st.colorOver)));
  b.scale(0.8);
  EXPECT_DOUBLE_EQ(b.img_1().xScale, 0.8);
  EXPECT_DOUBLE_EQ(b.img_2().yScale, 0.8);
  // Scaling keeps the pictures centred: (120 - 120 * 0.8) / 2 = 12 across and (100 - 100 * 0.8) /
  // 2 = 10 down.
  EXPECT_DOUBLE_EQ(b.img_1().x, 12);
  EXPECT_DOUBLE_EQ(b.img_1().y, 10);
}

// Destroyed while a tween of theirs is pending: nothing of them runs again.
TEST_F(ButtonTest, DestroyedWhilePendingNothingRuns) {
  auto& pic = put(std::make_unique<ButtonPic>(app, "call", 120, 120, record("pic"), 1));
  auto& btn = put(std::make_unique<Button>(app, "B", 300, 80, "basicButton", record("btn"), 2), 100, 500);
  auto& b2 = put(std::make_unique<Button2>(app, "B2", "1", 300, 80, "basicButton", record("b2"), 3), 100, 700);
  run.tapOn(pic.bg());
  run.tapOn(btn.bg());
  run.tapOn(b2.bg());
  b2.blink();
  // Button and Button2 have already acted inside their taps. Clearing the list leaves it open only
  // to late calls, such as the one ButtonPic still has pending.
  calls.clear();
  run.scene().removeChild(&pic);
  run.scene().removeChild(&btn);
  run.scene().removeChild(&b2);
  run.run(1500);
  EXPECT_TRUE(calls.empty());
  // Removal must cancel the tweens themselves, not just silence their callbacks, and must give up
  // the focus that ButtonPic took on its tap.
  EXPECT_EQ(run.rt->tweens.running(), 0u);
  EXPECT_EQ(run.rt->stage.focus(), nullptr);
}

}  // namespace
}  // namespace app::test
