/*
 * Checks the round badge and its captioned variant in a simulated scene. The tests cover how a
 * header string is split and scaled, which theme colour is chosen, and how a new header fades in.
 * Header parts are fetched again after a change, because setting a header can replace the object
 * that showed the old one. Fades need run.run before their end alpha can be read.
 */
#include <gtest/gtest.h>

#include "main/Paint.h"
#include "tests/view/ui/UiRun.h"
#include "view/ui/cont/Badge.h"
#include "view/ui/text/Text.h"

namespace app::test {
namespace {

TEST(Badge, HeaderOrAnEmptyCircle) {
  UiRun run;
  auto& b = run.scene().insert(std::make_unique<Badge>(*run.app, "12", "тестов", 200, "green"));
  ASSERT_TRUE(b.txtGroup());
  EXPECT_DOUBLE_EQ(b.inner, 120);
  EXPECT_EQ(b.circle().fill.color, toEng(run.app->theme.getColor("green")));
  // With an empty header the inactive colour wins over the requested "green", and no text group is
  // made.
  auto& e = run.scene().insert(std::make_unique<Badge>(*run.app, "", "", 200, "green"));
  EXPECT_EQ(e.txtGroup(), nullptr);
  EXPECT_EQ(e.circle().fill.color, toEng(run.app->theme.getColor("badgeInactiveBg")));
  e.setHeader("5");  // built empty: nothing to replace
  EXPECT_EQ(e.txtGroup(), nullptr);
  b.setHeader("13");
  EXPECT_EQ(b.txtGroup()->findAs<Text>("headerTxt")->getText(), "13");
  EXPECT_DOUBLE_EQ(b.txtGroup()->alpha, 0);
  run.run(1500);
  EXPECT_DOUBLE_EQ(b.txtGroup()->alpha, 1);
  EXPECT_DOUBLE_EQ(badgeInnerWidth(80), 80);
  EXPECT_DOUBLE_EQ(badgeInnerWidth(60), 60);
  // Sizes above 80 lose 80 for the inner width, so 81 gives 1 and the 200 badge above gives 120.
  // Sizes of 80 and 60 are returned unchanged, which keeps the width above zero.
  EXPECT_DOUBLE_EQ(badgeInnerWidth(81), 1);
}

TEST(Badge, ASecondHeaderDuringTheFadeEndsAtFullAlpha) {
  UiRun run;
  auto& b = run.scene().insert(std::make_unique<Badge>(*run.app, "12", "тестов", 200, "green"));
  b.setHeader("13");
  run.run(700);
  ASSERT_GT(b.txtGroup()->alpha, 0.3);
  ASSERT_LT(b.txtGroup()->alpha, 1);
  // The second header arrives partway through the first fade. Its alpha must restart at 0 and
  // still end at 1, and the last wait shows that nothing left over from the first fade changes it
  // later.
  b.setHeader("14");
  EXPECT_DOUBLE_EQ(b.txtGroup()->alpha, 0);
  run.run(1500);
  EXPECT_DOUBLE_EQ(b.txtGroup()->alpha, 1);
  run.run(1000);
  EXPECT_DOUBLE_EQ(b.txtGroup()->alpha, 1);
}

TEST(BadgeText, HeaderCases) {
  UiRun run;
  auto& a = run.scene().insert(std::make_unique<BadgeText>(*run.app, "7|из 10", "пройдено", 240));
  // A header containing "|" becomes a group of two texts, while one without it is a single text.
  // The casts in this test depend on that.
  auto* g = dynamic_cast<eng::Group*>(a.header());
  ASSERT_TRUE(g);
  EXPECT_EQ(g->name(), "headerGroup");
  EXPECT_EQ(g->findAs<Text>("headerTxt")->getText(), "7");
  auto* sub = g->findAs<Text>("headerSubTxt");
  ASSERT_TRUE(sub);
  EXPECT_EQ(sub->getText(), "из 10");
  EXPECT_DOUBLE_EQ(sub->alpha, 0.5);

  auto& zero = run.scene().insert(std::make_unique<BadgeText>(*run.app, "7|из 0", "", 240));
  // A second part of "из 0" is dropped, so only the figure is drawn.
  EXPECT_EQ(dynamic_cast<eng::Group*>(zero.header())->find("headerSubTxt"), nullptr);
  EXPECT_DOUBLE_EQ(zero.bg().height(), 240 + 20);  // an empty caption

  // A figure twice the inner width is drawn at half size.
  Text probe(*run.app, "88888888", std::nullopt, "badgeTextHeader", HAlign::Left, "", std::nullopt, true);
  // Adding 80 makes the inner width equal the width of eight digits. Sixteen digits are about
  // twice as wide and shrink to about 0.5; the tolerance allows for text not measuring exactly
  // double.
  const double d = probe.width() + 80;
  auto& wide = run.scene().insert(std::make_unique<BadgeText>(*run.app, "8888888888888888|раз", "x", d));
  auto* fig = dynamic_cast<eng::Group*>(wide.header())->find("headerTxt");
  EXPECT_NEAR(fig->xScale, 0.5, 0.02);
  EXPECT_DOUBLE_EQ(fig->xScale, fig->yScale);

  auto& plain = run.scene().insert(std::make_unique<BadgeText>(*run.app, "Новичок", "уровень", 240));
  EXPECT_EQ(plain.header()->name(), "headerTxt");
  EXPECT_GT(plain.bg().height(), 240 + 20);
  // "|" in a later header splits as at construction.
  plain.setHeader("3|из 5");
  EXPECT_EQ(plain.header()->name(), "headerGroup");
  EXPECT_DOUBLE_EQ(plain.header()->alpha, 0);
  run.run(1500);
  EXPECT_DOUBLE_EQ(plain.header()->alpha, 1);
  plain.setText("мастер");
  EXPECT_EQ(plain.txt()->getText(), "мастер");
  // The caption starts 20 below the 240 circle, and replacing its text keeps it there.
  EXPECT_DOUBLE_EQ(plain.txt()->y, 260);
}

TEST(BadgeText, SubBadges) {
  UiRun run;
  auto& n = run.scene().insert(std::make_unique<BadgeText>(*run.app, "1", "", 240, "red", Value("new")));
  ASSERT_TRUE(n.sub());
  auto* bgNew = n.sub()->findAs<eng::Rect>("txtBg");
  EXPECT_EQ(bgNew->fill.color, toEng(run.app->theme.getColor("subBadgeColorNew")));
  EXPECT_DOUBLE_EQ(n.sub()->alpha, 1);
  // The sub-badge is aligned to the right edge of the badge.
  EXPECT_DOUBLE_EQ(n.sub()->x + bgNew->width(), 240);
  auto& z = run.scene().insert(std::make_unique<BadgeText>(*run.app, "1", "", 240, "red", Value("0")));
  EXPECT_DOUBLE_EQ(z.sub()->alpha, 0);
  // A zero, as text or as a number, still builds the sub-badge but hides it. Leaving the argument
  // out builds none, so sub() is null.
  auto& zn = run.scene().insert(std::make_unique<BadgeText>(*run.app, "1", "", 240, "red", Value(0)));
  EXPECT_DOUBLE_EQ(zn.sub()->alpha, 0);
  auto& o = run.scene().insert(std::make_unique<BadgeText>(*run.app, "1", "", 240, "red", Value("3")));
  EXPECT_EQ(o.sub()->findAs<eng::Rect>("txtBg")->fill.color, toEng(run.app->theme.getColor("subBadgeColor")));
  auto& none = run.scene().insert(std::make_unique<BadgeText>(*run.app, "1", "", 240));
  EXPECT_EQ(none.sub(), nullptr);
}

}  // namespace
}  // namespace app::test
