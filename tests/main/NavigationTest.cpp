/*
 * Drives the page history and the screen switch of an AppRun, then reads the history queue, the
 * page and parameters kept in the app, and the scene on show. A switch is asked for first and
 * finished by running the loop: the tests run it for 600, longer than the default effect's 500,
 * before they read the screen. Each test makes its own AppRun, so no history carries over.
 */
#include "run/Navigation.h"

#include <gtest/gtest.h>

#include "AppRun.h"

namespace app::test {
namespace {

std::vector<std::string> ids(const History& h) {
  std::vector<std::string> out;
  for (auto& e : h.queue) out.push_back(e.id);
  return out;
}

struct AddCase {
  std::vector<std::string> added;
  std::vector<std::string> queue;
  friend void PrintTo(const AddCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.added); }
};

class HistoryAdd : public ::testing::TestWithParam<AddCase> {};

TEST_P(HistoryAdd, KeepsTheDocumentedQueue) {
  AppRun run;
  for (auto& id : GetParam().added) run.app->History->add(id);
  EXPECT_EQ(ids(*run.app->History), GetParam().queue);
}

// Adding lobby drops what came before it, and repeating the last id adds nothing. An id may still
// return later: menu, about, menu stays three entries.
INSTANTIATE_TEST_SUITE_P(
    Cases, HistoryAdd,
    ::testing::Values(AddCase{{"menu", "about", "menu", "lobby"}, {"lobby"}},
                      AddCase{{"menu", "menu"}, {"menu"}},
                      AddCase{{"menu", "about", "menu"}, {"menu", "about", "menu"}},
                      AddCase{{"lobby", "menu", ""}, {""}}));

// Going back drops about and opens menu, which stays as the last entry of the queue.
TEST(History, BackOpensTheEntryBeforeAndKeepsIt) {
  AppRun run;
  for (auto* id : {"lobby", "menu", "about"}) run.app->History->add(id);
  gotoScreen(*run.app, "back");
  run.run(600);
  EXPECT_EQ(run.screen(), "menu");
  EXPECT_EQ(ids(*run.app->History), (std::vector<std::string>{"lobby", "menu"}));
}

TEST(History, BackWithOneEntryReopensItAndWithNoneOpensLobby) {
  AppRun run;
  run.app->History->add("about");
  run.app->History->back();
  run.run(600);
  EXPECT_EQ(run.screen(), "about");
  EXPECT_EQ(ids(*run.app->History), (std::vector<std::string>{"about"}));

  run.app->History->queue.clear();
  run.app->History->back();
  run.run(600);
  EXPECT_EQ(run.screen(), "lobby");
  // rfind(prefix, 0) == 0 is a starts-with test whose bool adds 1 for a match. Both calls of
  // back() must log, the one on the empty queue included.
  size_t lines = 0;
  for (auto& e : run.rt->trace.eventsOf("console"))
    lines += e["line"].get<std::string>().rfind("@ History.back", 0) == 0;
  EXPECT_EQ(lines, 2u);
}

// The position is stored in the last entry. The 40 is lost because the queue is empty, so menu
// starts at 0, and about starts at 0 although menu stood at 120.
TEST(History, ScrollPositionBelongsToTheLastEntry) {
  AppRun run;
  EXPECT_EQ(run.app->History->getScrollPos(), 0);
  run.app->History->updatePos(40);  // nothing to store it in
  run.app->History->add("menu");
  EXPECT_EQ(run.app->History->getScrollPos(), 0);
  run.app->History->updatePos(120);
  EXPECT_EQ(run.app->History->getScrollPos(), 120);
  run.app->History->add("about");
  EXPECT_EQ(run.app->History->getScrollPos(), 0);
}

TEST(GotoScreen, NotesThePageAndKeepsParamsUntilNewOnesCome) {
  AppRun run;
  gotoScreen(*run.app, "menu", Value{{"a", 1}});
  run.run(600);
  // Neither effect nor timer was passed; these are the defaults.
  EXPECT_EQ(run.app->curPage, (Value{{"id", "menu"}, {"effect", "crossFade"}, {"timer", 500}}));
  gotoScreen(*run.app, "about");
  run.run(600);
  EXPECT_EQ(run.screen(), "about");
  EXPECT_EQ(run.app->params, (Value{{"a", 1}}));
  EXPECT_EQ(run.rt->scenes.current()->params()["a"], 1);

  run.app->History->add("about");
  gotoScreen(*run.app, "back");  // the back id changes neither
  EXPECT_EQ(run.app->curPage["id"], "about");
  EXPECT_EQ(run.app->params, (Value{{"a", 1}}));
}

TEST(GotoScreen, ABrokenUtf8ByteInTheParametersIsReplacedNotFatal) {
  AppRun run;
  // 0xD0 opens a two-byte UTF-8 sequence, but a space follows it. That single byte becomes U+FFFD
  // and the space stays, inside a nested list too.
  const std::string broken = std::string("Кафе ") + char(0xD0) + " у моря";
  gotoScreen(*run.app, "menu", Value{{"title", broken}, {"list", {broken}}});
  run.run(600);
  ASSERT_EQ(run.screen(), "menu");
  const auto& p = run.rt->scenes.current()->params();
  EXPECT_EQ(p["title"], "Кафе \uFFFD у моря");
  EXPECT_EQ(p["list"][0], "Кафе \uFFFD у моря");
  gotoScreen2(*run.app, "about", Value(broken));
  run.run(600);
  ASSERT_EQ(run.screen(), "about");
  EXPECT_EQ(run.rt->scenes.current()->params()["dataId"], "Кафе \uFFFD у моря");
}

TEST(GotoScreen, AnIdWithoutAScreenChangesNothing) {
  AppRun run;
  gotoScreen(*run.app, "menu");
  run.run(600);
  // No screen answers to this id, so both the scene and curPage must still name menu.
  gotoScreen(*run.app, "rooms");
  run.run(600);
  EXPECT_EQ(run.screen(), "menu");
  EXPECT_EQ(run.app->curPage["id"], "menu");
  gotoScreen(*run.app, "");
  EXPECT_EQ(run.rt->trace.eventsOf("console").back()["line"], "\tbad id");
}

}  // namespace
}  // namespace app::test
