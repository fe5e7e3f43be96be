// The tours' layers in the program's run, their pictures fetched from the
// loopback tours peer, opened on the city and tour records of its fixture.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/e2e/TerminalRun.h"
#include "tests/support/LayoutShot.h"
#include "tools/tours-peer/ToursPeer.h"
#include "view/screens/leisure/City.h"
#include "view/screens/leisure/Descr.h"
#include "view/screens/leisure/Tour.h"
#include "view/screens/leisure/TourCheckout.h"
#include "view/ui/button/Button.h"
#include "view/ui/cont/Calendar.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/text/Text.h"

namespace app::e2e {
namespace {

const std::filesystem::path kFixture = std::filesystem::path(LIVENTA_SOURCE_DIR) / "tools/tours-peer/fixture";

// A terminal run with a second peer that serves the tours' pictures. The base is built without
// starting, so that the tours address is in the settings before the start-up runs.
struct ToursRun : TerminalRun {
  ToursRun() : TerminalRun(setup()) {
    std::string error;
    auto accounts = peers::ToursPeer::readAccounts(kFixture / "accounts.json", error);
    EXPECT_TRUE(accounts) << error;
    // If the accounts cannot be read, an empty map still gives a peer object, so the calls below
    // and the destructor have something to work on.
    tours =
        std::make_unique<peers::ToursPeer>(accounts.value_or(std::map<std::string, std::string>{}), kFixture);
    EXPECT_TRUE(tours->start()) << tours->error();
    std::string base = tours->url();
    // The records hold relative paths such as "img/city/...", which need the slash to become
    // "/img/city/..." on the peer.
    if (base.back() != '/') base += '/';
    app->settings.baseUrl = base;
    app->settings.raw["toursUrl"] = base;
    // A screen without native fields below the layers (those float above every layer).
    rt->scenes.add("fixture", [] { return std::make_unique<eng::Scene>(); });
    start();
    run(2500);
    EXPECT_TRUE(line("open fixture"));
    run(700);
    std::ifstream in(kFixture / "records.json");
    records = nlohmann::json::parse(in);
  }
  // The derived part is destroyed before the base destructor runs, and the tours peer with it. The
  // App and the runtime are therefore released here first, so that nothing is still loading from a
  // stopped peer. The base then resets pointers that are already empty.
  ~ToursRun() {
    app.reset();
    rt.reset();
    tours->stop();
  }
  // Static because it runs to produce the base's argument, before any part of the object exists.
  static RunSetup setup() {
    RunSetup s;
    s.start = false;
    return s;
  }
  // Returned by value, so a test can edit its record without changing the loaded ones.
  Value city(int i = 0) const { return records["cities"][i]; }
  Value tour(int i) const { return records["tours"][i]; }
  // The paths of the pictures asked for, in order.
  std::vector<std::string> asked() const {
    std::vector<std::string> out;
    for (auto& r : tours->requests())
      if (r.method == "GET") out.push_back(r.path);
    return out;
  }
  // Counts exact matches of the whole line, so "SAVE" does not count "SAVE city". The comparison
  // yields 0 or 1, which is added to the total.
  int console(const std::string& line) const {
    int n = 0;
    for (auto& e : events("console")) n += e.value("line", "") == line;
    return n;
  }
  std::vector<std::string> listIds(const TourList& l) const {
    std::vector<std::string> out;
    for (auto& e : l.list().contents) out.push_back(e.id);
    return out;
  }
  // Uses EXPECT, so a bad picture is reported and the rest of the test still runs.
  void shot(const std::string& name) {
    auto dir = std::filesystem::path(LIVENTA_BINARY_DIR) / "shots" / "leisure";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(rt->writeShot(dir / name));
    EXPECT_TRUE(testsup::layoutClean(*rt, name));
  }
  // A tap at the centre of the object.
  ::testing::AssertionResult tapAt(eng::DisplayObject* o) {
    // Lets a lookup that found nothing be passed straight in and end as a failed assertion, not a
    // crash.
    if (!o) return ::testing::AssertionFailure() << "nothing to tap";
    auto b = o->contentBounds();
    return line("tap " + std::to_string((b.xMin + b.xMax) / 2) + " " + std::to_string((b.yMin + b.yMax) / 2));
  }
  std::unique_ptr<peers::ToursPeer> tours;
  nlohmann::json records;
};

TEST(CityLayer, AsksForItsViewPicturesOneAfterAnotherAndReportsATap) {
  ToursRun run;
  auto& c = openLayer<City>(*run.app);
  // Turns false once the layer is destroyed; from then on the plain reference must not be used.
  eng::Weak<City> alive(&c);
  c.init(run.city());
  run.run(2000);
  EXPECT_EQ(run.asked(), (std::vector<std::string>{"/img/city/kazan_view.jpg", "/img/city/kremlin_view.jpg",
                                                   "/img/city/mosque_view.jpg", "/img/city/river_view.jpg"}));
  // The first picture belongs to the layer itself, and the other three bring one entry each.
  EXPECT_EQ(run.listIds(c), (std::vector<std::string>{"img", "header", "entry1", "entry2", "entry3"}));
  ASSERT_NE(c.descr(), nullptr);
  EXPECT_TRUE(c.descr()->isVisible);
  EXPECT_EQ(c.descr()->text().txt, "Казань");
  EXPECT_EQ(run.console("## init"), 1);
  EXPECT_EQ(run.console("POS=0"), 1);
  // The entries: 30 from the left, 40 below the title panel, then 30 apart.
  auto* header = c.list().getById("header");
  auto* e1 = c.list().getById("entry1");
  auto* e2 = c.list().getById("entry2");
  EXPECT_DOUBLE_EQ(e1->x, 30);
  EXPECT_NEAR(e1->y, header->y + header->height() + 40, 0.01);
  EXPECT_NEAR(e2->y, e1->y + e1->height() + 30, 0.01);
  EXPECT_NEAR(e1->width(), c.boxW - 60 + 8, 0.5);
  EXPECT_TRUE(run.line(R"(expect text "Кремль")"));
  run.shot("city.png");

  ASSERT_TRUE(run.tapAt(c.list().getById("entry1")));
  EXPECT_EQ(run.console("i'm t1"), 1);
  EXPECT_EQ(run.console("callback"), 1);
  std::string heard;
  // Set after the first tap, so the console lines counted above come from the layer's initial
  // callback. The string is captured by reference, which holds because the layer is gone before
  // the test ends.
  c.callback = [&](const std::string& uid) { heard = uid; };
  ASSERT_TRUE(run.tapAt(c.list().getById("entry1")));
  EXPECT_EQ(heard, "t1");

  ASSERT_TRUE(run.tapLayer("City", "footer.bAbout"));
  // The fade is sampled twice: the layer still exists after 300 ms and must be gone after 700 ms
  // in all.
  run.run(300);
  EXPECT_TRUE(alive) << "fading out";
  run.run(400);
  EXPECT_FALSE(alive);
  EXPECT_EQ(run.console("SAVE city"), 1);
  EXPECT_EQ(run.console("delete city"), 1);
  EXPECT_EQ(run.rt->stage.focus(), nullptr);
}

TEST(CityLayer, TheChainStopsAtTheFirstPictureThatFails) {
  ToursRun run;
  // Has to be set before init(), which begins the loading.
  run.tours->failPath("/img/city/mosque_view.jpg");
  auto& c = openLayer<City>(*run.app);
  c.init(run.city());
  run.run(2000);
  // The failing picture is still requested, but it adds no entry, and the river picture after it
  // is not asked for. That leaves the layer's own picture and the Kremlin's entry.
  EXPECT_EQ(run.asked(), (std::vector<std::string>{"/img/city/kazan_view.jpg", "/img/city/kremlin_view.jpg",
                                                   "/img/city/mosque_view.jpg"}));
  EXPECT_EQ(run.listIds(c), (std::vector<std::string>{"img", "header", "entry1"}));
  EXPECT_EQ(run.console("Network error - download failed"), 1);
}

TEST(CityLayer, WithoutEntriesShowsItsPictureAndTitleOnly) {
  ToursRun run;
  Value city = run.city();
  // Changes this test's copy alone; without "childs" the chain ends after the layer's own picture.
  city["container"].erase("childs");
  auto& c = openLayer<City>(*run.app, 0.98, "infoLayerBg", true);
  c.init(city);
  run.run(2000);
  EXPECT_EQ(run.asked(), std::vector<std::string>{"/img/city/kazan_view.jpg"});
  EXPECT_EQ(run.listIds(c), (std::vector<std::string>{"img", "header"}));
}

TEST(CityLayer, PicturePathsStayOnTheBaseAddress) {
  ToursRun run;
  // The ending alone changes from "_small" to "_view", so "kazan small_small.jpg" becomes "kazan
  // small_view.jpg". The first child points to another host: it is not fetched, and the good
  // picture of the second child is not reached either.
  Value city = Value::parse(R"({"header": {"title": "Чужой"},
    "container": {"image": "img/city/kazan small_small.jpg?x=1",
      "childs": [{"header": {"uid": "a"}, "container": {"images": ["http://127.0.0.1:1/img/a_small.jpg"]}},
                 {"header": {"uid": "b"}, "container": {"images": ["img/city/kremlin_small.jpg"]}}]}})");
  auto& c = openLayer<City>(*run.app);
  c.init(city);
  run.run(1500);
  // Encoded, so the peer sees one path with a blank and a question mark in it.
  EXPECT_EQ(run.asked(), std::vector<std::string>{"/img/city/kazan small_view.jpg?x=1"});
  auto http = run.events("http");
  ASSERT_FALSE(http.empty());
  // The trace holds the address as sent. A bare question mark would start a query there, so the
  // blank, "?" and "=" must appear as %20, %3F and %3D.
  EXPECT_NE(http.back()["url"].get<std::string>().find("kazan%20small_view.jpg%3Fx%3D1"), std::string::npos);
  (void)c;

  // A host without a scheme, a full address and an empty path must all lead to no request.
  for (const char* path : {"//127.0.0.1:1/a_small.jpg", "https://evil.example/a_small.jpg", ""}) {
    // Counts the runtime's own http events, since a request to a foreign host would not show up at
    // the tours peer.
    const size_t before = run.events("http").size();
    auto& other = openLayer<City>(*run.app, 0.98, "infoLayerBg", true);
    other.init(Value{{"header", {{"title", "x"}}}, {"container", {{"image", path}}}});
    run.run(300);
    EXPECT_EQ(run.events("http").size(), before) << path;
    // Closes the layer before the next round, so the three do not pile up.
    other.closeBox();
    run.run(100);
  }
}

TEST(CityLayer, ClosedWhileItsPicturesLoadNothingMoreRuns) {
  ToursRun run;
  // Closed before the first picture has come: it is not shown, nothing more is asked for.
  auto& c = openLayer<City>(*run.app, 0.98, "infoLayerBg", true);
  eng::Weak<City> alive(&c);
  // init() and closeBox() follow each other with no app time between them, so no reply can have
  // been handled yet.
  c.init(run.city());
  c.closeBox();
  run.run(3000);
  EXPECT_FALSE(alive);
  // The first request may or may not have gone out before the close; both are fine, but a second
  // one is not.
  EXPECT_LE(run.asked().size(), 1u);
  EXPECT_EQ(run.console("delete city"), 1);

  // Closed while its pictures fade in: the fades end with it.
  auto& d = openLayer<City>(*run.app);
  eng::Weak<City> second(&d);
  d.init(run.city());
  // A single frame is enough for the first picture to arrive, while its fade has hardly begun. The
  // check for "img" below makes sure the test really is in that state.
  run.rt->step(eng::Runtime::kFrameMs);
  ASSERT_TRUE(second);
  ASSERT_NE(d.list().getById("img"), nullptr);
  d.closeBox();
  run.run(3000);
  EXPECT_FALSE(second);
  // The count runs over the whole test: one from the first layer and one from this one.
  EXPECT_EQ(run.console("delete city"), 2);
}

TEST(TourLayer, ShowsThreeLinesOfItsDescriptionAndTheRestOnAsk) {
  ToursRun run;
  auto& t = openLayer<Tour>(*run.app);
  t.init(run.tour(0), run.city());
  run.run(2000);
  // The tour's main picture is asked for with the "_view" ending and the route's with "_preview".
  EXPECT_EQ(run.asked(),
            (std::vector<std::string>{"/img/tour/tour_view.jpg", "/img/tour/route_preview.jpg"}));
  EXPECT_EQ(run.listIds(t), (std::vector<std::string>{"headerTop", "img", "header", "textDescr", "moreBtn",
                                                      "subHeader", "entry1"}));
  auto* descr = dynamic_cast<Text*>(t.list().getById("textDescr"));
  ASSERT_NE(descr, nullptr);
  // Three lines of the description, with a blank line between them; what follows them is reached
  // through "moreBtn".
  EXPECT_EQ(descr->txt, "Прогулка по старому городу.\n\nУжин в чайном доме.\n\nВид на реку с набережной.");
  for (const char* line : {"@ setupImage!", "@ layDownContent", "setupImageRec"})
    EXPECT_EQ(run.console(line), 1);
  // Shortening the shown text must not alter the record the layer keeps.
  EXPECT_EQ(t.obj, run.tour(0));
  EXPECT_TRUE(run.line(R"(expect text "Казань")"));
  EXPECT_TRUE(run.line(R"(expect text "Вечерняя Казань")"));
  run.shot("tour.png");

  ASSERT_TRUE(run.tapAt(t.list().getById("moreBtn")));
  run.run(800);
  EXPECT_EQ(run.console("@moreBtn_tap"), 1);
  ASSERT_NE(run.layer("LayerText"), nullptr);
  EXPECT_TRUE(run.line(R"(expect text "Возвращение к гостинице.")"));
  run.shot("tour-more.png");
}

TEST(TourLayer, ThreeLinesShowNoMoreButtonAndBackCloses) {
  ToursRun run;
  auto& t = openLayer<Tour>(*run.app);
  eng::Weak<Tour> alive(&t);
  // This record has exactly three lines, the edge at which nothing is left to unfold, so "moreBtn"
  // must be missing. It brings no entry either.
  t.init(run.tour(1), run.city());
  run.run(2000);
  EXPECT_EQ(run.listIds(t),
            (std::vector<std::string>{"headerTop", "img", "header", "textDescr", "subHeader"}));
  auto* descr = dynamic_cast<Text*>(t.list().getById("textDescr"));
  ASSERT_NE(descr, nullptr);
  EXPECT_EQ(descr->txt, "Первая строка.\n\nВторая строка.\n\nТретья строка.");
  t.test("42");
  EXPECT_EQ(run.console("test 42"), 1);
  ASSERT_TRUE(run.tapLayer("Tour", "footer.bBack"));
  run.run(700);
  EXPECT_FALSE(alive);
  for (const char* line : {"close", "closebox tours", "SAVE tour", "delete tour"})
    EXPECT_EQ(run.console(line), 1);
}

TEST(TourCheckoutForm, CountsWithinOneAndTwoHundredAndBooksOnlyOnADay) {
  ToursRun run;
  auto& t = openLayer<Tour>(*run.app);
  t.init(run.tour(1), run.city());
  run.run(2000);
  ASSERT_TRUE(run.tapLayer("Tour", "footer.bPrice"));
  run.run(800);
  auto* form = dynamic_cast<TourCheckout*>(run.layer("TourCheckout"));
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(run.console("@ doCheckout"), 1);
  EXPECT_EQ(run.console("@ Checkout"), 1);
  EXPECT_EQ(form->calendar().month, 7);
  EXPECT_EQ(form->calendar().year, 2015);
  EXPECT_TRUE(run.line(R"(expect text "1 чел.")"));
  // Both buttons begin disabled, as no day has been picked yet.
  EXPECT_TRUE(form->payButton().disabled);
  EXPECT_TRUE(form->bookButton().disabled);
  run.shot("tour-checkout.png");

  // One person is the lower limit, so this tap changes nothing.
  ASSERT_TRUE(run.tapLayer("TourCheckout", "stepper.bMinus"));
  EXPECT_EQ(form->persons(), 1);
  // Starting from 1, the first 199 taps reach 200 and the remaining six change nothing.
  for (int i = 0; i < 205; ++i) ASSERT_TRUE(run.tapLayer("TourCheckout", "stepper.bPlus"));
  EXPECT_EQ(form->persons(), 200);
  EXPECT_TRUE(run.line(R"(expect text "200 чел.")"));
  // One step down gives 199 at once, so the taps beyond the limit were not stored up.
  ASSERT_TRUE(run.tapLayer("TourCheckout", "stepper.bMinus"));
  EXPECT_EQ(form->persons(), 199);
  // Taps are logged before or regardless of the limit, so all 205 appear and not just the 199 that
  // counted.
  EXPECT_EQ(run.console("@ bAction: plus"), 205);

  // A disabled button closes nothing.
  ASSERT_TRUE(run.tapLayer("TourCheckout", "bBook"));
  ASSERT_TRUE(run.tapLayer("TourCheckout", "bPay"));
  run.run(700);
  // Compares with the same pointer, so the form must be the one opened before, not a new one in
  // its place.
  ASSERT_EQ(run.layer("TourCheckout"), form);
  ASSERT_TRUE(run.tapLayer("TourCheckout", "calBlock.calendar.r15"));
  EXPECT_EQ(run.console("date day=15"), 1);
  EXPECT_FALSE(form->bookButton().disabled);
  // Picking a day enables booking but leaves payment disabled.
  EXPECT_TRUE(form->payButton().disabled);
  ASSERT_TRUE(run.tapLayer("TourCheckout", "bBook"));
  run.run(700);
  EXPECT_EQ(run.layer("TourCheckout"), nullptr);
  // The line comes once when the form is opened from the tour and once more on booking.
  EXPECT_EQ(run.console("@ doCheckout"), 2);
  EXPECT_EQ(run.console("SAVE"), 1);
  EXPECT_NE(run.layer("Tour"), nullptr) << "the tour stays open below";
}

TEST(TourCheckoutForm, BackClosesItAtOnceOrAfterItsFade) {
  for (bool atOnce : {false, true}) {
    // A new run for each pass keeps the console counts and open layers of the first out of the
    // second.
    ToursRun run;
    auto& f = openLayer<TourCheckout>(*run.app, Value(nullptr), 0.98, "checkoutBg", atOnce);
    eng::Weak<TourCheckout> alive(&f);
    // Children bottom to top.
    std::vector<std::string> names;
    for (int i = 0; i < f.numChildren(); ++i) names.push_back(f.childAt(i)->name());
    EXPECT_EQ(names, (std::vector<std::string>{"shade", "stepper", "calBlock", "bBack", "bPay", "bBook"}));
    ASSERT_TRUE(run.tapLayer("TourCheckout", "bBack"));
    // Closing at once gets just 50 ms, too short for the fade that the other pass is given 700 ms
    // to finish.
    run.run(atOnce ? 50 : 700);
    EXPECT_FALSE(alive) << atOnce;
    // Going back must not count as a booking, and no tour opened this form, so the line is absent
    // altogether.
    EXPECT_EQ(run.console("@ doCheckout"), 0);
  }
}

}  // namespace
}  // namespace app::e2e
