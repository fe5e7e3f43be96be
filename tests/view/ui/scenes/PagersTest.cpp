// The pagers on a fixture screen, driven through the harness as a user
// would: the carousels, the slide container, the picture slider, the
// column pager and the month pager, each shot to <build>/shots/pagers/.
#include <gtest/gtest.h>

#include <filesystem>

#include "main/Dates.h"
#include "main/Labels.h"
#include "tests/view/ui/layer/LayerRun.h"
#include "view/ui/button/ImgButton.h"
#include "view/ui/caro/Carousel.h"
#include "view/ui/caro/CarouselText.h"
#include "view/ui/caro/Cols.h"
#include "view/ui/cont/CalendarCont.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/cont/SlideCont.h"
#include "view/ui/cont/Slider.h"
#include "view/ui/panel/TextBar.h"
#include "view/ui/text/Text.h"

namespace app::layertest {
namespace {

// Returns text, not a path, because the name is pasted into a harness command such as "shot
// <path>". Creating the folder on each call is harmless when it already exists.
std::string shotPath(const std::string& name) {
  const auto dir = std::filesystem::path(LIVENTA_BINARY_DIR) / "shots" / "pagers";
  std::filesystem::create_directories(dir);
  return (dir / (name + ".png")).string();
}

class PagersTest : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, so the tests can count on an open
  // screen and loaded labels. The clock is pinned to 15 March 2026, which fixes the month that the
  // month pager opens on.
  void SetUp() override {
    ASSERT_TRUE(run.rt->gotoScreen("companies", nlohmann::json::object()));
    auto labels = loadVars(run.app->env, "data/ru/_interface/interface.txt");
    ASSERT_TRUE(labels);
    run.app->LABELS = *labels;
    setLocalNow(*run.rt, {2026, 3, 15, 10, 0, 0});
  }
  eng::Group& screen() { return *run.rt->currentView(); }
  // The name is what harness commands use to reach the component: one put in as "caro" has its
  // right arrow at "@caro.arrowR". The screen owns the component and the reference stays usable
  // until it is removed.
  template <class T>
  T& put(std::unique_ptr<T> c, const std::string& name, double x, double y) {
    c->x = x;
    c->y = y;
    return screen().insert(std::move(c), name);
  }
  void title(const std::string& text) {
    put(std::make_unique<TextBar>(*run.app, 800, 100, text, "cityHeader", "panelBg"), "title", 0, 0);
  }
  LayerRun run;
};

// Goes through three pages by both means, 1 to 2 by arrow, 2 to 3 by stroke and 3 to 2 by arrow.
// The page callback is told of each change, while the constructor's callback reports a tap on the
// shown item.
TEST_F(PagersTest, CarouselPagedByArrowsAndStrokes) {
  title("Карусель");
  std::vector<std::string> changes;
  auto& c = put(std::make_unique<Carousel>(*run.app, 800, 700, run.app->theme.getCarousel("mainCarousel"),
                                           [&](const Value& p) { run.report(p); }),
                "caro", 0, 200);
  // Joins the direction and the new page into one string, so a move from 1 to 2 is recorded as
  // "next 2".
  c.setCallback([&](const std::string& d, int p) { changes.push_back(d + " " + std::to_string(p)); });
  run.line("shot " + shotPath("carousel-1"));
  run.line("tap @caro.arrowR");
  run.run(800);
  EXPECT_EQ(changes, (std::vector<std::string>{"next 2"}));
  run.line("drag 600 550 200 550 200");  // leftward at 2 of 3
  EXPECT_EQ(changes.back(), "next 3");
  // The page change is reported as soon as the stroke ends, but the right arrow stays until the
  // slide to the last page has finished. The two checks on either side of the 600 ms hold that
  // order.
  EXPECT_TRUE(c.arrowR()->isVisible);
  run.run(600);
  EXPECT_FALSE(c.arrowR()->isVisible);
  run.line("shot " + shotPath("carousel-3"));
  run.line("tap 400 550");  // the shown item
  run.run(200);
  // The answer is the id of the item on page 3, which shows that the tap reached the shown item
  // and not one that slid away.
  EXPECT_EQ(run.answers, (std::vector<std::string>{"3"}));
  run.line("tap @caro.arrowL");
  run.run(800);
  EXPECT_EQ(changes.back(), "back 2");
}

// Each stroke is followed by 900 ms, so that the texts are checked after the change has settled.
// Two strokes lead from item 1 to item 3.
TEST_F(PagersTest, CarouselTextShowsEachItemsTexts) {
  auto& t =
      put(std::make_unique<CarouselText>(*run.app, 800, 760, run.app->theme.getCarousel("mainCarousel")),
          "caroText", 0, 220);
  run.run(900);
  run.line("expect text \"Гостевая карта Ливента\"");
  run.line("shot " + shotPath("carousel-text-1"));
  run.line("drag 600 500 200 500 200");
  run.run(900);
  run.line("expect text \"Визит за секунды\"");
  // The former text has to be gone, not just covered by the new one.
  run.line("expect no-text \"Гостевая карта Ливента\"");
  run.line("drag 600 500 200 500 200");
  run.run(900);
  run.line("expect text \"Без сети — по телефону\"");
  run.line("shot " + shotPath("carousel-text-3"));
  EXPECT_EQ(t.caro().cur, 3);
}

TEST_F(PagersTest, SlideContainerOfSizeSets) {
  title("Наборы размеров");
  std::vector<std::string> events;
  auto& s = put(std::make_unique<SlideCont>(
                    *run.app, 720, 360, "lobbyText", "roundMarkerBgColor",
                    [&](const std::string& a, int p) { events.push_back(a + " " + std::to_string(p)); }),
                "slides", 40, 200);
  // Each add() moves on to the new slide, so after three of them the last one is shown and the
  // leftward stroke below has nowhere to go.
  s.add("12 м × 4 м");
  s.add("6 м × 2 м");
  s.add("8 м × 3 м");
  run.run(600);
  run.line("shot " + shotPath("slide-cont-3"));
  run.line("drag 600 380 200 380 200");  // at the last: nothing
  run.line("drag 200 380 600 380 200");
  run.run(600);
  run.line("expect text \"6 м × 2 м\"");
  run.line("tap \"6 м × 2 м\"");
  // Slide 2 is the shown one. Deleting it leads back to slide 1 and not on to the slide that
  // followed.
  s.del(2);
  run.run(600);
  run.line("expect text \"12 м × 4 м\"");
  run.line("shot " + shotPath("slide-cont-deleted"));
  // The full list also proves what stays silent: the stroke past the last slide adds nothing, and
  // the deletion shows only as "move 1".
  EXPECT_EQ(events, (std::vector<std::string>{"new 1", "new 2", "new 3", "move 2", "open 2", "move 1"}));
}

TEST_F(PagersTest, PictureSliderAndColumns) {
  title("Слайдер");
  std::vector<std::string> words;
  auto& sl = put(std::make_unique<Slider>(*run.app, 720, 0,
                                          std::vector<std::string>{"data/img/splash.jpg", "data/img/roto.png",
                                                                   "data/img/splash.jpg"},
                                          [&](const std::string& w) { words.push_back(w); }),
                 "slider", 40, 130);
  run.line("drag 600 300 200 300 200");
  run.run(300);
  EXPECT_EQ(sl.cur, 2);
  run.line("shot " + shotPath("slider-2"));

  // The slider makes room for the columns; its reference is not used after this line.
  screen().removeChild(&sl);
  title("Колонки");
  auto& cols = put(std::make_unique<Cols>(*run.app, 800, 1000, 3, 1), "cols", 0, 120);
  // Columns are counted from 1, and each gets fourteen rows that name their column, so the visible
  // text tells which column is in view.
  for (int i = 1; i <= 3; ++i)
    for (int r = 1; r <= 14; ++r)
      cols.scrollBox(i).add(std::make_unique<Text>(
          *run.app, "Колонка " + std::to_string(i) + ", строка " + std::to_string(r), 600, "default"));
  run.line("expect text \"Колонка 1, строка 1\"");
  run.line("shot " + shotPath("cols-1"));
  // The first step uses the arrow and the second a stroke, so both ways of paging are covered on
  // the way from column 1 to 3.
  run.line("tap \">\"");
  run.run(1500);
  run.line("expect text \"Колонка 2, строка 1\"");
  run.line("drag 600 400 100 400 200");
  run.run(1500);
  run.line("expect text \"Колонка 3, строка 1\"");
  run.line("expect no-text \"Колонка 2, строка 1\"");
  run.line("shot " + shotPath("cols-3"));
}

TEST_F(PagersTest, MonthPager) {
  title("Календарь");
  std::vector<DateTriple> taps;
  put(std::make_unique<CalendarCont>(*run.app, 720, 760, [&](const DateTriple& d) { taps.push_back(d); }),
      "month", 40, 120);
  run.line("expect text \"Март 2026\"");
  run.line("shot " + shotPath("calendar-cont-march"));
  // A leftward stroke leads to the next month, here from March to April.
  run.line("drag 600 600 200 600 200");
  run.run(800);
  run.line("expect text \"Апрель 2026\"");
  run.line("tap \"21\"");
  // Has to be an ASSERT, since the next line reads the first element.
  ASSERT_EQ(taps.size(), 1u);
  // The triple runs day, month, year with months counted from 1, the reverse of the year-first
  // order used to set the clock.
  EXPECT_EQ(taps[0], (DateTriple{21, 4, 2026}));
  run.line("shot " + shotPath("calendar-cont-april"));
}

}  // namespace
}  // namespace app::layertest
