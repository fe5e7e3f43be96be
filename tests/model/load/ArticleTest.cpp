/*
 * Checks how an article text is split at "|" into header and body, how "//" lines open blocks, and
 * which ids may be read from the language folder.
 */
#include <gtest/gtest.h>

#include "model/load/Article.h"
#include "tests/main/HelperSandbox.h"

namespace app {
namespace {

struct ParseCase {
  const char* text;
  const char* header;
  const char* body;
  size_t blocks;
};
class ArticleParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ArticleParse, HeaderBodyAndBlocks) {
  const Article a = Article::parse(GetParam().text);
  EXPECT_EQ(a.header, GetParam().header);
  EXPECT_EQ(a.text, GetParam().body);
  EXPECT_EQ(a.recs.size(), GetParam().blocks);
}

// Text after a second "|" is dropped, as "tail" is. The body keeps its "//" lines and its "\r\n"
// endings, and without a "|" the whole text is the header.
INSTANTIATE_TEST_SUITE_P(Texts, ArticleParse,
                         ::testing::Values(ParseCase{"H|B1\n//A\none\ntwo|tail", "H", "B1\n//A\none\ntwo", 1},
                                           ParseCase{"Только заголовок", "Только заголовок", "", 0},
                                           ParseCase{"", "", "", 0}, ParseCase{"|тело", "", "тело", 0},
                                           ParseCase{"H|//A\nx\r\n//B\r\ny\r\n", "H",
                                                     "//A\nx\r\n//B\r\ny\r\n", 2}));

TEST(ArticleTest, BlocksCollectTheirLinesWithLineBreaks) {
  const Article a = Article::parse("H|B1\n//A\none\ntwo|tail");
  ASSERT_EQ(a.recs.size(), 1u);
  EXPECT_EQ(a.recs[0].text, "A");
  // The line break stands before each line, so the block starts with one and has none at its end.
  EXPECT_EQ(a.recs[0].textFull, "\none\ntwo");
}

TEST(ArticleTest, ReadsTheLanguageFolderAndRefusesIdsThatLeaveIt) {
  test::HelperSandbox box;
  box.putResource("data/ru/texts/about.txt", "О нас|//Кто\nМы.");
  const Article a(box.env(), "about");
  EXPECT_EQ(a.header, "О нас");
  ASSERT_EQ(a.recs.size(), 1u);
  EXPECT_EQ(box.consoleCount("@ Article. textId=about"), 1);

  const Article missing(box.env(), "nothing");
  EXPECT_TRUE(missing.header.empty() && missing.text.empty() && missing.recs.empty());
  EXPECT_EQ(box.consoleCount("LoadFile is not loaded"), 1);

  // This is where "../secret" would lead from data/ru/texts, so following it would give the header
  // "S" and fail the loop below.
  box.putResource("data/ru/secret.txt", "S|x");
  for (const char* bad : {"../secret", "a/b", "..", "", "x\\y", "a\nb"}) {
    const Article refused(box.env(), bad);
    EXPECT_TRUE(refused.header.empty()) << bad;
  }
  EXPECT_EQ(box.consoleCount("@ Article: refused id"), 6);
  // The two loads are "about" and "nothing"; the six refused ids add none.
  EXPECT_EQ(box.consoleCount("LoadFile"), 2) << "refused ids open no file";
}

TEST(ArticleTest, AnOversizedTextIsCutAtTheBound) {
  test::HelperSandbox box;
  box.putResource("data/ru/texts/big.txt", "H|" + std::string(kMaxTextBytes + 10, 'x'));
  const Article a(box.env(), "big");
  EXPECT_EQ(a.header, "H");
  // The cut comes before the split, so the "H|" uses up two bytes of the bound.
  EXPECT_EQ(a.text.size(), kMaxTextBytes - 2);
  EXPECT_EQ(box.consoleCount("@ Article: text cut at"), 1);
}

}  // namespace
}  // namespace app
