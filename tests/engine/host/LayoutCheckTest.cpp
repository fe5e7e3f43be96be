/*
 * Builds small scenes from lambdas, opens them in a host run and asserts on the findings that
 * eng::checkLayout returns. A Build lambda is wrapped in a BuiltScene registered as "built"; a
 * script opens it and waits 50, the stage is rendered once, and only then is it checked. Findings
 * are compared by their text: either the list must be empty or a sentence must begin with or
 * contain an expected phrase. The last test comes in from the other side, through the script's
 * shot command with the checkLayout option on, and reads the error stream.
 */
#include "engine/host/LayoutCheck.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/input/ScrollView.h"
#include "tests/engine/host/HostFixture.h"

using hosttest::HostRun;

namespace {

using Build = std::function<void(eng::Group&)>;

// Adapts a lambda to a scene: create() passes the view on and ignores its JSON argument, so a test
// case needs no scene class of its own.
class BuiltScene : public eng::Scene {
 public:
  explicit BuiltScene(Build b) : build_(std::move(b)) {}
  void create(eng::Group& view, const nlohmann::json&) override { build_(view); }

 private:
  Build build_;
};

// Hands the text to the group and returns a reference to it, so that a caller can go on to set a
// wrap width or an alignment.
eng::TextObject& text(eng::Group& g, const std::string& s, double x, double y, double size = 30,
                      eng::Color c = {0, 0, 0, 1}) {
  auto& t = g.insert(std::make_unique<eng::TextObject>(eng::TextStyle{s, "", false, size}));
  t.x = x;
  t.y = y;
  t.fill = eng::Paint::solid(c);
  return t;
}

// The order of these calls matters in a scene: what is inserted later is drawn over what came
// before, so the same rectangle is a background or a cover depending on its place.
eng::Rect& rect(eng::Group& g, double x, double y, double w, double h, eng::Color c) {
  auto& r = g.insert(std::make_unique<eng::Rect>(w, h));
  r.x = x;
  r.y = y;
  r.fill = eng::Paint::solid(c);
  return r;
}

// Puts one finding on each line. It serves as the failure message and, in the inactive-look test,
// as the text that is searched.
std::string joined(const std::vector<eng::LayoutFinding>& fs) {
  std::string s;
  for (auto& f : fs) s += f.what + "\n";
  return s;
}

// Each call has its own HostRun, so nothing carries over from one case to the next. The run is
// gone when the findings come back, and the tests read only their text.
std::vector<eng::LayoutFinding> check(const Build& b) {
  HostRun run;
  run.rt.scenes.add("built", [b] { return std::make_unique<BuiltScene>(b); });
  EXPECT_EQ(run.script("open built\nwait 50\n"), 0) << run.err.str();
  // Draws the finished scene once by hand, so that the check does not depend on whether the
  // script's wait has already drawn it.
  run.rt.renderer.render(run.rt.stage);
  return eng::checkLayout(run.rt.stage, run.rt.renderer);
}

// A scene that needs the run's tweens (a scroll view).
std::vector<eng::LayoutFinding> checkWithTweens(const std::function<void(eng::Group&, eng::Tweens&)>& b) {
  HostRun run;
  // The tweens belong to the run, which does not exist yet when a test writes its lambda, so they
  // are handed over when the scene is built. The pointer stays good because the factory that
  // captures it is used only within this run.
  eng::Tweens* tweens = &run.rt.tweens;
  run.rt.scenes.add("built", [b, tweens] {
    return std::make_unique<BuiltScene>([b, tweens](eng::Group& v) { b(v, *tweens); });
  });
  EXPECT_EQ(run.script("open built\nwait 50\n"), 0) << run.err.str();
  run.rt.renderer.render(run.rt.stage);
  return eng::checkLayout(run.rt.stage, run.rt.renderer);
}

const eng::Color kWhite{1, 1, 1, 1}, kLilac{0.85, 0.8, 0.95, 1}, kBlue{0.1, 0.3, 0.7, 1};

// The elements come near a rule without breaking it, so a finding here is a false alarm. Texts in
// the card use the card's coordinates: the second starts at 40 + 600 = 640 on a screen 800 wide.
TEST(LayoutCheck, CleanSceneHasNoFindings) {
  auto f = check([](eng::Group& v) {
    rect(v, 0, 0, 800, 1423, kWhite);
    auto& card = v.insert(std::make_unique<eng::Group>(), "card");
    card.x = 40;
    card.y = 100;
    rect(card, 0, 0, 720, 200, kBlue);
    text(card, "Бефстроганов с пюре", 20, 20, 30, kWhite);
    text(card, "12 шт", 600, 20, 30, kWhite);
    // Wrapped by words, each word fits.
    text(v, "Длинный текст переносится по словам", 40, 400, 30).setWrapWidth(300);
    // Large text needs only 3:1: mid grey on white is enough.
    text(v, "Заголовок", 40, 700, 40, {0.45, 0.45, 0.45, 1});
    // One glyph centred in a box narrower than itself spills out on both
    // sides: its own ink there is not its background.
    rect(v, 40, 800, 200, 100, kBlue);
    auto& mark = text(v, "<", 130, 820, 60, kWhite);
    mark.setWrapWidth(10);
    mark.setAlign(eng::TextAlign::Center);
    // A touch catcher over everything is not seen.
    rect(v, 0, 0, 800, 1423, {1, 1, 1, 0.01});
  });
  EXPECT_TRUE(f.empty()) << joined(f);
}

// The first two lines start 20 units apart across and 5 down at size 30, so they would be reported
// as an overlap if the shade did not take them out of the check. The text inserted after the shade
// still has to pass, against the white window under it.
TEST(LayoutCheck, FullScreenShadeHidesWhatIsUnderIt) {
  auto f = check([](eng::Group& v) {
    text(v, "Под тенью", 40, 900);
    text(v, "Тоже под тенью", 60, 905);
    rect(v, 0, 0, 800, 1423, {0, 0, 0, 0.5});
    rect(v, 100, 300, 600, 300, kWhite);
    text(v, "В окне", 150, 350);
  });
  EXPECT_TRUE(f.empty()) << joined(f);
}

// Each case is built to provoke one kind of finding and gives the beginning of its sentence.
// Further findings do not fail a case, since only one match is looked for.
TEST(LayoutCheck, NamesEachKindOfFault) {
  struct Case {
    const char* name;
    Build build;
    std::string want;  // how the finding begins
  };
  const Case cases[] = {
      {"overlapped pair",
       [](eng::Group& v) {
         text(v, "Бефстроганов с пюре, 250 гр, 420 ₽", 40, 100);
         text(v, "12 шт", 400, 105);
       },
       "\"Бефстроганов с пюре, 250 гр, 420 ₽\" overlaps \"12 шт\""},
      {"text off the screen's edge", [](eng::Group& v) { text(v, "Не определено", 700, 100); },
       "\"Не определено\" runs outside the screen"},
      {"text cut by a clipping parent",
       [](eng::Group& v) {
         auto& box = v.insert(std::make_unique<eng::Group>(), "box");
         box.x = 40;
         box.y = 100;
         // The clip is 120 wide and the word at size 30 is wider. The finding names the clipping
         // group by its path from the scene, hence built.box.
         box.clipWidth = 120;
         box.clipHeight = 60;
         text(box, "Бефстроганов", 0, 0);
       },
       "\"Бефстроганов\" is cut by its clipping parent built.box"},
      {"word wider than its wrap width", [](eng::Group& v) { text(v, "Бефстроганов", 40, 100).setWrapWidth(60); },
       "\"Бефстроганов\" breaks inside the word \"Бефстроганов\": its box is narrower"},
      {"faint text",
       [](eng::Group& v) {
         rect(v, 0, 0, 800, 1423, kWhite);
         // The contrast is taken against the bar right behind the letters, not against the page.
         // White has a luminance of 1 and this lilac about 0.643, so the ratio is (1 + 0.05) /
         // (0.643 + 0.05), about 1.51; against the white page it would be 1.
         rect(v, 40, 100, 400, 80, kLilac);
         text(v, "--- Высота ---", 60, 120, 20, kWhite);
       },
       "\"--- Высота ---\" has a contrast of 1.5"},
      {"circle over the end of a line",
       [](eng::Group& v) {
         text(v, "2 стак.", 40, 100);
         // Inserted after the text, so it lies over the letters; inserted before, it would be a
         // background. Its name is what the finding shows as built.plus.
         auto& c = v.insert(std::make_unique<eng::Circle>(30), "plus");
         c.x = 130;
         c.y = 118;
         c.fill = eng::Paint::solid(kBlue);
       },
       "\"2 стак.\" is covered by the circle built.plus"},
      {"text over the edge of a bar",
       [](eng::Group& v) {
         rect(v, 0, 0, 800, 100, kBlue);
         // The bar ends at y 100 and this line of size 30 starts at 80, so its lower part leaves
         // the bar. The bar has no name of its own, and the finding gives the path of its parent.
         text(v, "Заголовок", 40, 80, 30, {0, 0, 0, 1});
       },
       "\"Заголовок\" runs over the edge of the rectangle built"},
  };
  for (auto& c : cases) {
    auto f = check(c.build);
    bool found = false;
    // rfind from position 0 can match only at the very start, so whatever follows the expected
    // beginning, such as more digits of a contrast, is left open.
    for (auto& x : f) found = found || x.what.rfind(c.want, 0) == 0;
    EXPECT_TRUE(found) << c.name << ": wanted " << c.want << "\ngot:\n" << joined(f);
  }
}

// A list's last row cut at the window's edge (here also the screen's) is only
// a finding when the finger cannot scroll it into view.
TEST(LayoutCheck, RowCutByAScrollViewCountsOnlyWhenItCannotScroll) {
  struct Case {
    const char* name;
    bool locked;
    double extent;  // told to the view; 0 measures the content
    // Expected of both findings, the cut by the parent and the run outside the screen, because the
    // two edges coincide here.
    bool cut;
  };
  const Case cases[] = {
      {"longer than the window", false, 0, false},
      {"told a longer extent than its boxes", false, 400, false},
      {"locked", true, 0, true},
  };
  for (auto& c : cases) {
    auto f = checkWithTweens([&c](eng::Group& v, eng::Tweens& tweens) {
      // The screen is 1423 high: the window's bottom is the screen's.
      eng::ScrollViewOptions o;
      o.width = 400;
      o.height = 100;
      o.locked = c.locked;
      auto& list = v.insert(std::make_unique<eng::ScrollView>(tweens, o), "list");
      list.x = 40;
      list.y = 1323;
      if (c.extent > 0) list.setScrollHeight(c.extent);
      // The row starts at 80 in a window 100 high and its text is of size 30, so its lower part
      // falls below the edge: on the screen it starts at 1323 + 80 = 1403, with the bottom at
      // 1423.
      text(list.content(), "Бефстроганов", 0, 80);
    });
    bool cut = false, outside = false;
    for (auto& x : f) {
      cut = cut || x.what.find("is cut by its clipping parent built.list") != std::string::npos;
      outside = outside || x.what.find("runs outside the screen") != std::string::npos;
    }
    EXPECT_EQ(cut, c.cut) << c.name << "\n" << joined(f);
    EXPECT_EQ(outside, c.cut) << c.name << "\n" << joined(f);
  }
}

// A thing dimmed on purpose (a disabled control) may read faint, but it may
// not overlap or be cut.
TEST(LayoutCheck, InactiveLookSkipsOnlyTheContrastRule) {
  // Builds the same scene twice with only the flag changed, so a difference between the two
  // results can come from nothing else.
  auto faint = [](bool inactive) {
    return check([inactive](eng::Group& v) {
      rect(v, 0, 0, 800, 1423, kWhite);
      auto& button = v.insert(std::make_unique<eng::Group>(), "order");
      button.inactiveLook = inactive;
      // Black at 0.3 over white reads as a grey of about 0.7, a contrast near 2.1:1, which is too
      // faint even for large text.
      button.alpha = 0.3;
      text(button, "ЗАКАЗАТЬ", 40, 100);
      text(button, "1000 ₽", 120, 105);
    });
  };
  auto on = joined(faint(false)), off = joined(faint(true));
  EXPECT_NE(on.find("\"ЗАКАЗАТЬ\" has a contrast"), std::string::npos) << on;
  EXPECT_EQ(off.find("has a contrast"), std::string::npos) << off;
  EXPECT_NE(off.find("\"ЗАКАЗАТЬ\" overlaps \"1000 ₽\""), std::string::npos) << off;
}

// The arguments are two colours as red, green and blue from 0 to 1. Black on white gives (1 +
// 0.05) / (0 + 0.05) = 21, the highest ratio there is, and a colour on itself gives 1.
TEST(LayoutCheck, ContrastRatioMatchesTheKnownPairs) {
  EXPECT_NEAR(eng::contrastRatio(0, 0, 0, 1, 1, 1), 21, 1e-9);
  EXPECT_NEAR(eng::contrastRatio(1, 1, 1, 1, 1, 1), 1, 1e-9);
  // #767676 on white is the palest grey that reaches 4.5:1.
  EXPECT_NEAR(eng::contrastRatio(0x76 / 255.0, 0x76 / 255.0, 0x76 / 255.0, 1, 1, 1), 4.54, 0.01);
}

TEST(LayoutCheck, ShotWithCheckWritesFailLinesAndTheScriptGoesOn) {
  eng::Options o;
  o.checkLayout = true;
  HostRun run(o);
  run.rt.scenes.add("bad", [] {
    return std::make_unique<BuiltScene>([](eng::Group& v) {
      text(v, "Не определено", 40, 100);
      text(v, "10:00 + 2ч.", 150, 100);
    });
  });
  auto shot = (run.sandbox.path() / "bad.png").string();
  EXPECT_EQ(run.script("open bad\nshot \"" + shot + "\"\nexpect text \"Не определено\"\n"), 1);
  // The error text is compared whole, so the expect line after the shot must have run without
  // adding a failure. The finding carries the picture's path in front and the scene's name in
  // brackets behind.
  EXPECT_EQ(run.err.str(), "FAIL line 2: shot \"" + shot + "\": " + shot +
                               ": \"Не определено\" overlaps \"10:00 + 2ч.\" [bad]\n");
  // The clean fixture passes with the same check.
  EXPECT_EQ(run.script("open fixture\nshot \"" + shot + "\"\n"), 0) << run.err.str();
}

}  // namespace
