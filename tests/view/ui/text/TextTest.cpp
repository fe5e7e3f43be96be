/*
 * Tests Text, Image and Line through the display objects they build. lines() collects the drawn
 * pieces of a Text by name, and the tests compare their wording, position, style and colour;
 * validUtf8() serves the test of the length limit. Each test has its own UiRun, whose theme and
 * grade it can change before drawing or redrawing.
 */
#include "view/ui/text/Text.h"

#include <gtest/gtest.h>

#include "engine/display/TextObject.h"
#include "tests/view/ui/UiRun.h"
#include "view/ui/text/Image.h"
#include "view/ui/text/Line.h"
#include "view/ui/UiKit.h"

namespace app::test {
namespace {

// Steps through the string a character at a time: the first byte tells the length n, and the n - 1
// bytes after it must have the form 10xxxxxx. An empty string counts as valid.
bool validUtf8(const std::string& s) {
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = s[i];
    // The leading bits 0, 110, 1110 and 11110 mean one to four bytes. "₽" begins with 0xE2, and
    // 0xE2 >> 4 is 14, so n is 3. A continuation byte in first place, such as 0x82, gives 0 and is
    // refused.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // Finds a character cut off at the end, and keeps s[i + k] below within the string.
    if (n == 0 || i + n > s.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

// The drawn lines of a Text in order, by their names.
std::vector<eng::TextObject*> lines(const Text& t) {
  std::vector<eng::TextObject*> out;
  // Counts up from "label1" and stops at the first name not found. The single line of an empty
  // text is called plain "label", so this list is empty for it.
  for (int i = 1; auto* o = t.label()->findAs<eng::TextObject>("label" + std::to_string(i)); ++i) out.push_back(o);
  return out;
}

class TextTest : public ::testing::Test {
 protected:
  UiRun run;
  App& app = *run.app;
};

TEST_F(TextTest, DollarSplitsIntoStackedLinesTenApart) {
  Text t(app, "Итого$150 ₽", 300, "basicText");
  auto ls = lines(t);
  ASSERT_EQ(ls.size(), 2u);
  EXPECT_EQ(ls[0]->text(), "Итого");
  EXPECT_EQ(ls[1]->text(), "150 ₽");
  EXPECT_DOUBLE_EQ(ls[0]->y, 0);
  EXPECT_GT(ls[0]->height(), 0);
  // The second line starts at the bottom of the first plus a gap of 10, whatever height the font
  // gives.
  EXPECT_DOUBLE_EQ(ls[1]->y, ls[0]->y + ls[0]->height() + 10);
  EXPECT_EQ(t.label()->numChildren(), 2);
}

TEST_F(TextTest, PiecesAtDollarSigns) {
  struct Case {
    std::string text;
    std::vector<std::string> pieces;
  };
  // A "$" at the end adds no piece, while one at the start or a doubled one gives an empty piece.
  // "^" does not split: it becomes a line break inside the piece.
  const Case cases[] = {
      {"Итого$", {"Итого"}},
      {"$Итого", {"", "Итого"}},
      {"a$$b", {"a", "", "b"}},
      {"одна строка", {"одна строка"}},
      {"Строка^вторая", {"Строка\nвторая"}},
  };
  for (const auto& c : cases) {
    Text t(app, c.text);
    auto ls = lines(t);
    ASSERT_EQ(ls.size(), c.pieces.size()) << c.text;
    for (size_t i = 0; i < ls.size(); ++i) EXPECT_EQ(ls[i]->text(), c.pieces[i]) << c.text;
  }
}

TEST_F(TextTest, EmptyTextDrawsOneEmptyLineNamedLabel) {
  Text t(app, "");
  ASSERT_NE(t.label(), nullptr);
  ASSERT_EQ(t.label()->numChildren(), 1);
  auto* only = t.label()->findAs<eng::TextObject>("label");
  ASSERT_NE(only, nullptr);
  EXPECT_EQ(only->text(), "");
}

TEST_F(TextTest, CaretBreaksInsideOneTextObject) {
  Text t(app, "Строка^вторая", 600, "basicText");
  auto ls = lines(t);
  ASSERT_EQ(ls.size(), 1u);
  Text one(app, "Строка", 600, "basicText");
  // Compared with a one-line text in the same style, so the test does not depend on exact font
  // measures.
  EXPECT_GT(ls[0]->height(), lines(one)[0]->height() * 1.5);
}

TEST_F(TextTest, LengthLimitCutsBytesNeverInsideALetter) {
  struct Case {
    std::string text;
    size_t limit;
    std::string shown;
  };
  // The limit counts bytes, and a Cyrillic letter takes two. "Привет" has 12 bytes: limit 10 keeps
  // five letters, while limit 5 keeps two letters, 4 bytes, because the third would need bytes 5
  // and 6.
  const Case cases[] = {
      {"abcdefghijkl", 10, "abcdefghij..."},      // 12 bytes, limit 10
      {"abcdefghij", 10, "abcdefghij"},           // not longer: untouched
      {"Привет", 10, "Приве..."},                 // cut on a letter boundary
      {"Привет", 5, "Пр..."},                     // byte 5 is inside "и": dropped whole
      {"ab₽cd", 3, "ab..."},                      // inside a three-byte letter
      {"Итого$Привет мир", 7, "Ито..."},          // each piece is cut on its own
  };
  for (const auto& c : cases) {
    Text t(app, c.text, std::nullopt, "basicText", HAlign::Left, "", c.limit);
    auto ls = lines(t);
    ASSERT_FALSE(ls.empty());
    EXPECT_EQ(ls[0]->text(), c.shown) << c.text << " / " << c.limit;
    // The other pieces are checked too, so a later piece cut inside a letter would also fail.
    for (auto* l : ls) EXPECT_TRUE(validUtf8(l->text())) << l->text();
  }
}

TEST_F(TextTest, ResizableStyleFollowsTheGrade) {
  // The styles go into the theme before the texts are made, because a Text is drawn in its
  // constructor. The two differ in name and in the last flag, which allows resizing.
  app.theme.FONTS["grow30"] = FontStyle{"grow30", {0, 0, 0, 1}, "black", "", 30, true};
  app.theme.FONTS["fixed30"] = FontStyle{"fixed30", {0, 0, 0, 1}, "black", "", 30, false};
  Text grow(app, "А", std::nullopt, "grow30");
  Text fixed(app, "А", std::nullopt, "fixed30");
  EXPECT_DOUBLE_EQ(lines(grow)[0]->style().size, 38);  // grade 5, step 2, base 1
  EXPECT_DOUBLE_EQ(lines(fixed)[0]->style().size, 30);
  EXPECT_EQ(grow.allowResize, "true");
  // size and sizeBase keep the style's 30 although the line is drawn at 38, so a later redraw
  // starts from the unscaled value.
  EXPECT_DOUBLE_EQ(grow.size, 30);
  EXPECT_DOUBLE_EQ(grow.sizeBase, 30);

  app.grade.set(16);
  // Redraws at the new grade: 30 + (16 - 1) * 2 = 60.
  grow.updateText();
  EXPECT_DOUBLE_EQ(lines(grow)[0]->style().size, 60);
}

TEST_F(TextTest, NumberIsShownAsItsShortestText) {
  // A whole double is shown without a decimal part, and 3.35 below without binary rounding digits.
  Text t(app, 2.0 * 250);
  EXPECT_EQ(t.getText(), "500");
  EXPECT_EQ(lines(t)[0]->text(), "500");
  Text f(app, 3.35);
  EXPECT_EQ(f.getText(), "3.35");
}

TEST_F(TextTest, RedrawsKeepTheTextsColourUnlessOneIsGiven) {
  Text t(app, "a$b", 200, "basicText", HAlign::Center, "red");
  const eng::Color red = uikit::toEng(app.theme.getColor("red"));
  const eng::Color green = uikit::toEng(app.theme.getColor("green"));
  EXPECT_EQ(lines(t)[0]->fill.color, red);
  EXPECT_EQ(lines(t)[0]->style().align, eng::TextAlign::Center);

  t.colorMe("green");
  EXPECT_EQ(lines(t)[1]->fill.color, green);
  // No colour is given, so the redraw returns to the constructor's red and not to the green that
  // colorMe() set.
  t.updateTxt("новый$текст$три");
  EXPECT_EQ(t.getText(), "новый$текст$три");
  ASSERT_EQ(lines(t).size(), 3u);
  EXPECT_EQ(lines(t)[2]->fill.color, red);
  EXPECT_EQ(t.label()->numChildren(), 3);  // the old lines are gone
  // The Text still has a single label child, so redrawing does not stack labels.
  EXPECT_EQ(t.numChildren(), 1);
}

TEST_F(TextTest, WrapWidthAndOneLine) {
  const std::string longText = "Очень длинный текст, который не помещается в одну строку никак";
  Text wrapped(app, longText, 200, "basicText");
  // The last argument asks for one line and wins over the width of 200: a wrapWidth of 0 means no
  // wrapping, as for the text without a width.
  Text single(app, longText, 200, "basicText", HAlign::Left, "", std::nullopt, true);
  Text none(app, longText, std::nullopt, "basicText");
  EXPECT_DOUBLE_EQ(lines(wrapped)[0]->style().wrapWidth, 200);
  EXPECT_DOUBLE_EQ(lines(single)[0]->style().wrapWidth, 0);
  EXPECT_DOUBLE_EQ(lines(none)[0]->style().wrapWidth, 0);
  EXPECT_GT(wrapped.height(), single.height());
  EXPECT_GT(none.width(), 200);
}

TEST(TextAlign, FromTheDocumentedArgument) {
  // Takes a boolean or a word: true centres and "right" aligns right. The other values here give
  // Left, even the word "center".
  EXPECT_EQ(alignFrom(true), HAlign::Center);
  EXPECT_EQ(alignFrom("right"), HAlign::Right);
  EXPECT_EQ(alignFrom(false), HAlign::Left);
  EXPECT_EQ(alignFrom("center"), HAlign::Left);
  EXPECT_EQ(alignFrom(nullptr), HAlign::Left);
}

TEST_F(TextTest, ImageScalesToAWidthInProportion) {
  // The scale is 50 / 200 = 0.25, so the height of 100 becomes 25.
  Image scaled(app, "tests/view/ui/fixtures/wide200x100.png", 50);
  EXPECT_DOUBLE_EQ(scaled.img().width(), 50);
  EXPECT_DOUBLE_EQ(scaled.img().height(), 25);
  EXPECT_DOUBLE_EQ(scaled.width(), 50);
  Image natural(app, "tests/view/ui/fixtures/wide200x100.png");
  EXPECT_DOUBLE_EQ(natural.width(), 200);
  EXPECT_DOUBLE_EQ(natural.height(), 100);
  EXPECT_EQ(scaled.find("img"), &scaled.img());
}

TEST_F(TextTest, ImageOfAMissingFileSaysSoAndStaysEmpty) {
  Image missing(app, "data/img/icons/none.png", 50);
  // A failed load leaves the width at 0, not at the 50 asked for.
  EXPECT_DOUBLE_EQ(missing.width(), 0);
  EXPECT_TRUE(run.consoleHas("@ Image: cannot load data/img/icons/none.png"));
}

TEST_F(TextTest, LineIsAThemeColouredBar) {
  Line plain(app, 300);
  EXPECT_DOUBLE_EQ(plain.line().width(), 300);
  EXPECT_DOUBLE_EQ(plain.line().height(), 1);
  EXPECT_DOUBLE_EQ(plain.line().cornerRadius, 0);
  EXPECT_EQ(plain.line().fill.color, uikit::toEng(app.theme.getColor("red")));
  Line thick(app, 120, "white", 2);
  EXPECT_DOUBLE_EQ(thick.height(), 2);
  EXPECT_EQ(thick.find("line"), &thick.line());
}

}  // namespace
}  // namespace app::test
