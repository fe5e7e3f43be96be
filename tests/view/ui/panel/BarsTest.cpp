// The two-button bars, the bottom bar, the corner back button, the share bar,
// the sound bar and the round marker.
#include <gtest/gtest.h>

#include "tests/view/ui/ComponentTest.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/panel/BackCorner.h"
#include "view/ui/panel/BottomBar.h"
#include "view/ui/panel/ScrollFade.h"
#include "view/ui/panel/ShareControls.h"
#include "view/ui/panel/SoundBar.h"
#include "view/ui/panel/TextCircle.h"
#include "view/ui/panel/TwoButtonBar.h"
#include "view/ui/text/Text.h"

namespace app::test {
namespace {

// The labels are set after the base set-up and before a test builds its bar, so that the buttons
// find their captions when they are made.
class BarsTest : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    app.LABELS = {{"backBottomPanel", "Назад"},
                  {"publishBottomPanel", "Опубликовать"},
                  {"closeBottomPanel", "Закрыть"},
                  {"okBottomPanel", "Готово"}};
  }
};

TEST_F(BarsTest, BackSubmitWhileDisabledIgnoresSubmitButNotBack) {
  auto& b = put(std::make_unique<BackSubmit>(app, 840, record("submit"), "s", record("back"), "b"), 0, 900);
  EXPECT_EQ(b.cancel_btn().getText(), "Назад");
  EXPECT_EQ(b.ok_btn().getText(), "Опубликовать");
  // Of the 840, the back button takes 10 to 210 and the submit button 220 to 820: a gap of 10
  // between them and 20 left at the right.
  EXPECT_DOUBLE_EQ(b.cancel_btn().buttonWidth(), 200);
  EXPECT_DOUBLE_EQ(b.ok_btn().buttonWidth(), 600);
  EXPECT_DOUBLE_EQ(b.cancel_btn().x, 10);
  EXPECT_DOUBLE_EQ(b.ok_btn().x, 220);
  b.disable();
  EXPECT_TRUE(b.disabled);
  EXPECT_DOUBLE_EQ(b.ok_btn().alpha, 0.5);
  // Both buttons are tapped while the bar is disabled, and the single record shows that the way
  // back stays open.
  run.tapOn(b.ok_btn().bg());
  run.tapOn(b.cancel_btn().bg());
  EXPECT_EQ(calls, std::vector<std::string>{"back:b"});
  // Switching back and forth must not add up: one tap afterwards gives one more submit, not two.
  b.enable();
  b.disable();
  b.enable();
  run.tapOn(b.ok_btn().bg());
  EXPECT_EQ(calls, (std::vector<std::string>{"back:b", "submit:s"}));
}

TEST_F(BarsTest, OkCancelSplitsTheWidthInHalves) {
  // Here the cancel callback and its parameter come first and ok second, the reverse of
  // BackSubmit, where submit leads. A width of 0 stands for the screen's width.
  auto& b = put(std::make_unique<OkCancel>(app, 0, record("cancel"), 1, record("ok"), 2));
  EXPECT_DOUBLE_EQ(b.cancel_btn().buttonWidth(), 380) << "the screen width by default";
  EXPECT_DOUBLE_EQ(b.ok_btn().x, 400);
  EXPECT_EQ(b.ok_btn().getText(), "Готово");
  b.disable();
  EXPECT_TRUE(b.locked);
  run.tapOn(b.ok_btn().bg());
  run.tapOn(b.cancel_btn().bg());
  EXPECT_EQ(calls, std::vector<std::string>{"cancel:1"});
}

TEST_F(BarsTest, BottomBarButtonsAbutAcrossTheFootOfTheScreen) {
  const Layout L = uikit::layoutOf(app);
  const double W = L.getScreenW(), H = L.getScreenH();
  auto& holder = put(std::make_unique<eng::Group>());
  // The shares add up to 1, so the three buttons fill the width. The third one shows its end at
  // the right edge.
  auto& bar = bottomBar(app, holder,
                        {{"<", 0.4, "backBtn", record("a"), "bA"},
                         {"Х", 0.2, "backBtnActive", record("b"), ""},
                         {"OK", 0.4, "backBtnBright", record("c"), "bC"}});
  EXPECT_EQ(holder.find("bottomBar"), &bar);
  EXPECT_NE(bar.find("bA"), nullptr);
  EXPECT_NE(bar.find("bC"), nullptr);
  EXPECT_EQ(bar.numChildren(), 3) << "the unnamed button gets a name of its own";
  // Just inside each edge of each button, on its top and bottom rows.
  const struct {
    // The points lie one unit to either side of each seam. On a screen 800 wide the seams are at
    // 320 and 480, and taps at 319 and 321 must reach a and b; a wider gap or overlap would give a
    // wrong tag or none.
    double x;
    const char* tag;
  } cases[] = {{1, "a"},           {0.4 * W - 1, "a"}, {0.4 * W + 1, "b"},
               {0.6 * W - 1, "b"}, {0.6 * W + 1, "c"}, {W - 1, "c"}};
  for (double y : {H - buttomBottomH + 1, H - 1})
    for (const auto& c : cases) {
      // Cleared before each tap, so that a double call or a neighbour's call shows in the
      // comparison.
      calls.clear();
      run.rt->input.tap(c.x, y);
      EXPECT_EQ(calls, std::vector<std::string>{std::string(c.tag) + ":"}) << "x " << c.x << ", y " << y;
    }
  calls.clear();
  run.rt->input.tap(W / 2, H - buttomBottomH - 1);
  EXPECT_TRUE(calls.empty()) << "nothing of the bar above its top";
  // Any button follows on, built at the bar's height.
  auto& more = bar.add(100, "pic", [&](double w, double h) {
    return std::make_unique<Button>(app, Value("+"), w, h, "backBtn", record("d"));
  });
  EXPECT_DOUBLE_EQ(more.x, W);
  EXPECT_DOUBLE_EQ(more.buttonHeight(), buttomBottomH);
}

TEST_F(BarsTest, BackCornerPlatesLieOverTheButtonAndLetTapsThrough) {
  auto& c = put(std::make_unique<BackCorner>(app, 120, 80, record("back")), 20, 20);
  // The button has the lowest index and is drawn first; the plates tint it from above and must not
  // take its taps.
  EXPECT_EQ(c.indexOf(&c.back_btn()), 0);
  EXPECT_EQ(c.indexOf(&c.bg()), 2);
  EXPECT_DOUBLE_EQ(c.back_btn().buttonWidth(), 80);
  EXPECT_DOUBLE_EQ(c.back_btn().buttonHeight(), 40);
  // The button is 40 smaller than the corner both ways, so it is inset by half of that, 20. The
  // radius of 20 is half its height of 40, which rounds the ends fully.
  EXPECT_DOUBLE_EQ(c.bg().x, 20);
  EXPECT_DOUBLE_EQ(c.bg().cornerRadius, 20);
  EXPECT_DOUBLE_EQ(c.subBg().alpha, 0.2);
  EXPECT_DOUBLE_EQ(c.bg().alpha, 0.25);
  EXPECT_TRUE(run.tapOn(c.bg()));
  EXPECT_EQ(calls, std::vector<std::string>{"back:"});
  // Without a callback the tap is still consumed: nothing is recorded and the floor beneath gets
  // nothing.
  auto& silent = put(std::make_unique<BackCorner>(app, 120, 80), 300, 20);
  EXPECT_TRUE(run.tapOn(silent.bg()));
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_EQ(floorTaps, 0);
}

TEST_F(BarsTest, ShareControlsButtonCarriesTheMark) {
  auto& s = put(std::make_unique<ShareControls>(app, 800, nullptr, record("share")), 0, 1000);
  // The button leaves 20 at either side of the 800 and the bar is 20 taller than the button. The
  // mark's middle at 400 is thus the middle of both.
  EXPECT_DOUBLE_EQ(s.share_btn().buttonWidth(), 760);
  EXPECT_DOUBLE_EQ(s.share_btn().buttonHeight(), 120);
  EXPECT_DOUBLE_EQ(s.bg().height(), 140);
  auto* mark = s.find("share_img");
  ASSERT_TRUE(mark);
  EXPECT_NEAR(mark->x + mark->width() / 2, 400, 0.5);
  run.tapOn(s.share_btn().bg());
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(BarsTest, SoundBarSetsItsShareOfTheInnerWidth) {
  auto& s = put(std::make_unique<SoundBar>(app, 412, 40));
  EXPECT_DOUBLE_EQ(s.W, 412);
  // An inset of 6 at either end leaves 400 of the 412, and the values are shares of that 400: 50
  // gives 200.
  EXPECT_DOUBLE_EQ(s.progress().width(), 400) << "full at first";
  EXPECT_DOUBLE_EQ(s.progress().x, 6);
  s.setValue(50);
  // A plain setValue slides to the new width and has arrived by 320 ms; with true as second
  // argument the width is there at once, so the checks below need no run.
  run.run(320);
  EXPECT_DOUBLE_EQ(s.progress().width(), 200);
  s.setValue(150, true);
  EXPECT_DOUBLE_EQ(s.progress().width(), 400) << "kept within 100";
  s.setValue(-5, true);
  EXPECT_DOUBLE_EQ(s.progress().width(), 0);
  EXPECT_TRUE(run.tapOn(s.bg()));
  EXPECT_EQ(floorTaps, 0) << "swallows touches";
}

TEST_F(BarsTest, TextCircleAndScrollFade) {
  auto& c = put(std::make_unique<TextCircle>(app, 60, "5"), 100, 100);
  // A radius of 60 makes the circle 120 across, from 100 to 220, so the given position is its left
  // edge and not its centre.
  EXPECT_DOUBLE_EQ(box(c.bg()).xMin, 100);
  EXPECT_DOUBLE_EQ(box(c.bg()).xMax, 220);
  EXPECT_DOUBLE_EQ(*c.txt().boxW, 30);
  EXPECT_EQ(c.txt().isCenter, HAlign::Center);
  EXPECT_DOUBLE_EQ(c.txt().x, 30);
  EXPECT_DOUBLE_EQ(c.txt().y, 30 + c.txt().height() / 10);
  c.setText("12");
  EXPECT_EQ(c.txt().getText(), "12");
  auto& right = put(std::make_unique<TextCircle>(app, 60, "5", "lobbyText", "roundMarkerBgColor", "right"));
  EXPECT_EQ(right.txt().isCenter, HAlign::Right);
  // The alignment takes a word or a bool, and false does not mean left-aligned.
  auto& off = put(std::make_unique<TextCircle>(app, 60, "5", "lobbyText", "roundMarkerBgColor", false));
  EXPECT_EQ(off.txt().isCenter, HAlign::Center) << "false counts as centred";
  auto& f = put(std::make_unique<ScrollFade>(app, 700, 25));
  EXPECT_EQ(f.fill.kind, eng::Paint::Kind::Gradient);
  EXPECT_DOUBLE_EQ(f.cornerRadius, 0);
}

}  // namespace
}  // namespace app::test
