/*
 * Checks that theme colours and gradients reach drawable objects, then draws a sample of the
 * shipped theme. The Painting tests load a small theme from a string into a running app and call
 * the colour helpers on shapes, texts, pictures and groups. The last test loads the real config
 * and labels, builds a page by hand from fonts, colours and button styles, writes it as an image
 * and reads the pixels back.
 */
#include "main/Paint.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/display/Picture.h"
#include "engine/display/Shapes.h"
#include "engine/display/TextObject.h"
#include "main/DisplayHelpers.h"
#include "main/Labels.h"
#include "main/Money.h"
#include "tests/main/AppRun.h"

namespace app {

namespace {

// A small theme holding the colours and gradients the Painting tests name. The "default" colour is
// black, the one an unknown id must fall back to.
const char* kTheme = R"({
  "sounds": [],
  "colors": [{"id": "default", "color": "000000"}, {"id": "brand", "color": "5b2a86"},
             {"id": "half", "color": "80ff00"}],
  "gradients": [{"id": "fade", "colors": ["ffffff", "5b2a86"], "alphas": [1, 0], "direction": "down"},
                {"id": "side", "colors": ["000000", "ff0000"], "alphas": [1, 1], "direction": "left"}],
  "fonts": [{"id": "default", "color": "default", "face": "", "size": 24, "allowResize": "false"}],
  "buttons": [], "basicButtons": [], "carousels": [], "lists": [], "picButtons": []
})";

// Turns channels from 0..255 into fractions, so 0x80 becomes 128 / 255. The tests compare colours
// with ==, so a rounded literal such as 0.5 would not match.
eng::Color rgb(int r, int g, int b, double a = 1) { return {r / 255.0, g / 255.0, b / 255.0, a}; }

class Painting : public ::testing::Test {
 protected:
  void SetUp() override {
    auto t = parseTheme(kTheme);
    ASSERT_TRUE(t) << t.error();
    app.theme = std::move(t.value());
    // Set after the assignment, since that replaces the whole theme object.
    app.theme.setTrace(&run.rt->trace);
  }
  // Counts console lines that contain the text; a line holding it twice still counts once.
  int console(const std::string& part) const {
    int n = 0;
    for (const auto& e : run.rt->trace.eventsOf("console"))
      n += e["line"].get<std::string>().find(part) != std::string::npos;
    return n;
  }
  // Must stay declared before app: members are initialised in this order, and app refers into run.
  test::AppRun run;
  App& app = *run.app;
};

}  // namespace

TEST_F(Painting, ColourHelpersFillWithTheThemeHexValues) {
  eng::Rect r(10, 10);
  ASSERT_TRUE(colorMe1(app, r, "brand"));
  EXPECT_EQ(r.fill.kind, eng::Paint::Kind::Solid);
  EXPECT_EQ(r.fill.color, rgb(0x5b, 0x2a, 0x86));

  // The colour's own alpha is not applied: opaque, whatever the list holds.
  ASSERT_TRUE(colorFill(r, Color{128 / 255.0, 1, 0, 0.2}));
  EXPECT_EQ(r.fill.color, rgb(0x80, 0xff, 0x00));

  ASSERT_TRUE(colorMe(app, r, "fade", true));
  EXPECT_EQ(r.fill.kind, eng::Paint::Kind::Gradient);
  EXPECT_EQ(r.fill.color, rgb(0xff, 0xff, 0xff));
  EXPECT_EQ(r.fill.color2, rgb(0x5b, 0x2a, 0x86, 0));  // the alphas go with their stops
  EXPECT_EQ(r.fill.dir, eng::GradientDir::Down);

  eng::Circle c(5);
  // The second colour is ff0000 with alpha 1, so it compares equal to the opaque rgb(255, 0, 0).
  ASSERT_TRUE(gradient(app, c, "side"));
  EXPECT_EQ(c.fill.dir, eng::GradientDir::Left);
  EXPECT_EQ(c.fill.color2, rgb(255, 0, 0));
}

TEST_F(Painting, TextsTakeItAsTextColourAndPicturesAsTint) {
  eng::TextStyle ts;
  ts.text = "Привет";
  eng::TextObject t(ts);
  // A text takes the paint in its own fill, so a gradient works on it and a later solid colour
  // replaces it.
  ASSERT_TRUE(gradient(app, t, "fade"));
  EXPECT_EQ(t.fill.kind, eng::Paint::Kind::Gradient);
  ASSERT_TRUE(colorMe1(app, t, "half"));
  EXPECT_EQ(t.fill.color, rgb(0x80, 0xff, 0));

  eng::Picture p(std::make_shared<eng::Bitmap>());
  ASSERT_TRUE(colorMe1(app, p, "brand"));
  // The tint is optional and must be present before the next line dereferences it.
  ASSERT_TRUE(p.tint);
  EXPECT_EQ(*p.tint, rgb(0x5b, 0x2a, 0x86));
  EXPECT_FALSE(colorMe(app, p, "fade"));  // no gradient tint: left as it was
  EXPECT_EQ(*p.tint, rgb(0x5b, 0x2a, 0x86));
}

TEST_F(Painting, GroupsAndUnknownIdsDegradeWithAConsoleLine) {
  eng::Group g;
  EXPECT_FALSE(colorMe1(app, g, "brand"));
  // Counted before the next colorMe1 call, so only the refused group can have written the line.
  EXPECT_EQ(console("@ colorMe1"), 1);
  eng::Rect r(1, 1);
  ASSERT_TRUE(colorMe1(app, r, "nosuch"));  // the theme's default colour
  EXPECT_EQ(r.fill.color, rgb(0, 0, 0));
}

// A sample of the real theme: fonts, colours and the text-button styles, drawn
// by hand (no component), written as a shot to look at.
TEST(ThemeSample, RealThemeAndLabelsDrawASampleShot) {
  test::AppRun run;
  App& app = *run.app;
  eng::Runtime& rt = *run.rt;
  auto theme = loadConfig(app.env, app.env.interfaceDir() + "config.json");
  ASSERT_TRUE(theme) << theme.error();
  app.theme = std::move(theme.value());
  app.theme.setTrace(&rt.trace);
  auto labels = loadVars(app.env, app.env.interfaceDir() + "interface.txt");
  ASSERT_TRUE(labels);
  app.LABELS = *labels;

  eng::Group& scene = rt.stage.sceneLayer();
  const Layout l = runLayout(app);
  auto& bg = add(scene, makeBg(app), "bg");
  colorMe1(app, bg, "white");

  // Builds a text the way the theme describes it: face and colour come from the font record, and
  // the size is worked out from that record and the app's current font grade.
  auto text = [&](const std::string& s, const std::string& fontId) {
    const FontStyle& f = app.theme.getFont(fontId);
    eng::TextStyle st{s, f.face};
    st.size = layoutFontSize(f, app.grade.FONT_CUR_GRADE);
    auto t = std::make_unique<eng::TextObject>(st);
    colorFill(*t, f.color);
    return t;
  };

  // Header bar in the brand gradient with a white title.
  auto& header = add(scene, makeRect(l.W, HEADER_H), "header");
  colorMe(app, header, "btnBrand");
  auto& title = add(scene, text("Ливента", "mainHeaderWhite"), "title");
  align(title, header);

  // The entries own their text objects, so the list is moved into alignObjList below and must not
  // be used after that.
  std::vector<Named> lines;
  lines.push_back({text("Выберите тариф", "mainHeader"), "h"});
  lines.push_back({text(getLabel(app.LABELS, "recipeHeader1"), "lobbyText"), "label"});
  lines.push_back({text("Сумма покупки: " + moneyString(12500), "userPercentText"), "money"});
  lines.push_back({text(getLabel(app.LABELS, "noConnection"), "resultRecRed"), "fail"});
  lines.push_back({text("Версия 1.0 · ёЁ щЩ ъЪ", "LobbyVersionText"), "version"});
  auto placed = alignObjList(app, l.getContentX(), l.getContentY() - 30, std::move(lines), 16, scene);
  // Kept to place the button grid under the last line of text.
  const eng::DisplayObject* last = placed.back().first;

  // The text-button styles as they look: face gradient, round corners, border, caption.
  struct Sample {
    const char* id;
    const char* caption;
  } samples[] = {{"basicButton", "Войти"},      {"buttonCheckOk", "Готово"},   {"banButtonActive", "Заблокировать"},
                 {"buttonBottom", "Назад"},     {"backBtnDark", "Отмена"},     {"buttonList", "Кафе «Ёлка»"},
                 {"namazDoneSmall", "Оплата ₽"}, {"buttonCountRed", "Удалить"}};
  std::vector<Owned> buttons;
  // Two columns with a gap of 20 fill the content width: at 720 a button is 350 wide, and 350 + 20
  // + 350 = 720.
  const double bw = (l.getContentW() - 20) / 2, bh = 96;
  for (auto& s : samples) {
    const ButtonStyle& st = app.theme.getRecord(s.id);
    auto g = std::make_unique<eng::Group>();
    auto& face = add(*g, makeRect(bw, bh, st.borderRound), "bg");
    colorMe(app, face, st.normal);
    face.alpha = st.alphaValue;
    face.stroke = eng::Paint::solid(toEng(st.borderColor));
    // Borders thinner than 2 are widened to 2 so that they show in the sample.
    face.strokeWidth = std::max(st.borderSize, 2.0);
    auto& cap = add(*g, text(s.caption, st.font), "txt");
    align(cap, face);
    // Must follow align, which sets the position first; styles that are not centred then replace
    // only x with their left inset.
    if (!st.isCenter) cap.x = st.hSpace;
    buttons.push_back(std::move(g));
  }
  auto& grid = add(scene, std::make_unique<eng::Group>(), "buttons");
  // Lays the buttons out inside the group, which is then moved as a whole to its place on the
  // page.
  alignGrid(app, 2, std::move(buttons), 20, grid);
  grid.x = l.getContentX();
  grid.y = last->y + last->height() + 40;
  // Runs one frame between building the page and taking the shot.
  rt.step(eng::Runtime::kFrameMs);

  const auto dir = std::filesystem::path(LIVENTA_BINARY_DIR) / "shots";
  std::filesystem::create_directories(dir);
  const auto file = dir / "theme-sample.png";
  ASSERT_TRUE(rt.writeShot(file));

  auto bmp = eng::BitmapLoader::loadFile(file);
  ASSERT_TRUE(bmp);
  size_t nonWhite = 0;
  std::set<uint32_t> colours;
  for (uint32_t p : bmp->pixels) {
    nonWhite += p != 0xffffffffu;
    // The set stops growing at 1000 entries; the check below needs just over 50, and a full count
    // would cost time and memory.
    if (colours.size() < 1000) colours.insert(p);
  }
  // At least a twentieth of the pixels, 5 percent, must differ from opaque white, the colour of
  // the background.
  EXPECT_GT(nonWhite, bmp->pixels.size() / 20) << "the sample is (nearly) blank";
  EXPECT_GT(colours.size(), 50u);
  // The header's brand purple, from the theme's gradient, just below the top edge.
  const uint32_t top = bmp->pixels[static_cast<size_t>(4) * bmp->width + 4];
  const int r = (top >> 16) & 0xff, g = (top >> 8) & 0xff, b = top & 0xff;
  // Purple has more blue than red and more red than green; 5b2a86, for example, is 91, 42, 134.
  // The order is tested instead of exact values because a gradient shifts them.
  EXPECT_GT(r, g);
  EXPECT_GT(b, r);
}

}  // namespace app
