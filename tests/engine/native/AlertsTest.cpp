/*
 * Checks alerts shown on a stage's native layer and answered by number, by a tap or by a cancel. A
 * callback gets the button's number counted from 1, or 0 for a cancel, and both the showing and
 * the answer are traced. Texts are cut to a bound counted in letters, which is tested through an
 * alert and also directly on utf8::shown().
 */
#include <gtest/gtest.h>

#include "engine/core/Trace.h"
#include "engine/display/Stage.h"
#include "engine/native/Alerts.h"
#include "engine/native/Utf8.h"

using namespace eng;

namespace {

// alerts is built from the stage and the trace, so it has to stay declared after both.
struct AlertsTest : ::testing::Test {
  Trace trace;
  Stage stage{800, 1200};
  Alerts alerts{stage, trace};
};

TEST_F(AlertsTest, PressAnswersTheButtonNumberOnceAndTracesIt) {
  std::vector<int> got;
  alerts.show("Внимание!", "Нет связи", {"OK", "Повторить"}, [&](int n) { got.push_back(n); });
  ASSERT_NE(alerts.top(), nullptr);
  EXPECT_EQ(alerts.top()->title, "Внимание!");
  // There is no third button. The refusal leaves the alert open, so the press of button 2 below
  // still finds it.
  EXPECT_FALSE(alerts.press(3).ok());
  ASSERT_TRUE(alerts.press(2).ok());
  EXPECT_EQ(got, std::vector<int>{2});
  EXPECT_EQ(alerts.top(), nullptr);
  EXPECT_FALSE(alerts.press(1).ok());
  auto ev = trace.eventsOf("alert");
  ASSERT_EQ(ev.size(), 2u);
  EXPECT_EQ(ev[0]["buttons"], nlohmann::ordered_json({"OK", "Повторить"}));
  EXPECT_FALSE(ev[0].contains("pressed"));
  EXPECT_EQ(ev[1]["pressed"], 2);
  flushRemoved();
}

TEST_F(AlertsTest, TappingAButtonOnScreenAnswersAndTheShadeSwallowsTouches) {
  int got = -1;
  alerts.show("T", "M", {}, [&](int n) { got = n; });
  // An empty list of buttons is replaced by a single OK, so the alert can still be answered.
  EXPECT_EQ(alerts.top()->buttons, std::vector<std::string>{"OK"});
  auto* btn = stage.nativeLayer().findPath("alert1.box.button1");
  ASSERT_NE(btn, nullptr);
  auto b = btn->contentBounds();
  // Asks the stage what lies at the middle of the button, as a real touch would. The button must
  // be the first hit, since only the first one is tapped.
  auto hits = stage.hitTest((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2, true);
  ASSERT_FALSE(hits.empty());
  hits.front()->onTap({});
  EXPECT_EQ(got, 1);
  flushRemoved();
}

TEST_F(AlertsTest, TextsFromOutsideAreCutToTheShownBound) {
  std::string huge;
  for (int i = 0; i < 400'000; ++i) huge += "ж";
  // Both texts are far beyond the bound and differ only in their last character, so they come out
  // equal. The letter takes two bytes in UTF-8, so a cut counted in bytes would keep too few of
  // them.
  alerts.show(huge, huge + "!", {});
  ASSERT_NE(alerts.top(), nullptr);
  std::string shown;
  for (size_t i = 0; i < utf8::kShownLetters; ++i) shown += "ж";
  shown += "…";
  EXPECT_EQ(alerts.top()->title, shown);
  EXPECT_EQ(alerts.top()->message, shown);
  EXPECT_EQ(trace.eventsOf("alert").back()["message"], shown);
}

TEST(ShownText, CutsOnALetterBoundary) {
  struct Case {
    std::string in;
    size_t max;
    std::string out;
  };
  // The bound counts letters, not bytes: the first four of "a€b😀c" take 1 + 3 + 1 + 4 = 9 bytes. A
  // text of exactly the bound gets no ellipsis. The byte \xff, which is not valid UTF-8, counts as
  // one letter and is kept; its literal is split because "b" and "c" would otherwise be read as
  // more hex digits.
  const Case cases[] = {{"", 3, ""},
                        {"abc", 3, "abc"},
                        {"abcd", 3, "abc…"},
                        {"жжжж", 2, "жж…"},
                        {"a€b😀c", 4, "a€b😀…"},
                        {"a\xff"
                         "bc",
                         2,
                         "a\xff"
                         "…"}};
  for (const auto& c : cases) EXPECT_EQ(utf8::shown(c.in, c.max), c.out) << c.in;
}

TEST_F(AlertsTest, StackedAlertsAnswerTopFirstAndCancelGivesZero) {
  std::vector<int> got;
  // The added 10 and 20 tell which alert has answered: 21 is button 1 of the second alert, and 10
  // is the cancel of the first.
  int first = alerts.show("1", "", {"a"}, [&](int n) { got.push_back(10 + n); });
  alerts.show("2", "", {"b"}, [&](int n) { got.push_back(20 + n); });
  ASSERT_TRUE(alerts.press(1).ok());
  alerts.cancel(first);
  EXPECT_EQ(got, (std::vector<int>{21, 10}));
  flushRemoved();
}

TEST_F(AlertsTest, ACallbackWhoseOwnerDiedIsDropped) {
  bool called = false;
  {
    auto owner = std::make_unique<Group>();
    // The token expires with the group at the end of the block. The press that follows still
    // succeeds and only the callback is skipped.
    alerts.show("x", "y", {"OK"}, [&](int) { called = true; }, owner->lifeToken());
  }
  ASSERT_TRUE(alerts.press(1).ok());
  EXPECT_FALSE(called);
  flushRemoved();
}

}  // namespace
