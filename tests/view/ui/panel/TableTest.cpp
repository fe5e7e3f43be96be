/*
 * Checks the geometry of Table and Matrix by building each with fixed sizes and reading the
 * positions of its named children. Table children are looked up by a prefix and a row number
 * counted from 1, such as "col1_2" or "bg_1", and Matrix children as "obj1" onwards. Expected
 * widths come from measuring real text rather than from constants, so the checks don't depend on
 * the font's metrics.
 */
#include <gtest/gtest.h>

#include "tests/view/ui/ComponentTest.h"
#include "view/ui/panel/Matrix.h"
#include "view/ui/panel/Table.h"
#include "view/ui/text/Line.h"
#include "view/ui/text/Text.h"

namespace app::test {
namespace {

class TableTest : public ComponentTest {
 protected:
  // Looks up by name and type together: a child of another type fails just like an absent one, and
  // the name is printed with the failure.
  template <class T>
  T& child(const eng::Group& g, const std::string& name) {
    auto* c = dynamic_cast<T*>(g.find(name));
    EXPECT_TRUE(c) << name;
    return *c;
  }
  // Measures with the same "tableText" style the tables below are given; with another style the
  // expected column width would not match.
  double oneLineWidth(const std::string& s) {
    return Text(app, s, std::nullopt, "tableText", HAlign::Left, "", std::nullopt, true).width();
  }
};

TEST_F(TableTest, RightColumnIsAsWideAsItsWidestTextAndLeftTextsWrapBesideIt) {
  auto& t = put(std::make_unique<Table>(
      app, 600,
      std::vector<Table::Row>{
          {"Аренда лесов на объекте у реки", "1 ₽"}, {"Доставка", "1 500 ₽"}, {"Монтаж", "20 ₽"}},
      2, "tableText", "tableRecBg", 0.2, 12));
  const double widest = oneLineWidth("1 500 ₽");
  EXPECT_NEAR(t.rightColumn, widest, 0.01);
  for (int i = 1; i <= 3; ++i) {
    const std::string n = std::to_string(i);
    auto& left = child<Text>(t, "col1_" + n);
    auto& right = child<Text>(t, "col2_" + n);
    ASSERT_TRUE(left.boxW);
    // The wrap width takes the widest right text for every row, not the row's own, so the left
    // texts of all rows share one width.
    EXPECT_NEAR(*left.boxW, 600 - widest - 12, 0.01) << "wraps at width - column - gap";
    EXPECT_NEAR(right.x + right.width(), 600, 0.01) << "right edge at the table's width";
    EXPECT_DOUBLE_EQ(left.y, right.y) << "share the row's top";
    auto& div = child<Line>(t, "div_" + n);
    EXPECT_NEAR(div.x, right.x - 12, 0.01);
    EXPECT_DOUBLE_EQ(div.rotation, 90);
    // The divider is a horizontal line turned by 90 degrees, so its width is what spans the row's
    // height.
    EXPECT_DOUBLE_EQ(div.line().width(), child<eng::Rect>(t, "bg_" + n).height());
  }
  // The wrapped first row is taller; the next row starts below it plus the gap.
  auto& bg1 = child<eng::Rect>(t, "bg_1");
  auto& bg2 = child<eng::Rect>(t, "bg_2");
  EXPECT_GT(bg1.height(), bg2.height());
  EXPECT_DOUBLE_EQ(bg2.y, bg1.y + bg1.height() + 2);
  EXPECT_DOUBLE_EQ(bg1.alpha, 0.2);
}

TEST_F(TableTest, OneRowWithMarginTen) {
  auto& t = put(std::make_unique<Table>(app, 500, std::vector<Table::Row>{{"Итого", "900 ₽"}}, 2,
                                        "tableText", "tableRecBg", 0.2, 0, 10));
  auto& bg = child<eng::Rect>(t, "bg_1");
  auto& left = child<Text>(t, "col1_1");
  EXPECT_DOUBLE_EQ(bg.y, 0);
  EXPECT_DOUBLE_EQ(left.y, 10);
  // The taller of the two texts sets the height, and the margin of 10 counts above and below,
  // hence 20.
  EXPECT_DOUBLE_EQ(bg.height(), std::max(left.height(), child<Text>(t, "col2_1").height()) + 20);
  EXPECT_DOUBLE_EQ(bg.width(), 500);
}

TEST_F(TableTest, MatrixOfFiveThreePerRow) {
  std::vector<std::unique_ptr<eng::DisplayObject>> objs;
  // Heights run 50, 60, 70, 80, 90, all different, so the row step shows which object it was taken
  // from.
  for (int i = 0; i < 5; ++i) objs.push_back(std::make_unique<eng::Rect>(100, 50 + 10 * i));
  auto& m = put(std::make_unique<Matrix>(app, std::move(objs), 999, 3));
  auto at = [&](int i) { return m.find("obj" + std::to_string(i)); };
  EXPECT_DOUBLE_EQ(at(1)->x, 0);
  // Columns advance by the object's width plus 20, here 100 + 20; the given width of 999 does not
  // spread them out.
  EXPECT_DOUBLE_EQ(at(2)->x, 120);
  EXPECT_DOUBLE_EQ(at(3)->x, 240);
  for (int i = 1; i <= 3; ++i) EXPECT_DOUBLE_EQ(at(i)->y, 0);
  // The row's step is the height of the object that completed it (the third, 70) plus 20.
  EXPECT_DOUBLE_EQ(at(4)->x, 0);
  EXPECT_DOUBLE_EQ(at(4)->y, 90);
  EXPECT_DOUBLE_EQ(at(5)->x, 120);
  EXPECT_DOUBLE_EQ(at(5)->y, 90);
}

}  // namespace
}  // namespace app::test
