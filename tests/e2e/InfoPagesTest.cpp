// The information pages "menu", "about", "place" and "recommend" in the program's run.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/native/MapView.h"
#include "run/Navigation.h"
#include "tests/e2e/leisure/LeisureRun.h"
#include "view/screens/leisure/place.h"
#include "view/ui/button/ButtonPic.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/layer/LightBox.h"

namespace app::e2e {
namespace {

// The real wall clock: the pages show nothing dated.
struct InfoRun : LeisureRun {
  // Called without an argument, the run keeps the default venue settings; a test passes only the
  // keys it wants to change.
  explicit InfoRun(const nlohmann::json& settings = nlohmann::json::object()) : LeisureRun(settings, std::nullopt) {}
  // Counts the alerts shown under a title. Pressing a button adds a further "alert" entry with a
  // "pressed" key, and those are skipped, so an alert that was shown and answered counts once.
  int alerts(const std::string& title) const {
    int n = 0;
    for (auto& e : events("alert")) n += e.value("title", "") == title && !e.contains("pressed");
    return n;
  }
  // Null while another screen is current. map() dereferences the result, so it may be used only
  // while the place page is up and its map exists.
  screens::Place* place() const { return dynamic_cast<screens::Place*>(rt->scenes.current()); }
  eng::MapView& map() const { return *place()->map(); }
  // Scrolls the page's list up by about `by`.
  void scrollUp(double by) { ASSERT_TRUE(line("drag 360 1000 360 " + std::to_string(1000 - by) + " 400")); }
  // Reads the object's own flag, not that of its parents, and a path that is not found counts as
  // not shown.
  bool shown(const std::string& path) const {
    auto* o = rt->currentView()->findPath(path);
    return o && o->isVisible;
  }
  ::testing::AssertionResult closePhones() {
    auto* panel = dynamic_cast<LightBox*>(layer("PhonePanel"));
    if (!panel) return ::testing::AssertionFailure() << "no phone panel";
    // The close button is tapped by position, at the middle of its bounds, so the tap follows the
    // panel's layout.
    auto b = panel->closeBut().contentBounds();
    return line("tap " + std::to_string((b.xMin + b.xMax) / 2) + " " + std::to_string((b.yMin + b.yMax) / 2));
  }
};

TEST(InfoMenu, ItsButtonsDropInAndLeadToTheirPages) {
  InfoRun run;
  // The short wait stops in the middle of the entrance, while the buttons are still on their way
  // down.
  ASSERT_TRUE(run.script({"open menu", "wait 100"}));
  // Dropping in: still above their places.
  auto* first = run.rt->currentView()->find("obj1");
  ASSERT_NE(first, nullptr);
  EXPECT_LT(first->y, 0);
  ASSERT_TRUE(run.script({"wait 1300", R"(expect text "о проекте")", R"(expect text "рекомендации")",
                          R"(expect text "статистика ...")", R"(expect text "←")"}));
  // The pointer taken during the drop is still good here because the menu has not been left. At
  // rest the button sits at y 0 and is fully opaque.
  EXPECT_DOUBLE_EQ(first->y, 0);
  EXPECT_DOUBLE_EQ(first->alpha, 1);
  run.shot("menu.png");

  // After each visit the menu is opened again and given 1300 ms, so that the buttons are back in
  // place before the next tap.
  ASSERT_TRUE(
      run.script({R"(tap "о проекте")", "wait 700", "expect screen about", "open menu", "wait 1300"}));
  ASSERT_TRUE(
      run.script({R"(tap "статистика ...")", "wait 700", "expect screen preStats", "open menu", "wait 1300"}));
  ASSERT_TRUE(run.script({R"(tap "рекомендации")", "wait 700", "expect screen recommend"}));
  ASSERT_TRUE(run.script({R"(tap "←")", "wait 700", "expect screen menu", "wait 1300", R"(tap "←")",
                          "wait 700", "expect screen lobby"}));
}

TEST(Recommend, ShowsTheRecommendationsAndLeadsBackOrToTheThanks) {
  InfoRun run;
  ASSERT_TRUE(
      run.script({"open recommend", "wait 700", R"(expect text "Рекомендации")",
                  R"(expect text "Как пользоваться гостевой картой")", R"(expect text "Отблагодарить")"}));
  run.shot("recommend.png");
  // There is no screen named "donate" in this run: navigation writes one console line and the page
  // stays where it is.
  ASSERT_TRUE(run.script({R"(tap "Отблагодарить")", "wait 700", "expect screen recommend"}));
  EXPECT_EQ(run.console("@ gotoScreen: no screen donate"), 1);
  ASSERT_TRUE(run.script({R"(tap "←")", "wait 700", "expect screen menu"}));
}

TEST(About, ShowsTheVenueAndHandsTheMailFormAndThePhonesOn) {
  InfoRun run(
      nlohmann::json{{"venueStory", "История нашего кафе."}, {"venueCard", "Кафе «Тест»\nул. Тестовая, 7"}});
  ASSERT_TRUE(
      run.script({"open about", "wait 700", "expect screen about", R"(expect text "История нашего кафе.")"}));
  run.shot("about.png");
  // The order is read from the list's contents, so a missing, added or moved entry fails the test
  // even if it lies outside the visible part.
  auto* list = dynamic_cast<ScrollBox*>(run.rt->currentView()->find("list"));
  ASSERT_NE(list, nullptr);
  std::vector<std::string> order;
  for (auto& e : list->contents) order.push_back(e.id);
  EXPECT_EQ(order,
            (std::vector<std::string>{"aboutImg", "story", "staffImg", "card", "siteBtn", "mailBtn", "bit"}));

  // After each drag, time runs on so that the list comes to rest before its texts are looked for
  // or its buttons tapped.
  run.scrollUp(800);
  run.run(1500);
  // The raw string holds a real line break, matching the \n in the venue card set above.
  ASSERT_TRUE(run.script({R"(expect text "Кафе «Тест»
ул. Тестовая, 7")"}));
  run.scrollUp(800);
  run.run(1500);
  run.shot("about-end.png");
  ASSERT_TRUE(run.script({R"(tap "Написать нам сообщение")", "wait 300"}));
  // The message is handed to the device's mail form, addressed to the order address from the
  // settings.
  auto mails = run.events("mail");
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_EQ(mails[0]["to"], nlohmann::json::array({run.app->settings.orderEmail}));
  EXPECT_EQ(mails[0]["subject"], "Сообщение из мобильного приложения");

  ASSERT_TRUE(run.script({R"(tap "Открыть наш сайт")", "wait 300"}));
  EXPECT_EQ(run.urls(), std::vector<std::string>{"https://liventa.ru/"});

  ASSERT_TRUE(run.script({"tap @nav.call", "wait 700"}));
  ASSERT_NE(run.layer("PhonePanel"), nullptr);
  // The panel must show each number from the settings, so a list of another length needs no change
  // here.
  for (auto& n : run.app->settings.callNumbers) EXPECT_TRUE(run.line("expect text \"" + n + "\"")) << n;
  ASSERT_TRUE(run.closePhones());
  run.run(700);
  EXPECT_EQ(run.layer("PhonePanel"), nullptr);
  ASSERT_TRUE(run.script({"tap @nav.back", "wait 700", "expect screen lobby"}));
}

TEST(About, OpensOnlyAWebAddress) {
  // Three addresses have a scheme other than http or https; the last has the right scheme but no
  // host after it. All four must be turned down.
  for (const char* site : {"javascript:alert(1)", "file:///etc/passwd", "tel:+78005550100", "http://"}) {
    InfoRun run(nlohmann::json{{"venueSite", site}});
    ASSERT_TRUE(run.script({"open about", "wait 700"}));
    run.scrollUp(800);
    run.scrollUp(800);
    run.run(1500);
    ASSERT_TRUE(run.script({R"(tap "Открыть наш сайт")", "wait 300"}));
    // The button stays usable, yet nothing is handed over to be opened, and exactly one console
    // line tells why.
    EXPECT_TRUE(run.urls().empty()) << site;
    EXPECT_EQ(run.console("@ about: the site address is no http or https address; not opened"), 1) << site;
  }
}

TEST(Place, ShowsTheVenueOnTheHybridMapAndSendsItsView) {
  InfoRun run(nlohmann::json{
      {"venueLatitude", 55.75}, {"venueLongitude", 49.2}, {"venueName", "Кафе"}, {"venueStreet", "ул. 1"}});
  // Through the navigation, with its cross-fade.
  gotoScreen(*run.app, "place");
  // 100 ms into the cross-fade the map must still be hidden; at 700 ms it is visible but not yet
  // opaque, and at 1600 ms it is fully there. The waits add up, so changing one shifts the later
  // checks.
  run.run(100);
  ASSERT_NE(run.place(), nullptr);
  EXPECT_FALSE(run.map().isVisible) << "hidden while the page comes in";
  run.run(600);
  EXPECT_TRUE(run.map().isVisible);
  EXPECT_LT(run.map().alpha, 1) << "fading in";
  run.run(900);
  EXPECT_DOUBLE_EQ(run.map().alpha, 1);
  ASSERT_TRUE(run.script({R"(expect text "Как добраться")"}));
  run.shot("place.png");

  // The reference is kept for the rest of the test, which is possible because the page is not
  // left.
  auto& m = run.map();
  EXPECT_EQ(m.mapType, "hybrid");
  EXPECT_DOUBLE_EQ(m.centerLatitude(), 55.75);
  EXPECT_DOUBLE_EQ(m.centerLongitude(), 49.2);
  EXPECT_DOUBLE_EQ(m.latitudeSpan(), 0.02);
  EXPECT_DOUBLE_EQ(m.longitudeSpan(), 0.02);
  ASSERT_EQ(m.markers().size(), 1u);
  auto& mk = m.markers()[0].second;
  EXPECT_EQ(mk.title, "Кафе");
  EXPECT_EQ(mk.subtitle, "ул. 1");
  EXPECT_EQ(mk.imageFile, "data/img/icons/home.png");
  // The marker stands at the same coordinates as the map's centre, both taken from the venue
  // settings.
  EXPECT_DOUBLE_EQ(mk.latitude, 55.75);
  EXPECT_DOUBLE_EQ(mk.longitude, 49.2);
  auto views = run.events("analytics");
  ASSERT_FALSE(views.empty());
  // Only the last analytics entry is looked at, so the page view must be the most recent event
  // when the page has settled.
  EXPECT_NE(views.back().dump().find("placeView"), std::string::npos) << views.back().dump();

  // "dir" and "home" take turns: exactly one of them is shown, and tapping it brings up the other.
  EXPECT_TRUE(run.shown("dir"));
  EXPECT_FALSE(run.shown("home"));
  // "dir": a good fix centres the map and keeps the zoom.
  ASSERT_TRUE(run.script({"tap @dir", "wait 300", "location 55.8 49.1", "wait 100"}));
  EXPECT_FALSE(run.shown("dir"));
  EXPECT_TRUE(run.shown("home"));
  EXPECT_DOUBLE_EQ(m.centerLatitude(), 55.8);
  EXPECT_DOUBLE_EQ(m.centerLongitude(), 49.1);
  EXPECT_DOUBLE_EQ(m.latitudeSpan(), 0.02);
  // "home": the venue at the wider span, "dir" again.
  ASSERT_TRUE(run.script({"tap @home", "wait 300"}));
  EXPECT_TRUE(run.shown("dir"));
  EXPECT_FALSE(run.shown("home"));
  EXPECT_DOUBLE_EQ(m.centerLatitude(), 55.75);
  // The way back home widens the view from 0.02 to 0.08 degrees, four times the span at the
  // opening.
  EXPECT_DOUBLE_EQ(m.latitudeSpan(), 0.08);
  EXPECT_DOUBLE_EQ(m.longitudeSpan(), 0.08);
}

TEST(Place, GivesUpOnceAfterTheHundredAndFirstFailureAndAsksNoMore) {
  InfoRun run;
  ASSERT_TRUE(run.script({"open place", "wait 1500", "tap @dir", "wait 300"}));
  // The count is checked before each failure, the 101st included, so the alert may come only after
  // that one. The pause of 1050 ms lets the next request go out before it is answered.
  for (int i = 1; i <= 101; ++i) {
    EXPECT_EQ(run.alerts("Нет сигнала GPS"), 0) << "before failure " << i;
    // A fix of exactly 0, 0 is no fix either.
    ASSERT_TRUE(run.line(i % 10 == 0 ? "location 0 0" : "location-error"));
    run.run(1050);
  }
  // 101 rounds of 1050 ms make 106,050 ms, so more than 100 seconds have passed on the run's clock
  // by now.
  EXPECT_GE(run.rt->now(), 100000);
  ASSERT_EQ(run.alerts("Нет сигнала GPS"), 1);
  auto alerts = run.events("alert");
  EXPECT_EQ(alerts.back()["message"], "Включите определение координат.");
  EXPECT_EQ(alerts.back()["buttons"], nlohmann::json::array({"OK"}));
  EXPECT_FALSE(run.place()->asker().running());
  // Nothing asks any more: a fix now moves nothing.
  const double lat = run.map().centerLatitude();
  ASSERT_TRUE(run.script({"location-error", "wait 1500", "location 56 50", "wait 1500", "alert 1"}));
  EXPECT_EQ(run.alerts("Нет сигнала GPS"), 1);
  EXPECT_DOUBLE_EQ(run.map().centerLatitude(), lat);
}

TEST(Place, HomeAndLeavingEndTheAsking) {
  InfoRun run;
  ASSERT_TRUE(run.script({"open place", "wait 1500", "tap @dir", "wait 300", "location-error", "wait 1500"}));
  EXPECT_TRUE(run.place()->asker().running());
  ASSERT_TRUE(run.script({"tap @home", "wait 300"}));
  EXPECT_FALSE(run.place()->asker().running());
  ASSERT_TRUE(run.script({"location 56 50", "wait 1500"}));
  // No venue settings were passed, so the map must still stand at the default venue and not at the
  // late fix of 56, 50.
  EXPECT_DOUBLE_EQ(run.map().centerLatitude(), leisure::Venue{}.latitude);

  // A new "dir" starts over; leaving the page ends it.
  ASSERT_TRUE(run.script({"tap @dir", "wait 300", "location-error", "wait 1500"}));
  // One and not two: the failure from before "home" does not carry over into the new search.
  EXPECT_EQ(run.place()->asker().failures(), 1);
  // The page is remembered before the tap because the current screen may change during the
  // transition. The pointer is used only within the first 200 ms, while the page is still leaving.
  auto* leaving = run.place();
  ASSERT_TRUE(run.script({"tap @nav.back", "wait 200"}));
  EXPECT_FALSE(leaving->asker().running()) << "ended as the page begins to go";
  ASSERT_NE(leaving->map(), nullptr);
  EXPECT_FALSE(leaving->map()->isVisible) << "the map floats above the next page";
  ASSERT_TRUE(run.script({"wait 700", "expect screen lobby"}));
  // 120 failures go beyond the 101 that would raise the alert, so an asker still running after the
  // page was left would be noticed.
  for (int i = 0; i < 120; ++i) ASSERT_TRUE(run.script({"location-error", "wait 1000"}));
  EXPECT_EQ(run.alerts("Нет сигнала GPS"), 0);
}

TEST(Place, TheMapHidesWhileThePhonesAreOpen) {
  InfoRun run;
  ASSERT_TRUE(run.script({"open place", "wait 1500", "tap @nav.call", "wait 700"}));
  ASSERT_NE(run.layer("PhonePanel"), nullptr);
  // The map is drawn above the program's own view, so left visible it would cover the phone panel.
  EXPECT_FALSE(run.map().isVisible);
  run.shot("place-call.png");
  ASSERT_TRUE(run.closePhones());
  run.run(700);
  EXPECT_EQ(run.layer("PhonePanel"), nullptr);
  // The map is brought back once, when the panel closes; the console line counts how often that
  // happens.
  EXPECT_EQ(run.console("@ showMapBack"), 1);
  EXPECT_TRUE(run.map().isVisible);
}

}  // namespace
}  // namespace app::e2e
