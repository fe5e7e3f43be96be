/*
 * Checks how marked-up text becomes entries of a scroll list and how the font grade changes their
 * size. TextLines splits its text into lines and appends entries to the list, so the tests read
 * list().contents straight after the call. TextSizer moves app.grade.FONT_CUR_GRADE between 1 and
 * 16, disables the button that has reached its limit, stores the grade when settings exist and
 * lays its target out again.
 */
#include <gtest/gtest.h>

#include "tests/view/ui/ComponentTest.h"
#include "view/ui/button/Button.h"
#include "view/ui/cont/HeaderLine.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/panel/TextPanel.h"
#include "view/ui/text/Image.h"
#include "view/ui/text/Text.h"
#include "view/ui/text/TextLines.h"
#include "view/ui/text/TextSizer.h"
#include "model/crypto/Config.h"
#include "model/crypto/Crypto.h"
#include "model/info/System.h"

namespace app::test {
namespace {

class TextLinesTest : public ComponentTest {
 protected:
  ScrollBox& list() { return *list_; }
  void SetUp() override {
    ComponentTest::SetUp();
    // put takes over the box; the fixture keeps a plain pointer for list().
    list_ = &put(std::make_unique<ScrollBox>(app, 800, 1000));
  }
  ScrollBox* list_ = nullptr;
};

TEST_F(TextLinesTest, SubHeaderAndWordGiveTwoEntriesWithTheirGaps) {
  // Three lines give two entries: "//" marks a sub-header and is cut from its text, and the blank
  // line adds nothing.
  TextLines(app, "//Заголовок\n\nСлово", 600, "basicText", list());
  ASSERT_EQ(list().contents.size(), 2u);
  EXPECT_DOUBLE_EQ(list().contents[0].spacer, 120);
  EXPECT_DOUBLE_EQ(list().contents[1].spacer, 60);
  auto* head = dynamic_cast<Text*>(list().contents[0].targ.get());
  auto* word = dynamic_cast<Text*>(list().contents[1].targ.get());
  ASSERT_TRUE(head && word);
  EXPECT_EQ(head->getText(), "Заголовок");
  EXPECT_EQ(head->fontId, "basicTextHeader2");
  EXPECT_EQ(word->fontId, "basicText");
  EXPECT_EQ(list().contents[0].id, "textItem1");
  EXPECT_EQ(list().contents[1].id, "textItem2");
  // The spacer also counts above the first entry, so the header starts at 120 and not at 0.
  EXPECT_DOUBLE_EQ(head->y, 120);
}

TEST_F(TextLinesTest, HeaderMarkGivesABarAndItsBodyAndDropsTheRest) {
  // "\r\n" ends a line like "\n" does. "^" splits the second line into bar title and body, and the
  // third part is dropped, which leaves three entries.
  TextLines(app, "Вступление\r\nТитул^Тело^лишнее", 600, "basicText", list());
  ASSERT_EQ(list().contents.size(), 3u);
  auto* bar = dynamic_cast<HeaderLine*>(list().contents[1].targ.get());
  auto* body = dynamic_cast<Text*>(list().contents[2].targ.get());
  ASSERT_TRUE(bar && body);
  EXPECT_EQ(bar->txt().getText(), "Титул");
  EXPECT_DOUBLE_EQ(list().contents[1].spacer, 120) << "twice the gap";
  EXPECT_DOUBLE_EQ(list().contents[2].spacer, 30) << "half the gap";
  EXPECT_EQ(body->getText(), "Тело");
  EXPECT_EQ(list().contents[1].id, list().contents[2].id) << "bar and body share the line's name";
  auto* first = list().contents[0].targ.get();
  // An entry's y is the bottom of the one before it plus its own spacer.
  EXPECT_DOUBLE_EQ(bar->y, first->y + first->height() + 120);
}

TEST_F(TextLinesTest, TrailingHeaderMarkGivesAnEmptyBodyAndOnlyFirstGapKeepsTheDefaultGap) {
  // The four entries are the bar, its empty body and the two plain lines. The 10 passed last must
  // not replace the usual 60 in front of those lines.
  TextLines(app, "Титул^\nа\nб", 600, "basicText", list(), 10);
  ASSERT_EQ(list().contents.size(), 4u);
  EXPECT_EQ(dynamic_cast<Text*>(list().contents[1].targ.get())->getText(), "");
  EXPECT_DOUBLE_EQ(list().contents[2].spacer, 60);
  EXPECT_DOUBLE_EQ(list().contents[3].spacer, 60);
}

TEST_F(TextLinesTest, PictureIsAsWideAsTheContentArea) {
  // "[]" marks a picture. It comes out 720 wide in the 800 wide list, whatever the 300 passed for
  // the text.
  TextLines(app, "[]data/img/icons/logo.png", 300, "basicText", list());
  ASSERT_EQ(list().contents.size(), 1u);
  auto* pic = dynamic_cast<Image*>(list().contents[0].targ.get());
  ASSERT_TRUE(pic);
  EXPECT_DOUBLE_EQ(pic->img().width(), 720);
}

TEST_F(TextLinesTest, PicturesFromOutsideTheResourcesShowTheBlank) {
  const auto blank =
      eng::BitmapLoader::loadFile(run.rt->fs.path("data/img/recs/blank.png", eng::Dir::Resource));
  // A web address, paths that climb out with "..", an absolute path and a name that merely lies
  // outside "data/". The last entry has an acceptable form, so the blank must also stand in for a
  // picture that does not load.
  const std::string bad[] = {"[]http://evil.example/x.png", "[]data/../config.txt", "[]/etc/passwd",
                             "[]data/img/../../x.png",      "[]documents.png",      "[]data/img/none.png"};
  for (const auto& line : bad) {
    // Without this the entries would pile up and contents[0] would stay the first line's picture.
    list().clear();
    TextLines(app, line, 600, "basicText", list());
    ASSERT_EQ(list().contents.size(), 1u) << line;
    auto* pic = dynamic_cast<Image*>(list().contents[0].targ.get());
    ASSERT_TRUE(pic) << line;
    EXPECT_EQ(pic->img().bitmap(), blank) << line;
  }
  EXPECT_EQ(run.rt->http.inFlight(), 0u) << "nothing is fetched";
}

TEST(TextPicturePath, OnlyPlainResourcePaths) {
  EXPECT_TRUE(textPicturePath("data/img/tours/1.jpg"));
  EXPECT_TRUE(textPicturePath("data/img/a..b.png")) << "dots inside a name are fine";
  // Refused are the empty path, "data" without a slash, another folder, ".." as a whole segment in
  // the middle or at the end, a backslash, a control character, and "data/" that does not stand at
  // the very start.
  for (const char* p : {"", "data", "img/x.png", "data/../x", "data/x/..", "data\\x.png", "data/x\n.png",
                        "http://x/data/a.png", "/data/a.png"})
    EXPECT_FALSE(textPicturePath(p)) << p;
}

class TextSizerTest : public TextLinesTest {
 protected:
  void SetUp() override {
    TextLinesTest::SetUp();
    smaller = &put(std::make_unique<Button>(app, "-", 100, 80));
    bigger = &put(std::make_unique<Button>(app, "+", 100, 80));
  }
  Button* smaller = nullptr;
  Button* bigger = nullptr;
};

TEST_F(TextSizerTest, BiggerAtFifteenReachesTheTopAndStaysThere) {
  app.grade.FONT_CUR_GRADE = 15;
  // The null target leaves nothing to lay out, yet the grade and the buttons still follow the
  // presses.
  TextSizer sizer(app, nullptr, smaller, bigger);
  sizer.setTextSize("bigger");
  EXPECT_EQ(app.grade.FONT_CUR_GRADE, 16);
  EXPECT_TRUE(bigger->disabled);
  EXPECT_FALSE(smaller->disabled);
  // A press at the limit must neither pass 16 nor free the button; the step down to 15 frees it.
  sizer.setTextSize("bigger");
  EXPECT_EQ(app.grade.FONT_CUR_GRADE, 16);
  EXPECT_TRUE(bigger->disabled);
  sizer.setTextSize("smaller");
  EXPECT_EQ(app.grade.FONT_CUR_GRADE, 15);
  EXPECT_FALSE(bigger->disabled);
}

TEST_F(TextSizerTest, SmallerStopsAtTheBottom) {
  app.grade.FONT_CUR_GRADE = 2;
  TextSizer sizer(app, nullptr, smaller, bigger);
  sizer.setTextSize("smaller");
  sizer.setTextSize("smaller");
  EXPECT_EQ(app.grade.FONT_CUR_GRADE, 1);
  EXPECT_TRUE(smaller->disabled);
  EXPECT_FALSE(bigger->disabled);
}

TEST_F(TextSizerTest, EveryPressStoresTheGradeInTheScrambledSettings) {
  // Built in order of need: the device key takes Sys, crypto takes the key, and Cfg takes crypto.
  app.Sys = std::make_unique<System>();
  app.Sys->deviceID = "0f3c9a7d5b1e4c2a8d6f0b3e9c7a5d1f";
  app.deviceKey = std::make_unique<DeviceId>(*app.Sys);
  app.crypto = std::make_unique<Crypto>(*app.deviceKey);
  app.Cfg = std::make_unique<Config>(run.rt->fs, run.rt->trace, *app.crypto);
  app.grade.FONT_CUR_GRADE = 8;
  TextSizer sizer(app, nullptr, smaller, bigger);
  // Starting from 8, the grades run 9, 10, 9, and the settings are read after each press, so a
  // grade stored late would show.
  const std::pair<const char*, int> presses[] = {{"bigger", 9}, {"bigger", 10}, {"smaller", 9}};
  for (auto& [direction, grade] : presses) {
    sizer.setTextSize(direction);
    EXPECT_EQ(app.Cfg->get("FONT_CUR_GRADE", 0), grade) << direction;
    const auto stored = app.Cfg->scrambled("FONT_CUR_GRADE");
    ASSERT_TRUE(stored);
    EXPECT_NE(*stored, std::to_string(grade)) << "never in the clear";
  }
}

TEST_F(TextSizerTest, TheTargetIsLaidOutAgainAtTheNewSize) {
  TextLines(app, "Абзац текста", 600, "basicText", list());
  auto* para = dynamic_cast<Text*>(list().contents[0].targ.get());
  const double before = para->height();
  TextSizer sizer(app, &list(), smaller, bigger);
  for (int i = 0; i < 5; ++i) sizer.setTextSize("bigger");
  EXPECT_GT(para->height(), before);
  auto& single = put(std::make_unique<Text>(app, "Строка", std::nullopt, "basicText"));
  const double w = single.width();
  TextSizer textSizer(app, &single, nullptr, nullptr);
  // The width was measured at the earlier grade. The grade is lowered directly, and "other" is
  // neither direction, so the call must lay the text out again without stepping the grade.
  app.grade.FONT_CUR_GRADE = 1;
  textSizer.setTextSize("other");  // no grade change, but a refresh
  EXPECT_LT(single.width(), w);
  EXPECT_EQ(app.grade.FONT_CUR_GRADE, 1);
}

TEST_F(TextSizerTest, ControlsWithoutATargetDoNothing) {
  app.grade.FONT_CUR_GRADE = 5;
  // Across 800 the bar holds 30 + 355 + 30 + 355 + 30: the small button starts at 30 and the big
  // one ends at 770.
  auto& bar = put(std::make_unique<TextSizeControls>(app, 800, nullptr), 0, 900);
  EXPECT_DOUBLE_EQ(bar.bg().height(), 140);
  EXPECT_DOUBLE_EQ(bar.small_btn().x, 30);
  EXPECT_DOUBLE_EQ(bar.big_btn().x + bar.big_btn().buttonWidth(), 770);
  EXPECT_DOUBLE_EQ(bar.big_btn().buttonWidth(), 355);
  // Unlike a bare TextSizer with a null target, the bar must leave the grade alone.
  run.tapOn(bar.big_btn().bg());
  EXPECT_EQ(app.grade.FONT_CUR_GRADE, 5);
  EXPECT_FALSE(bar.big_btn().disabled);
}

}  // namespace
}  // namespace app::test
