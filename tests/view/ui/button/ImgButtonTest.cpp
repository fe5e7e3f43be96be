/*
 * Checks buttons made of a normal and an over picture: how they are scaled and captioned, and that
 * a tap acts only when the press fade ends. The tests build a style, put the button on the scene
 * and step the clock to watch the action, the focus and the fade.
 */
#include <gtest/gtest.h>

#include "tests/view/ui/ComponentTest.h"
#include "view/ui/Shortcuts.h"
#include "view/ui/button/ImgButton.h"
#include "view/ui/text/Text.h"

namespace app::test {
namespace {

class ImgButtonTest : public ComponentTest {
 protected:
  // The default empty label is the case that builds no caption.
  ImageButtonStyle style(const std::string& label = "") {
    ImageButtonStyle s;
    s.normal = "/img/buttons/arrowLeft.png";
    s.over = "/img/buttons/arrowLeftOver.png";
    s.label = label;
    s.width = 200;
    return s;
  }
};

TEST_F(ImgButtonTest, PicturesScaledByTheFactorAndCaptionOnlyWithALabel) {
  // The explicit factor 2.0 applies to both pictures; leaving it out, as makeImgButton does below,
  // gives 1.2.
  auto& plain = put(std::make_unique<ImgButton>(app, style(), nullptr, nullptr, 2.0));
  EXPECT_DOUBLE_EQ(plain.img_0().xScale, 2.0);
  EXPECT_DOUBLE_EQ(plain.img_1().yScale, 2.0);
  EXPECT_DOUBLE_EQ(plain.img_1().alpha, 0);
  EXPECT_EQ(plain.label(), nullptr);
  EXPECT_EQ(plain.find("label"), nullptr);

  auto& captioned = put(makeImgButton(app, style("Назад")));
  EXPECT_DOUBLE_EQ(captioned.img_0().xScale, 1.2);
  ASSERT_TRUE(captioned.label());
  EXPECT_EQ(captioned.label()->getText(), "Назад");
  const double cx = (box(*captioned.label()).xMin + box(*captioned.label()).xMax) / 2;
  const double px = (box(captioned.img_0()).xMin + box(captioned.img_0()).xMax) / 2;
  EXPECT_NEAR(cx, px, 1) << "centred on the pictures";
}

TEST_F(ImgButtonTest, ActionRunsOnceWhenThePressFadeEnds) {
  auto& b = put(makeImgButton(app, style(), record("act"), "p"), 100, 100);
  EXPECT_TRUE(run.tapOn(b.img_0()));
  EXPECT_TRUE(run.tapOn(b.img_0())) << "a second tap during the press is swallowed";
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(run.rt->stage.focus(), &b);
  // Two taps went in, yet one call comes out, and the focus is free again by the same moment.
  run.run(150);
  EXPECT_EQ(calls, (std::vector<std::string>{"act:p"}));
  EXPECT_EQ(run.rt->stage.focus(), nullptr);
  run.run(100);
  EXPECT_DOUBLE_EQ(b.img_1().alpha, 0);
  EXPECT_EQ(floorTaps, 0);
}

TEST_F(ImgButtonTest, DestroyedDuringThePressCallsNothing) {
  auto& b = put(makeImgButton(app, style(), record("act")), 100, 100);
  run.tapOn(b.img_0());
  // Removed before any time passes, so the action is still waiting for the fade and has to be
  // dropped with the button.
  b.removeSelf();
  run.run(300);
  EXPECT_TRUE(calls.empty());
}

TEST_F(ImgButtonTest, MissingPicturesShowTheBlank) {
  ImageButtonStyle s;
  // The normal path names no existing picture and no over picture is set, yet both images must
  // still have a width.
  s.normal = "/img/none.png";
  auto& b = put(makeImgButton(app, s));
  EXPECT_GT(b.img_0().naturalWidth(), 0);
  EXPECT_GT(b.img_1().naturalWidth(), 0);
}

}  // namespace
}  // namespace app::test
