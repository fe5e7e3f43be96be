/*
 * Parses a theme, from text or from a resource file, and checks the registries that the lookups
 * read. Parsing has two kinds of trouble: a broken structure stops it with a reason, while a
 * number out of range leaves out its own entry and is noted on the console. Lookups do not fail on
 * an unknown id but return a fallback, with one console line for each kind and id once the theme
 * is tied to a trace. loadConfig makes that tie, and ConfigAhead must match it although it parses
 * on a worker. The grading of font sizes is checked as well.
 */
#include "main/Theme.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/main/HelperSandbox.h"

namespace app {

namespace {

// Holds one sample of each list along with the odd spellings the tests rely on: white is given
// twice, allowResize once as a bool, a footer is a number, a rotation is no number, and an item
// lacks its header. Changing an entry here changes what several tests expect.
const char* kTheme = R"({
  "sounds": [{"id": "tap", "channel": 2, "volume": 0.5, "loop": 0, "file": "data/sound/tap.wav"},
             {"id": "gong", "channel": 3, "volume": 1, "loop": -1, "file": "data/sound/gong.wav"}],
  "colors": [{"id": "default", "color": "000000"}, {"id": "white", "color": "ffffff"},
             {"id": "half", "color": "80ff00"}, {"id": "white", "color": "fefefe"}],
  "gradients": [{"id": "fade", "colors": ["ffffff", "000000"], "alphas": [1, 0], "direction": "down"}],
  "fonts": [{"id": "default", "color": "default", "face": "", "size": 24, "allowResize": "true"},
            {"id": "big", "color": "white", "face": "DejaVu Sans", "size": 30, "allowResize": "true"},
            {"id": "fixed", "color": "half", "face": "", "size": 30, "allowResize": "false"},
            {"id": "boolean", "color": "half", "face": "", "size": 30, "allowResize": true}],
  "buttons": [{"id": "arrow", "label": "", "font": {"size": 20}, "width": 100,
               "normal": "/img/left.png", "over": "/img/left_over.png"}],
  "basicButtons": [{"id": "green", "font": "big", "isCenter": "false", "alphaValue": 0.9,
                    "gradientNormal": "fade", "gradientOver": "fade", "borderColor": "ff0000",
                    "borderSize": 2, "borderRound": 8, "selectedColor": "white", "hSpace": 20, "vSpace": 12}],
  "carousels": [{"id": "promo", "timer": 3000, "layout": "132", "arrowLeft": "arrow", "arrowRight": "arrow",
                 "headerFontSize": 28, "footerFontSize": 20, "headerFontColor": "255,0,,1",
                 "footerFontColor": "0,0,0,1",
                 "animo": [{"id": "star", "img": "/img/star.png", "scale": "1.5", "alpha": 1, "time": 400,
                            "rotation": "x", "count": 3}],
                 "items": [{"id": "one", "header": "promoHead", "footer": 7, "normal": "/img/a.png", "over": "/img/b.png"},
                           {"id": "two", "normal": "/img/c.png"}]}],
  "lists": [{"id": "menu", "items": [{"id": "a", "func": "open", "param": "lobby"}]}],
  "picButtons": [{"id": "close", "image": "data/img/close.png", "colorNormal": "white", "colorOver": "half",
                  "bgColor": "fade", "bgColorOver": "fade", "round": 10, "bgAlpha": 0.5, "pressScale": 0.9,
                  "font": "ignored"}]
})";

// A failed parse is reported here and replaced by an empty theme, so the caller does not read a
// value out of an error.
Theme parsed() {
  auto t = parseTheme(kTheme);
  EXPECT_TRUE(t) << (t ? "" : t.error());
  return t ? std::move(t.value()) : Theme{};
}

}  // namespace

// Two hex digits make a channel from 0 to 1: 80 is 128, so the value is 128 / 255. Upper and lower
// case are equal, and the text must have exactly six hex digits.
TEST(ThemeColors, HexTextToChannels) {
  EXPECT_EQ(rgbColor("000000"), (Color{0, 0, 0, 1}));
  EXPECT_EQ(rgbColor("ffffff"), (Color{1, 1, 1, 1}));
  EXPECT_EQ(rgbColor("80FF00", 0.5), (Color{128 / 255.0, 1, 0, 0.5}));
  auto rgb = hexToRGB("ff8000");
  ASSERT_TRUE(rgb);
  EXPECT_DOUBLE_EQ(rgb->g, 128 / 255.0);
  for (const char* bad : {"", "fff", "gg0000", "ff00001"}) EXPECT_FALSE(rgbColor(bad)) << bad;
}

TEST(ThemeFile, EveryRegistryIsFilled) {
  Theme t = parsed();
  // The second white entry, fefefe, replaces ffffff: fe is 254, hence 254 / 255.
  EXPECT_EQ(t.getColor("white"), (Color{254 / 255.0, 254 / 255.0, 254 / 255.0, 1}));  // later entry wins
  const auto g = t.getGradient("fade");
  EXPECT_EQ(g.colors[0], (Color{1, 1, 1, 1}));
  // The alphas are paired with the colours by position, so the black end has alpha 0.
  EXPECT_EQ(g.colors[1], (Color{0, 0, 0, 0}));
  EXPECT_EQ(g.direction, "down");

  const FontStyle& big = t.getFont("big");
  EXPECT_EQ(big.face, "DejaVu Sans");
  // A font names its colour by id and carries the resolved channels after parsing, here those of
  // the later white.
  EXPECT_EQ(big.color, t.getColor("white"));
  EXPECT_TRUE(big.allowResize);
  EXPECT_FALSE(t.getFont("fixed").allowResize);
  EXPECT_FALSE(t.getFont("boolean").allowResize);  // only the text "true" allows it

  const ImageButtonStyle& arrow = t.getButton("arrow");
  EXPECT_EQ(arrow.size, 20);
  EXPECT_EQ(arrow.normal, "/img/left.png");

  const ButtonStyle& green = t.getRecord("green");
  EXPECT_FALSE(green.isCenter);
  EXPECT_EQ(green.normal, "fade");
  EXPECT_EQ(green.borderColor, (Color{1, 0, 0, 1}));
  EXPECT_EQ(green.selectedColor, t.getColor("white"));
  EXPECT_EQ(green.hSpace, 20);

  const CarouselStyle& promo = t.getCarousel("promo");
  EXPECT_EQ(promo.layout, "132");
  // Splitting "255,0,,1" must keep the gap as an empty third part, or the alpha would move into
  // the place of blue.
  EXPECT_EQ(promo.headerFontColor, (std::vector<std::string>{"255", "0", "", "1"}));
  ASSERT_EQ(promo.animo.size(), 1u);
  EXPECT_EQ(promo.animo[0].scale, 1.5);
  // The rotation "x" is not a number and is left unset, while the scale "1.5" is read from its
  // text.
  EXPECT_FALSE(promo.animo[0].rotation);
  ASSERT_EQ(promo.items.size(), 2u);
  // The footer was written as the number 7 and is kept as text.
  EXPECT_EQ(promo.items[0].footer, "7");
  EXPECT_EQ(promo.items[1].header, "");
  EXPECT_EQ(promo.items[1].label, "");

  EXPECT_EQ(t.getList("menu").items.at(0)["param"], "lobby");
  EXPECT_EQ(t.getPicButton("close").pressScale, 0.9);
  EXPECT_EQ(t.getPicButton("close").colorOver, "half");

  // The list keeps the order of the file, next to the lookup by id.
  ASSERT_EQ(t.SOUNDS.list, (std::vector<std::string>{"tap", "gong"}));
  EXPECT_EQ(t.getSound("gong")->loop, -1);
}

// All nine lists have to be there, though they may be empty, as the last check shows. The reason
// names the place: the missing list, the unknown colour of a font, or the colour whose text has
// five digits.
TEST(ThemeFile, BrokenThemesStopWithAReason) {
  struct Case {
    std::string text;
    const char* reason;
  } cases[] = {
      {"not json", "no JSON"},
      {R"({"sounds":[],"colors":[],"gradients":[],"fonts":[],"buttons":[],"basicButtons":[],"carousels":[],"lists":[]})",
       "picButtons"},
      {R"({"sounds":[],"colors":[],"gradients":[],"fonts":[{"id":"f","color":"nope","size":10}],"buttons":[],
           "basicButtons":[],"carousels":[],"lists":[],"picButtons":[]})",
       "nope"},
      {R"({"sounds":[],"colors":[{"id":"c","color":"12345"}],"gradients":[],"fonts":[],"buttons":[],
           "basicButtons":[],"carousels":[],"lists":[],"picButtons":[]})",
       "colors: c"},
  };
  for (const auto& c : cases) {
    auto t = parseTheme(c.text);
    ASSERT_FALSE(t) << c.text;
    EXPECT_NE(t.error().find(c.reason), std::string::npos) << t.error();
  }
  EXPECT_TRUE(parseTheme(R"({"sounds":[],"colors":[],"gradients":[],"fonts":[],"buttons":[],
                             "basicButtons":[],"carousels":[],"lists":[],"picButtons":[]})"));
}

// Seven kinds are asked three times, 21 lookups in all, yet 7 lines appear: the same id counts
// separately for each kind and is reported once. A second unknown font id then adds the eighth
// line.
TEST(ThemeLookups, MissingIdsFallBackWithOneConsoleLineEach) {
  Theme t = parsed();
  eng::Trace trace;
  t.setTrace(&trace);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(t.getFont("nope").id, "default");
    EXPECT_EQ(t.getColor("nope"), (Color{0, 0, 0, 1}));
    EXPECT_EQ(t.getGradient("nope").colors[1], (Color{0, 0, 0, 1}));
    EXPECT_EQ(t.getRecord("nope").font, "default");
    EXPECT_EQ(t.getButton("nope").normal, "");
    EXPECT_TRUE(t.getCarousel("nope").items.empty());
    EXPECT_EQ(t.getSound("nope"), nullptr);
  }
  // Asking without an id means the default font and is not reported; the count below stays at 7.
  EXPECT_EQ(t.getFont().id, "default");
  auto lines = trace.eventsOf("console");
  EXPECT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0]["line"], "@ theme: no font \"nope\", a fallback is used");
  t.getFont("other");
  EXPECT_EQ(trace.eventsOf("console").size(), 8u);

  // Without an id getColor gives a gradient, built from the default colour and running up, not a
  // plain colour.
  const GradientStyle shape = t.getColor();
  EXPECT_EQ(shape.colors[0], t.getColor("default"));
  EXPECT_EQ(shape.direction, "up");

  Theme empty;  // no "default" font either: a built-in look, still no crash
  EXPECT_EQ(empty.getFont("x").size, 24);
}

// For size 30 these results rise by 2 a grade from grade 1: grade 5 gives 30 + 2 * 4 = 38, grade
// 16 gives 30 + 2 * 15 = 60, and grade 0 falls to 28. The function itself does not clamp the
// grade; FontGrade::set does that.
TEST(FontGrade, GradedSizes) {
  EXPECT_EQ(getFontGraded(30, FONT_START_GRADE), 38);
  EXPECT_EQ(getFontGraded(30, 16), 60);
  EXPECT_EQ(getFontGraded(30, 1), 30);
  EXPECT_EQ(getFontGraded(30, 0), 28);
  Theme t = parsed();
  EXPECT_EQ(layoutFontSize(t.getFont("big"), FONT_START_GRADE), 38);
  // Grading applies where allowResize is set, so both fonts without it keep their 30.
  EXPECT_EQ(layoutFontSize(t.getFont("fixed"), FONT_START_GRADE), 30);
  EXPECT_EQ(layoutFontSize(t.getFont("boolean"), FONT_START_GRADE), 30);
  FontGrade g;
  EXPECT_EQ(g.FONT_CUR_GRADE, 5);
  g.set(40);
  EXPECT_EQ(g.FONT_CUR_GRADE, FONT_TOP_GRADE);
  g.set(-3);
  EXPECT_EQ(g.FONT_CUR_GRADE, FONT_LOW_GRADE);
}

// Two of the three names contain "deja" in some case, and they are logged in the order given.
TEST(FontGrade, FindFontIgnoresCase) {
  eng::Trace trace;
  findFont(trace, "deja", {"DejaVu Sans", "Liberation Serif", "dejavu mono"});
  auto lines = trace.eventsOf("console");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]["line"], "Font Name = dejavu mono");
}

TEST(ThemeFile, LoadConfigFromResources) {
  test::HelperSandbox box;
  box.putResource("data/ru/_interface/config.json", kTheme);
  auto t = loadConfig(box.env(), "data/ru/_interface/config.json");
  ASSERT_TRUE(t) << t.error();
  // The lookup is made for its console line: it shows that the loaded theme reports to the trace
  // of this environment.
  t.value().getFont("missing");
  EXPECT_EQ(box.consoleCount("no font \"missing\""), 1);
  EXPECT_FALSE(loadConfig(box.env(), "data/ru/_interface/none.json"));
  EXPECT_EQ(box.consoleCount("@ loadConfig: cannot read"), 1);
}

// Parsed on a worker, the theme and its console lines are loadConfig's: for a
// good file, one with a noted entry, one that is no JSON and a missing one.
TEST(ThemeFile, ConfigAheadAnswersWhatLoadConfigWould) {
  auto noted = parseJson(kTheme);
  ASSERT_TRUE(noted);
  (*noted)["fonts"].push_back(*parseJson(R"({"id":"huge","color":"white","size":1e9})"));
  const std::vector<std::pair<const char*, std::string>> files = {
      {"good.json", kTheme}, {"noted.json", dumpJson(*noted)}, {"broken.json", "{not json"}, {"missing.json", ""}};
  for (const auto& [name, text] : files) {
    SCOPED_TRACE(name);
    // Two sandboxes keep the consoles apart, so that their lines can be compared as a whole, order
    // included.
    test::HelperSandbox byLoad, ahead;
    if (!text.empty()) {
      byLoad.putResource(name, text);
      ahead.putResource(name, text);
    }
    auto want = loadConfig(byLoad.env(), name);
    ConfigAhead pending(ahead.env(), name);
    auto got = pending.take();
    // The conversion to bool is explicit, hence the casts. A failed load ends the round after its
    // console lines were compared.
    ASSERT_EQ(static_cast<bool>(got), static_cast<bool>(want));
    EXPECT_EQ(ahead.console(), byLoad.console());
    if (!want) continue;
    EXPECT_EQ(got.value().FONTS.size(), want.value().FONTS.size());
    got.value().getFont("missing");
    EXPECT_EQ(ahead.consoleCount("no font \"missing\""), 1) << "tied to the console";
  }
}

// One bad entry and the list it is appended to; id repeats the id inside the entry so that the
// console line and the lookups can be checked.
struct OutOfRangeCase {
  const char* list;
  const char* entry;  // the entry as the file writes it
  const char* id;
};

class ThemeOutOfRange : public ::testing::TestWithParam<OutOfRangeCase> {};

// A number that would reach Pango or Cairo out of its range leaves its entry
// out: lookups fall back as for an unknown id, and the console says so once.
TEST_P(ThemeOutOfRange, TheEntryIsLeftOutWithOneConsoleLine) {
  auto root = parseJson(kTheme);
  ASSERT_TRUE(root);
  (*root)[GetParam().list].push_back(*parseJson(GetParam().entry));
  test::HelperSandbox box;
  box.putResource("data/ru/_interface/config.json", dumpJson(*root));
  auto t = loadConfig(box.env(), "data/ru/_interface/config.json");
  ASSERT_TRUE(t) << t.error();
  // The line names the list and the id, which leads a reader of the console to the entry.
  EXPECT_EQ(box.consoleCount(std::string("@ loadConfig: ") + GetParam().list + ": " + GetParam().id + ": "),
            1);
  const Theme& theme = t.value();
  // One check serves all the cases: the id must be missing from each of these registries,
  // whichever list the entry came from.
  EXPECT_FALSE(theme.FONTS.count(GetParam().id) || theme.SOUNDS.byId.count(GetParam().id) ||
               theme.BUTTONS.count(GetParam().id) || theme.RECORDS.count(GetParam().id) ||
               theme.GRADS.count(GetParam().id) || theme.CAROUSELS.count(GetParam().id) ||
               theme.PIC_BUTTONS.count(GetParam().id));
  // This holds for ids that were never meant as fonts too, since an unknown font id gives the
  // default font of size 24.
  EXPECT_EQ(theme.getFont(GetParam().id).size, 24) << "the default font stands in";
  EXPECT_TRUE(theme.FONTS.count("big")) << "the other entries stay";
}

// The size 2147483648 is one past the largest int, and "1e308" shows that numbers written as text
// are checked as well. A colour may also be an array of channels, where 9 is too much. One bad
// scale inside animo takes the whole carousel out.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ThemeOutOfRange,
    ::testing::Values(OutOfRangeCase{"fonts", R"({"id":"huge","color":"white","size":1e9})", "huge"},
                      OutOfRangeCase{"fonts", R"({"id":"wide","color":"white","size":2147483648})", "wide"},
                      OutOfRangeCase{"fonts", R"({"id":"far","color":"white","size":"1e308"})", "far"},
                      OutOfRangeCase{"fonts", R"({"id":"none","color":"white","size":0})", "none"},
                      OutOfRangeCase{"sounds", R"({"id":"loud","channel":2e19,"file":"a.wav"})", "loud"},
                      OutOfRangeCase{"buttons", R"({"id":"b","font":{"size":300000}})", "b"},
                      OutOfRangeCase{"basicButtons", R"({"id":"r","alphaValue":7})", "r"},
                      OutOfRangeCase{"gradients", R"({"id":"g","colors":[[0,0,9],"000000"]})", "g"},
                      OutOfRangeCase{"carousels", R"({"id":"c","animo":[{"id":"s","scale":1e300}]})", "c"},
                      OutOfRangeCase{"picButtons", R"({"id":"p","pressScale":-1})", "p"}));

// Loads the theme from the source tree and is skipped when it is not there. The sounds listed
// below must exist in it by id.
TEST(ThemeFile, TheShippedThemeLoads) {
  const std::filesystem::path data = std::filesystem::path(LIVENTA_SOURCE_DIR);
  if (!std::filesystem::exists(data / "data/ru/_interface/config.json")) GTEST_SKIP() << "no shipped theme yet";
  eng::Fs fs(data, std::filesystem::temp_directory_path() / "liventa-helpers-shipped");
  eng::Trace trace;
  Env env{fs, trace};
  auto t = loadConfig(env, "data/ru/_interface/config.json");
  ASSERT_TRUE(t) << t.error();
  EXPECT_TRUE(t.value().FONTS.count("default"));
  EXPECT_TRUE(t.value().COLORS.count("default"));
  for (const char* s : {"check", "fail", "ok", "gong", "tap"}) EXPECT_TRUE(t.value().SOUNDS.byId.count(s)) << s;
  // Comparing with an empty list, and not just asking for empty(), prints the notes when the check
  // fails.
  EXPECT_EQ(t.value().notes, std::vector<std::string>{}) << "every number of the shipped theme is in range";
  std::filesystem::remove_all(std::filesystem::temp_directory_path() / "liventa-helpers-shipped");
}

}  // namespace app
