// The rune readings: "layout", the throw on "action" with layout 1 and with
// the spread of three, and the reading screens "rune" and "runes".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/data/Random.h"
#include "model/leisure/Cites.h"
#include "model/leisure/Stone.h"
#include "model/leisure/Stones.h"
#include "model/load/Article.h"
#include "model/load/Loaders.h"
#include "tests/e2e/leisure/LeisureRun.h"
#include "tests/support/Files.h"
#include "view/ui/layer/LayerInput.h"
#include "view/ui/panel/BottomPanel.h"
#include "view/ui/text/Text.h"

namespace app::e2e {
namespace {

// The event log's entries of that kind, oldest first.
std::vector<nlohmann::json> logEntries(LeisureRun& run, const std::string& kind) {
  std::vector<nlohmann::json> out;
  const auto dir = run.documents("Logs");
  // Iterating over a missing directory would throw, so a run that has logged nothing yet gives an
  // empty list.
  if (!std::filesystem::exists(dir)) return out;
  std::vector<std::filesystem::path> files;
  for (auto& e : std::filesystem::recursive_directory_iterator(dir))
    if (e.is_regular_file()) files.push_back(e.path());
  // Directory iteration has no fixed order. Sorting by path gives oldest first only as long as the
  // log's file names sort by time.
  std::sort(files.begin(), files.end());
  for (auto& f : files) {
    std::ifstream in(f);
    // With exceptions off, a file that does not parse yields a discarded value, which is not an
    // object and is passed over below.
    auto j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_object() && j.value("id", "") == kind) out.push_back(j["obj"]);
  }
  return out;
}

TEST(RuneContent, EveryRuneAndLayoutHasItsTextPictureAndColour) {
  LeisureRun run;
  const auto dictionary = LoadCfg(run.app->env, "dictionary");
  ASSERT_TRUE(dictionary);
  const auto ids = dictionaryIds(run.app->env, *dictionary);
  // A spread of three may hold neither the same rune twice nor a rune with its twin, so it needs
  // at least three pairs, which is six ids.
  ASSERT_GE(ids.size(), 6u);
  const std::filesystem::path root = LIVENTA_SOURCE_DIR;
  for (const auto& id : ids) {
    const Stone card(run.app->env, id);
    EXPECT_FALSE(card.header.empty()) << id;
    EXPECT_FALSE(card.position.empty()) << id;
    EXPECT_FALSE(card.motto.empty()) << id;
    EXPECT_GE(card.recs.size(), 2u) << id;
    // Image paths in the cards are relative to the source root.
    EXPECT_TRUE(std::filesystem::exists(root / card.image)) << id;
    // Each form has its twin in the set.
    EXPECT_NE(std::find(ids.begin(), ids.end(), twinOf(id)), ids.end()) << id;
    // The card holds a colour's name, not its value; it must be a key of the theme's table.
    EXPECT_TRUE(run.app->theme.COLORS.count(card.color)) << id;
  }
  const auto layouts = LoadCfg(run.app->env, "layouts");
  ASSERT_TRUE(layouts);
  const auto& list = (*layouts)["layouts"];
  ASSERT_EQ(list.size(), 2u);
  // Layouts are numbered from 1 but stored from 0: layout 1 is list[0] with one meaning, layout 2
  // is list[1] with three. The number of meanings matches the number of runes drawn.
  EXPECT_EQ(list[0]["meanings"].size(), 1u);
  EXPECT_EQ(list[1]["meanings"].size(), 3u);
  // n is the layout's number as used in the picture's name, so n = 2 checks 2.jpg and the article
  // named in list[1].
  for (size_t n = 1; n <= list.size(); ++n) {
    EXPECT_FALSE(Article(run.app->env, list[n - 1]["file"].get<std::string>()).header.empty()) << n;
    EXPECT_TRUE(std::filesystem::exists(root / ("data/img/layout/" + std::to_string(n) + ".jpg"))) << n;
  }
  EXPECT_FALSE(Article(run.app->env, "help").header.empty());
  EXPECT_GE(Cites(run.app->env, "nullRes").recs.size(), 3u);
}

TEST(RuneLayout, ShowsTheLayoutAndLeadsToTheThrow) {
  LeisureRun run;
  ASSERT_TRUE(run.script({"open layout", "wait 700", "expect screen layout", R"(expect text "Руна дня")",
                          R"(expect text "Бросить руны")"}));
  run.shot("layout-1.png");
  // Set before the screen is opened again, since the screen already shown was built for the single
  // rune.
  run.app->leisure->curRuneLayout = 2;
  ASSERT_TRUE(run.script({"open layout", "wait 700", R"(expect text "Три руны")"}));
  run.shot("layout-2.png");
  ASSERT_TRUE(run.script({R"(tap "Бросить руны")", "wait 700", "expect screen action"}));
  // The back button of the spread's throw leads to its layout.
  ASSERT_TRUE(run.script({"tap @header.back_btn", "wait 700", "expect screen layout"}));
}

TEST(RuneAction, ASingleRuneThrowOpensTheRune) {
  LeisureRun run;
  ASSERT_TRUE(run.script({"open action", "wait 700", "expect screen action",
                          R"(expect text "Сосредоточьтесь на своём вопросе")",
                          R"(expect text "Задайте свой вопрос")"}));
  run.shot("action.png");
  // A second tap while the screen changes throws nothing.
  ASSERT_TRUE(run.script({"tap @bag", "wait 50", "tap @bag", "wait 1500", "expect screen rune"}));

  // A throw leaves its result in three places that must agree: STONES holds the drawn cards,
  // CUR_RUNE the id and CUR_STONE the card that the reading shows.
  ASSERT_EQ(run.app->leisure->STONES.size(), 1u);
  const std::string id = run.app->leisure->STONES[0].id;
  EXPECT_EQ(run.app->leisure->CUR_RUNE, id);
  ASSERT_TRUE(run.app->leisure->CUR_STONE);
  EXPECT_EQ(run.app->leisure->CUR_STONE->id, id);

  auto log = logEntries(run, "Бросок руны");
  // Two taps on the bag, one entry: the second tap was ignored.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0]["layout"], 1);
  // The question was never filled in; it is logged as an empty string rather than left out.
  EXPECT_EQ(log[0]["question"], "");
  ASSERT_EQ(log[0]["stones"].size(), 1u);
  // The log keeps the whole card, as drawn.
  EXPECT_EQ(log[0]["stones"][0], nlohmann::json::parse(stoneRecord(run.app->leisure->STONES[0]).dump()));
  EXPECT_EQ(log[0]["stones"][0]["id"], id);
  EXPECT_EQ(log[0]["stones"][0]["color"], run.app->leisure->STONES[0].color);
  EXPECT_EQ(log[0]["stones"][0]["image"], "data/img/result/1runa/" + id + ".png");
  EXPECT_FALSE(log[0]["stones"][0]["text"].get<std::string>().empty());

  auto sent = run.analytics();
  ASSERT_FALSE(sent.empty());
  // For a single rune the event's name ends at the colon and the id travels in the params, whereas
  // the spread of three puts its ids into the name. Matching by the beginning of the name would
  // catch either form, and the exact comparison then settles which one was sent.
  int throws = 0;
  for (auto& e : sent)
    if (e["event"].get<std::string>().rfind("Бросок руны:", 0) == 0) {
      ++throws;
      EXPECT_EQ(e["event"], "Бросок руны:");
      EXPECT_EQ(e["params"], id);
    }
  EXPECT_EQ(throws, 1);
  const auto sounds = run.sounds();
  // Counted rather than just found, so a second tap that only replayed the sound would fail too.
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "gong"), 1);

  // The reading shows the card.
  const Stone card(run.app->env, id);
  // The expected name comes from a card loaded afresh by its id, not from the state that the
  // screen itself reads.
  ASSERT_TRUE(run.script({"wait 2500", "expect text \"" + card.header + "\"", R"(expect text "Ваша руна")"}));
  run.shot("rune.png");
  // The back of "action" for a single rune is the lobby.
  ASSERT_TRUE(
      run.script({"open action", "wait 700", "tap @header.back_btn", "wait 700", "expect screen lobby"}));
}

TEST(RuneAction, AThrowThatDrawsNothingShowsNoCardNotTheLastOne) {
  // Declared before the run, so it is destroyed after it and the run's resources stay in place to
  // the end. Its dictionary is replaced midway below, which works because the throw reads the
  // dictionary anew.
  testsup::LinkedResources res(LIVENTA_SOURCE_DIR);
  LeisureRun run(nlohmann::json::object(), LocalTime{2026, 3, 7, 10, 0, 0}, res.path());
  ASSERT_TRUE(run.script({"open action", "wait 700", "tap @bag", "wait 1500", "expect screen rune"}));
  ASSERT_EQ(run.app->leisure->STONES.size(), 1u);
  // A separate card is kept because the next throw empties STONES, and the old name is still
  // needed for the last check.
  const Stone first(run.app->env, run.app->leisure->STONES[0].id);
  ASSERT_TRUE(run.script({"wait 2500", "expect text \"" + first.header + "\""}));
  // A dictionary without runes: the next throw draws nothing.
  res.put("data/ru/_interface/dictionary.json", R"({"runes":[]})");
  ASSERT_TRUE(
      run.script({"open action", "wait 700", "tap @bag", "wait 1500", "expect screen rune", "wait 2500"}));
  // The reading screen opens even with nothing drawn, so all three parts of the state must be
  // cleared; a leftover CUR_STONE would show the previous guest's rune.
  EXPECT_TRUE(run.app->leisure->STONES.empty());
  EXPECT_EQ(run.app->leisure->CUR_RUNE, "");
  EXPECT_FALSE(run.app->leisure->CUR_STONE);
  EXPECT_TRUE(run.line("expect no-text \"" + first.header + "\""));
}

TEST(RuneAction, TheQuestionGoesIntoTheLog) {
  LeisureRun run;
  ASSERT_TRUE(run.script({"open action", "wait 700", R"(tap "Задайте свой вопрос")", "wait 700"}));
  // The cast gives null both for a missing layer and for one of another type, so the check below
  // covers the two.
  auto* input = dynamic_cast<LayerInput*>(run.layer("LayerInput"));
  ASSERT_NE(input, nullptr);
  ASSERT_NE(input->textBox(), nullptr);
  // The field is found by its placeholder text. The question must be submitted before the bag is
  // tapped, as the log entry is written by the throw.
  ASSERT_TRUE(run.script({R"(type "Напишите вопрос здесь" "Что принесёт весна?")", "submit", "wait 800",
                          "tap @bag", "wait 1500", "expect screen rune"}));
  auto log = logEntries(run, "Бросок руны");
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0]["question"], "Что принесёт весна?");
}

TEST(RuneAction, TheSpreadOfThreeOpensTheRunes) {
  LeisureRun run;
  // Chosen before "action" opens; the same tap on the bag then draws three runes and leads to
  // "runes" instead of "rune".
  run.app->leisure->curRuneLayout = 2;
  ASSERT_TRUE(run.script({"open action", "wait 700", "tap @bag", "wait 1500", "expect screen runes"}));
  ASSERT_EQ(run.app->leisure->STONES.size(), 3u);
  std::string ids;
  for (size_t i = 0; i < 3; ++i) {
    // Builds the list as the analytics event spells it, with ", " between ids and none in front of
    // the first.
    ids += (i ? ", " : "") + run.app->leisure->STONES[i].id;
    for (size_t j = 0; j < 3; ++j)
      if (i != j) {
        EXPECT_NE(run.app->leisure->STONES[i].id, run.app->leisure->STONES[j].id);
        // The upright and the reversed form of one rune have different ids, so comparing ids alone
        // would let both into one spread.
        EXPECT_NE(run.app->leisure->STONES[i].id, twinOf(run.app->leisure->STONES[j].id));
      }
  }
  // The meaning belongs to the place in the spread, not to the rune: the first drawn is the past,
  // the third the future.
  EXPECT_EQ(run.app->leisure->STONES[0].meaning, "Прошлое");
  EXPECT_EQ(run.app->leisure->STONES[2].meaning, "Будущее");
  // All events are searched, since others may be sent before or after the throw.
  bool found = false;
  for (auto& e : run.analytics()) found = found || e["event"] == "Бросок руны: " + ids;
  EXPECT_TRUE(found) << ids;
  auto log = logEntries(run, "Бросок руны");
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0]["layout"], 2);
  EXPECT_EQ(log[0]["stones"].size(), 3u);
  ASSERT_TRUE(run.script({"wait 2500", R"(expect text "1. Прошлое")", R"(expect text "Ваш расклад")"}));
  run.shot("runes.png");
}

TEST(RuneReading, AReversedRuneShowsItsPositionAndDotAnUprightOneNeither) {
  LeisureRun run;
  for (const std::string id : {"_ansuz", "ansuz"}) {
    // Puts the rune in place directly, so the reading can be opened without a throw and its random
    // draw.
    setCurrentStone(run.app->env, *run.app->leisure, id);
    ASSERT_TRUE(run.script({"open rune", "wait 2500"}));
    auto* list = run.rt->currentView()->find("list");
    ASSERT_NE(list, nullptr);
    // A leading underscore marks the reversed form: "_ansuz" is "ansuz" turned over, and both
    // carry the same name on screen.
    const bool reversed = id[0] == '_';
    bool position = false, dotShown = false;
    // A std::function because the lambda has to call itself to go down the tree; it captures
    // itself by reference, so it must be assigned before it is called.
    std::function<void(eng::DisplayObject*)> walk = [&](eng::DisplayObject* o) {
      if (auto* t = dynamic_cast<Text*>(o); t && t->txt == "Перевёрнутое положение") position = true;
      // A dot that exists but is hidden, or is faded to 0.2 or less, counts as not shown. Only the
      // dot's own visibility is looked at, not that of the groups around it.
      if (o->name() == "dot" && o->isVisible && o->alpha > 0.2) dotShown = true;
      // Only groups have children; any other object ends the descent.
      if (auto* g = dynamic_cast<eng::Group*>(o))
        for (int i = 0; i < g->numChildren(); ++i) walk(g->childAt(i));
    };
    walk(list);
    EXPECT_EQ(position, reversed) << id;
    EXPECT_EQ(dotShown, reversed) << id;
    ASSERT_TRUE(run.line(R"(expect text "Ансуз")"));
    if (reversed) run.shot("rune-reversed.png");
  }
  // A description block opens its text and is counted.
  ASSERT_TRUE(run.script({R"(tap "Дела")", "wait 800"}));
  // The upright rune, last in the loop, is still open here, so the block tapped is one of its own.
  EXPECT_NE(run.layer("LayerText"), nullptr);
  bool counted = false;
  for (auto& e : run.analytics()) counted = counted || e["event"] == "Блок описания руны: 1) Дела";
  EXPECT_TRUE(counted);
}

// Every rune's name reads against its own sparks, whichever rune is drawn and
// wherever the sparks fly: each card is looked at for a few fixed spark draws,
// from the moment they fade in until they have spread. One case per place in
// the dictionary, so each stays short under the sanitizers.
constexpr int kRunes = 16;

class EveryRune : public ::testing::TestWithParam<int> {};

TEST_P(EveryRune, ItsNameReadsWhileItsSparksFly) {
  LeisureRun run;
  const auto dictionary = LoadCfg(run.app->env, "dictionary");
  ASSERT_TRUE(dictionary);
  const auto ids = dictionaryIds(run.app->env, *dictionary);
  // Also keeps ids[GetParam()] in range: with fewer runes a late case would read past the end,
  // with more some runes would go unchecked.
  ASSERT_EQ(ids.size(), static_cast<size_t>(kRunes)) << "one case per rune: change kRunes with the dictionary";
  const std::string& id = ids[GetParam()];
  // The rune's id is in the name, so cases running side by side write different files. Each look
  // overwrites the one before, and the last one stays.
  const auto shot = std::filesystem::path(LIVENTA_BINARY_DIR) / "shots" / "leisure" / ("rune-" + id + ".png");
  std::filesystem::create_directories(shot.parent_path());
  for (const uint64_t seed : {1u, 2u, 3u}) {
    // Seeded before the screen opens, because the sparks are drawn from this generator; the same
    // seed gives the same flight and a failure can be repeated.
    eng::rng().seed(seed);
    const Stone& card = setCurrentStone(run.app->env, *run.app->leisure, id);
    ASSERT_TRUE(run.script({"open rune", "wait 2100", "expect text \"" + card.header + "\""})) << id;
    // Looks at 2100, 2800 and so on to 6300 ms, seven for each seed and 21 for a rune. ms only
    // keeps count; the clock is moved by run(700) below, so the two steps must stay equal.
    for (int ms = 2100; ms <= 6300; ms += 700) {
      ASSERT_TRUE(run.rt->writeShot(shot));
      EXPECT_TRUE(testsup::layoutClean(*run.rt, id + ", sparks drawn from " + std::to_string(seed) + ", at " +
                                                    std::to_string(ms) + " ms"));
      run.run(700);
    }
  }
}

// Range leaves out its end, so the cases are 0 to 15, matching the indexes of the ids.
INSTANTIATE_TEST_SUITE_P(RuneReading, EveryRune, ::testing::Range(0, kRunes));

TEST(RuneReading, TheShareButtonOpensTheSharePanel) {
  LeisureRun run;
  setCurrentStone(run.app->env, *run.app->leisure, "fehu");
  ASSERT_TRUE(run.script({"open rune", "wait 2500"}));
  // Scroll to the end, then tap the share button.
  auto* list = run.rt->currentView()->find("list");
  ASSERT_NE(list, nullptr);
  // Each drag moves up from 1100 to 200. Two are made so that the end of the list, with the
  // button, is on screen before it is tapped, and the waits let the scrolling settle.
  ASSERT_TRUE(run.script({"drag 400 1100 400 200 300", "wait 800", "drag 400 1100 400 200 300", "wait 800",
                          R"(tap "Поделиться")", "wait 900"}));
  auto* panel = dynamic_cast<BottomPanel*>(run.rt->currentView()->find("bottomPanel"));
  ASSERT_NE(panel, nullptr);
  // Finding the panel does not show that it is up; its own flag does.
  EXPECT_TRUE(panel->isOpen);
}

TEST(RuneAction, LeavingWhileTheSparksAndThePulseRunLeavesNothingRunning) {
  LeisureRun run;
  // The screen is left after 300 ms, with its animation still under way. The long wait gives a
  // timer or tween left behind the time to fire on a screen that is gone.
  ASSERT_TRUE(
      run.script({"open action", "wait 300", "open preStats", "wait 3000", "expect screen preStats"}));
  // Here there is no wait between the tap and the change of screen, so the lobby opens while the
  // throw itself is in progress.
  ASSERT_TRUE(run.script({"open action", "wait 300", "tap @bag", "open lobby", "wait 3000"}));
}

}  // namespace
}  // namespace app::e2e
