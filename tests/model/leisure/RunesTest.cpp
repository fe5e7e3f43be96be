// The rune cards, the quotes and the draw of a layout, on a small fixture
// resource folder.
#include <gtest/gtest.h>

#include <set>

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "model/leisure/Cites.h"
#include "model/leisure/Stone.h"
#include "model/leisure/Stones.h"
#include "model/load/Loaders.h"
#include "tests/support/HttpPeer.h"

namespace app {
namespace {

const std::string kFixtures = std::string(LIVENTA_SOURCE_DIR) + "/tests/model/leisure/fixtures";

// Each test gets a headless run of its own, which reads the fixture resources and keeps its files
// in a temporary sandbox.
class RunesTest : public ::testing::Test {
 protected:
  RunesTest() {
    eng::Options o;
    o.headless = true;
    o.sandbox = sandbox.path();
    o.resources = kFixtures;
    rt = std::make_unique<eng::Runtime>(o);
    app = std::make_unique<App>(*rt, Settings{});
  }
  // Searches every console line traced so far, including those of earlier steps in the same test;
  // a part of a line is enough.
  bool console(const std::string& part) const {
    for (auto& e : rt->trace.eventsOf("console"))
      if (e.value("line", "").find(part) != std::string::npos) return true;
    return false;
  }
  // This helper and the next dereference the loaded config at once, so the fixture must hold a
  // readable dictionary and layouts.
  std::vector<std::string> ids() { return dictionaryIds(app->env, *LoadCfg(app->env, "dictionary")); }
  Value layouts() { return (*LoadCfg(app->env, "layouts"))["layouts"]; }

  // The order matters: members are destroyed in reverse, so app goes before the runtime it refers
  // to, and the sandbox folder goes last.
  testsup::TempSandbox sandbox;
  std::unique_ptr<eng::Runtime> rt;
  std::unique_ptr<App> app;
};

TEST_F(RunesTest, CardFromItsTwoParts) {
  const Stone s(app->env, "fehu");
  EXPECT_EQ(s.header, "Феху");
  EXPECT_EQ(s.position, "Прямое положение");
  EXPECT_EQ(s.motto, "Богатство приходит к тому, кто делится");
  // Lines that start with // are headings. They stay in the text and are also collected in recs
  // without the slashes.
  EXPECT_EQ(s.text, "Руна достатка.\n//Работа\nВремя собирать плоды.\n//Дом\nПорядок в хозяйстве.\n");
  ASSERT_EQ(s.recs.size(), 2u);
  EXPECT_EQ(s.recs[1].text, "Дом");
  EXPECT_EQ(s.image, "data/img/result/1runa/fehu.png");
  EXPECT_EQ(s.imageSmall, s.image);
  EXPECT_TRUE(console("@ Stone"));
}

TEST_F(RunesTest, ReversedFormSharesTheColourAndShortFirstPartsLeaveFieldsEmpty) {
  const Stone up(app->env, "fehu"), down(app->env, "_fehu");
  // The underscore marks the reversed form and color drops it, so both forms share one key. The
  // draw tests use it to spot twins.
  EXPECT_EQ(down.color, "fehu");
  EXPECT_EQ(up.color, down.color);
  EXPECT_EQ(down.position, "Перевёрнутое положение");  // empty lines do not count
  EXPECT_TRUE(down.motto.empty());
  // This card's first part ends after the header, so the fields that would follow stay empty. The
  // trailing underscore avoids the keyword short.
  const Stone short_(app->env, "uruz");
  EXPECT_EQ(short_.header, "Уруз");
  EXPECT_TRUE(short_.position.empty());
}

TEST_F(RunesTest, MissingFileAndRefusedIds) {
  // A well-formed id without a file keeps its id and colour; a refused id, as below, loses even
  // those of its fields that come from the id itself.
  const Stone missing(app->env, "ansuz");
  EXPECT_EQ(missing.id, "ansuz");
  EXPECT_EQ(missing.color, "ansuz");
  EXPECT_TRUE(missing.header.empty() && missing.text.empty() && missing.recs.empty());
  // The id becomes part of a file path, so separators, ".." and an empty id are refused.
  for (const char* bad : {"../../x", "a/b", "..", ""}) {
    const Stone s(app->env, bad);
    EXPECT_TRUE(s.id.empty() && s.image.empty()) << bad;
  }
  EXPECT_TRUE(console("@ Stone: refused id"));
}

TEST_F(RunesTest, CurrentStoneIsTheRunsState) {
  // The reference points at the stone owned by CUR_STONE, so it holds only as long as that stone
  // stays the current one.
  const Stone& s = setCurrentStone(app->env, *app->leisure, "_fehu");
  EXPECT_EQ(app->leisure->CUR_RUNE, "_fehu");
  ASSERT_TRUE(app->leisure->CUR_STONE);
  EXPECT_EQ(&s, app->leisure->CUR_STONE.get());
  EXPECT_EQ(app->leisure->CUR_STONE->header, "Феху");
}

TEST_F(RunesTest, QuotesAreTheNonEmptyLines) {
  const Cites c(app->env, "cites");
  EXPECT_EQ(c.recs, (std::vector<std::string>{"Первая мысль дня", "Вторая мысль дня", "Третья мысль дня"}));
  EXPECT_TRUE(console("recs=3"));
  std::set<std::string> seen;
  // If draws are even and independent, one given quote is missed 60 times with a chance of
  // (2/3)^60, about 3 in 10^11, so a missing quote is not bad luck.
  for (int i = 0; i < 60; ++i) seen.insert(c.next());
  EXPECT_EQ(seen.size(), 3u) << "every quote comes up, within one second too";
  EXPECT_EQ(Cites(app->env, "").next(), "");
  EXPECT_EQ(Cites(app->env, "nothing").next(), "") << "a missing file answers an empty quote";
  EXPECT_TRUE(Cites(app->env, "../cites").recs.empty());
}

TEST_F(RunesTest, LayoutZeroIsTheWholeDictionaryInOrder) {
  // Layout 0 means the full list and not a draw, so both forms of a rune may appear.
  const auto all = drawStones(app->env, ids(), layouts(), 0);
  ASSERT_EQ(all.size(), 6u);
  EXPECT_EQ(all[0].id, "fehu");
  EXPECT_EQ(all[1].id, "_fehu");
  EXPECT_EQ(all[5].id, "_ansuz");
}

TEST_F(RunesTest, ALayoutOfThreeHoldsNoRuneTwiceInEitherForm) {
  // The draw is random, so one round could pass by chance; twenty make a twin that slips through
  // likely to show. Three different colours mean three different runes.
  for (int round = 0; round < 20; ++round) {
    const auto set = drawStones(app->env, ids(), layouts(), 1);
    ASSERT_EQ(set.size(), 3u);
    std::set<std::string> uprights;
    for (const auto& s : set) uprights.insert(s.color);
    EXPECT_EQ(uprights.size(), 3u);
    EXPECT_EQ(set[0].meaning, "Прошлое");
    EXPECT_EQ(set[2].meaning, "Будущее");
  }
}

TEST_F(RunesTest, ADrawWhoseTwinStandsLastStillRemovesIt) {
  // No shuffle, always the first: "fehu" is drawn and its twin stands last.
  StoneDraws fixed{[](std::vector<std::string>&) {}, [](size_t) { return size_t{0}; }};
  // Drawing "fehu" must also take "_fehu" off the end. The second draw then uses up "uruz" and
  // "_uruz", and nothing is left for the third place.
  const std::vector<std::string> runes{"fehu", "uruz", "_uruz", "_fehu"};
  const auto set = drawStones(app->env, runes, layouts(), 1, fixed);
  ASSERT_EQ(set.size(), 2u) << "two pairs fill two places";
  EXPECT_EQ(set[0].id, "fehu");
  EXPECT_EQ(set[1].id, "uruz");
  EXPECT_TRUE(console("@ Stones: layout 1 ran out of runes after 2"));
}

TEST_F(RunesTest, UnknownLayoutsAnswerNothingWithAConsoleLine) {
  EXPECT_TRUE(drawStones(app->env, ids(), layouts(), 9).empty());
  EXPECT_TRUE(drawStones(app->env, ids(), layouts(), -1).empty());
  EXPECT_TRUE(console("@ Stones: no layout 9"));
  // Six forms make three pairs and each draw removes a pair, so the five places stop filling at 3.
  const auto five = drawStones(app->env, ids(), layouts(), 2);
  EXPECT_EQ(five.size(), 3u) << "three pairs for five places";
}

TEST_F(RunesTest, StonesKeepsTheLayoutsInTheRunsState) {
  // Stones takes no ids or layouts, unlike drawStones: it loads them through env and leaves the
  // layouts in the leisure state.
  const auto set = Stones(app->env, *app->leisure, 1);
  EXPECT_EQ(set.size(), 3u);
  ASSERT_TRUE(app->leisure->runeLayouts.is_array());
  EXPECT_EQ(app->leisure->runeLayouts.size(), 2u);
  EXPECT_TRUE(console("@ Stone. 1"));
}

}  // namespace
}  // namespace app
