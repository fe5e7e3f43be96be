// The panels, buttons and small containers on fixture screens, shot to
// <build>/shots/panels/ for a look; each shot must not be blank.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/display/Picture.h"
#include "main/Sound.h"
#include "tests/view/ui/layer/LayerRun.h"
#include "tests/support/LayoutShot.h"
#include "view/ui/Shortcuts.h"
#include "view/ui/button/ImgButton.h"
#include "view/ui/button/Record.h"
#include "view/ui/button/Switch.h"
#include "view/ui/button/Switcher.h"
#include "view/ui/cont/FormField.h"
#include "view/ui/cont/Header.h"
#include "view/ui/cont/HeaderLine.h"
#include "view/ui/cont/Img.h"
#include "view/ui/cont/Lines.h"
#include "view/ui/cont/ListButtons.h"
#include "view/ui/cont/LoadBar.h"
#include "view/ui/cont/RadioRow.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/cont/TextList.h"
#include "view/ui/panel/BackCorner.h"
#include "view/ui/panel/Dots.h"
#include "view/ui/panel/HeaderSplit.h"
#include "view/ui/panel/Matrix.h"
#include "view/ui/panel/ScrollFade.h"
#include "view/ui/panel/ShareControls.h"
#include "view/ui/panel/SideButtons.h"
#include "view/ui/panel/SoundBar.h"
#include "view/ui/panel/Table.h"
#include "view/ui/panel/TextCircle.h"
#include "view/ui/panel/TwoButtonBar.h"
#include "view/ui/text/TextLines.h"

namespace app::layertest {
namespace {

// Creating the directories does nothing when they already exist, so each shot may call this.
std::filesystem::path shotDir() {
  auto d = std::filesystem::path(LIVENTA_BINARY_DIR) / "shots" / "panels";
  std::filesystem::create_directories(d);
  return d;
}

// Places the component before handing it over. The group owns it from then on, and the returned
// reference lets the caller go on setting it up with its own type.
template <class T>
T& at(eng::Group& g, std::unique_ptr<T> c, double x, double y) {
  c->x = x;
  c->y = y;
  return g.insert(std::move(c));
}

// Writes the shot and checks it holds more than the white background and,
// with checkLayout, that the layout check finds nothing.
void shoot(LayerRun& run, const std::string& name, double inkedShare = 0.05, bool checkLayout = true) {
  const auto file = shotDir() / (name + ".png");
  auto r = run.rt->writeShot(file);
  // A failed assertion here leaves only this helper; the calling test carries on with its next
  // line.
  ASSERT_TRUE(r) << (r ? "" : r.error());
  if (checkLayout) EXPECT_TRUE(testsup::layoutClean(*run.rt, name));
  // Reads the written file back, so the blank check also covers the encoding and the path.
  auto bmp = eng::BitmapLoader::loadFile(file);
  ASSERT_TRUE(bmp);
  size_t inked = 0;
  // The mask drops the top byte, so a pixel counts as background when its three colour bytes are
  // all 255, whatever the top byte holds.
  for (uint32_t px : bmp->pixels) inked += (px & 0xFFFFFF) != 0xFFFFFF;
  // The share is a strict lower bound: with the default of 0.05, a shot of 1,000,000 pixels needs
  // more than 50,000 that are not white.
  EXPECT_GT(inked, bmp->pixels.size() * inkedShare) << name << " is (nearly) blank";
}

// Opens the lobby with empty parameters and gives its view, to which the gallery tests add their
// components. The view belongs to the runtime, so the reference is good only while that screen
// stays current.
eng::Group& freshScreen(LayerRun& run) {
  EXPECT_TRUE(run.rt->gotoScreen("lobby", nlohmann::json::object()));
  return *run.rt->currentView();
}

TEST(GalleryShots, HeadersTablesPagersAndPictures) {
  LayerRun run;
  App& app = *run.app;
  auto& s = freshScreen(run);
  at(s, std::make_unique<Header>(app, 1, "Заголовок"), 0, 0);
  at(s,
     std::make_unique<HeaderSplit>(app, 800, 90, "Итого к оплате", "1 500 ₽", "cityHeader", "cityHeader",
                                   "panelBg"),
     0, 110);
  at(s,
     std::make_unique<Table>(app, 720,
                             std::vector<Table::Row>{{"Аренда лесов на объекте у реки", "12 000 ₽"},
                                                     {"Доставка", "1 500 ₽"},
                                                     {"Монтаж и демонтаж", "900 ₽"}},
                             2, "tableText", "tableRecBg", 0.2, 12, 10),
     40, 220);
  auto& dots = at(s, std::make_unique<Dots>(app, 3), 400, 600);
  // Built with 3 dots and then changed to 5, so the shot shows the pager after a count change and
  // not just as constructed.
  dots.setCount(5, 2);
  dots.makeSiders(1.3);
  at(s, std::make_unique<SideButtons>(app, 800, 90, 2, 5, nullptr), 0, 640);
  auto& sw = at(s, std::make_unique<Switch>(app, "scan", "cross", 100, 100, nullptr), 40, 760);
  // One switch is turned off and its twin beside it is left as built, so both looks appear in the
  // same shot.
  sw.setActive(false, true);
  at(s, std::make_unique<Switch>(app, "scan", "cross", 100, 100, nullptr), 160, 760);
  at(s, makeImgButton(app, app.theme.getButton("arrowLeft")), 300, 760);
  // The same picture four times at the same size: plain, blurred, with saturation 0 and faded. Any
  // difference between the four in the shot comes from the effect alone.
  at(s, std::make_unique<Img>(app, "data/img/splash.jpg", 160), 40, 900);
  at(s, std::make_unique<Img>(app, "data/img/splash.jpg", 160), 220, 900).blur();
  at(s, std::make_unique<Img>(app, "data/img/splash.jpg", 160), 400, 900).saturate(0);
  at(s, std::make_unique<Img>(app, "data/img/splash.jpg", 160), 580, 900).fade();
  // Gives the components some app time before the frame is written.
  run.run(400);
  shoot(run, "01-headers-tables-pagers");
}

TEST(GalleryShots, FormFields) {
  LayerRun run;
  App& app = *run.app;
  auto& s = freshScreen(run);
  at(s, std::make_unique<Header>(app, 2, "Анкета"), 0, 0);
  at(s, std::make_unique<FormField>(app, 720, nullptr, "userInput", "left", "Имя", true, 2), 40, 200);
  at(s, std::make_unique<FormField>(app, 720, nullptr, "phone", "left", "Телефон", true, 3), 40, 330);
  at(s, std::make_unique<FormField>(app, 720, nullptr, "email", "center", "Почта"), 40, 460);
  run.run(100);
  // Asks for a fifth of the default ink share, 1% instead of 5%, as three fields and a header
  // leave most of the screen white.
  shoot(run, "02-form-fields", 0.01);
}

TEST(GalleryShots, RecordsSwitchersAndBars) {
  LayerRun run;
  App& app = *run.app;
  // The tap checks at the end read "sound" events from this same trace, so the sounds are loaded
  // into the app's audio before any button is pressed.
  loadSounds(app.theme, *app.audio, run.rt->trace);
  // Filled in before the bottom bars are constructed further down, so that their button captions
  // are there to look up.
  app.LABELS = {{"backBottomPanel", "Назад"},
                {"publishBottomPanel", "Опубликовать"},
                {"closeBottomPanel", "Закрыть"},
                {"okBottomPanel", "Готово"}};
  auto& s = freshScreen(run);
  // Both records count into this one variable, so a tap that got through the disabled record would
  // show up in the total. It is captured by reference and has to outlive the taps below.
  int taps = 0;
  at(s,
     std::make_unique<Record>(app, "Запись списка", 350, std::nullopt, "menuRecord",
                              [&](const Value&) { ++taps; }),
     40, 30);
  auto& off = at(s,
                 std::make_unique<Record>(app, "Недоступна", 330, std::nullopt, "menuRecord",
                                          [&](const Value&) { ++taps; }),
                 430, 30);
  off.disable(true);
  // A record described by data instead of by a caption: a picture with its scale, and a list of
  // texts that each name their own style.
  const Value rune = {{"id", "_fehu"},
                      {"img", "data/img/icons/star.png"},
                      {"scaleRatio", 0.5},
                      {"recs",
                       {{{"text", "Феху"}, {"style", "basicTextHeader"}},
                        {{"text", "Перевёрнутая: потеря, которую можно вернуть"}, {"style", "basicText"}}}}};
  at(s, std::make_unique<ImageRecord>(app, rune, 720, std::nullopt, "menuRecord"), 40, 190);
  auto& sw =
      at(s, std::make_unique<Switcher>(app, "Звук включён", 340, 90, "basicButton", "menuRecord"), 40, 420);
  // Switched off after construction, to set it beside the one above, which stays on until the tap
  // at the end.
  at(s, std::make_unique<Switcher>(app, "Звук выключен", 340, 90, "basicButton", "menuRecord"), 420, 420)
      .setState(false);
  at(s,
     std::make_unique<ListButtons>(app, 340, 0, std::vector<std::string>{"Зал", "Терраса", "Бар"}, nullptr,
                                   90.0),
     40, 540)
      .setRadio(2, true);
  auto& load = at(s, std::make_unique<LoadBar>(app, 340, 40), 420, 560);
  load.setValue(60);
  auto& sound = at(s, std::make_unique<SoundBar>(app, 340, 40), 420, 630);
  sound.setValue(35, true);
  at(s, std::make_unique<TextCircle>(app, 50, "7", "textCircleText"), 420, 700);
  at(s, std::make_unique<BackCorner>(app, 120, 100, [](const Value&) {}), 560, 700);
  at(s, std::make_unique<TextList>(app, "Кофе\nЗавтрак", 300, "basicText"), 40, 830);
  at(s, std::make_unique<HeaderLine>(app, "Заголовок раздела", 340), 420, 830);
  at(s, std::make_unique<ScrollFade>(app, 340, 25), 420, 960);
  at(s, std::make_unique<OkCancel>(app, 800, nullptr, nullptr, nullptr, nullptr), 0, 1020);
  at(s, std::make_unique<BackSubmit>(app, 800, nullptr, nullptr, nullptr, nullptr), 0, 1160).disable();
  at(s, std::make_unique<ShareControls>(app, 800, nullptr, nullptr), 0, 1280);
  // Longer than in the other gallery tests, which run 400 ms at most before their shots.
  run.run(1300);
  shoot(run, "03-records-switchers-bars");

  // A disabled record is silent; a live one plays the tap sound.
  run.line("tap \"Недоступна\"");
  // The disabled record is tapped first, while the counter and the sound list are still empty. In
  // the other order, the live record's tap would have to be subtracted from both checks.
  EXPECT_EQ(taps, 0);
  EXPECT_TRUE(run.events("sound", "id").empty());
  run.line("tap \"Запись списка\"");
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(run.events("sound", "id"), std::vector<std::string>{"tap"});
  run.line("tap \"Звук включён\"");
  // The switcher was never set by hand, so a false value after one tap also shows that it starts
  // switched on.
  EXPECT_FALSE(sw.getValue());
}

TEST(GalleryShots, ListsOfBlocksAndPictureRows) {
  LayerRun run;
  App& app = *run.app;
  auto& s = freshScreen(run);
  at(s, std::make_unique<Header>(app, 4, "Разделы"), 0, 0);
  std::vector<LineSplitHeader> blocks{{"Кто мы", "\nКоманда.", {"Команда."}},
                                      {"Что делаем", "\nТексты.", {"Тексты."}}};
  // Declared before the list whose callback writes to it by reference. It stays empty until a
  // block is tapped, and a block without a "header" would leave it empty too.
  std::string picked;
  at(s, std::make_unique<Lines>(app, 720, blocks, [&](const Value& r) { picked = r.value("header", ""); }),
     40, 130);
  at(s,
     std::make_unique<RadioRow>(app,
                                std::vector<RadioRow::Item>{{"data/img/icons/star.png", "a"},
                                                            {"data/img/icons/good.png", "b"},
                                                            {"data/img/icons/home.png", "c"}},
                                nullptr),
     40, 420)
      .mark(2);
  std::vector<std::unique_ptr<eng::DisplayObject>> tiles;
  // Five numbered circles at three per row leave the second row part filled, and the numbers make
  // the order readable in the shot.
  for (int i = 0; i < 5; ++i) tiles.push_back(std::make_unique<TextCircle>(app, 40, std::to_string(i + 1), "textCircleText"));
  at(s, std::make_unique<Matrix>(app, std::move(tiles), 720, 3), 40, 760);
  run.run(400);
  shoot(run, "04-lines-rows-matrix");
  // Tapped after the shot, so that whatever the tap changes on the screen cannot get into the
  // picture.
  run.line("tap \"Что делаем\"");
  EXPECT_EQ(picked, "Что делаем");
}

// A marked-up page as the help and tour layers lay it out: a sub-header, plain
// lines and a header line over its body.
TEST(GalleryShots, MarkedUpText) {
  LayerRun run;
  App& app = *run.app;
  auto& s = freshScreen(run);
  auto& page = at(s, std::make_unique<ScrollBox>(app, 800, 1200), 0, 100);
  // The object itself is not kept: constructing it puts the lines into the page. In the text, "//"
  // starts the sub-header and "^" parts a header from its body.
  TextLines(app,
            "Как отметить визит\n//1. Вход\nВойдите с логином и паролем, которые выдала программа.\n"
            "Если нет связи^Терминал предложит позвонить: код карты и тариф он наберёт сам.\n"
            "Поддержка^Звоните на горячую линию: мы отвечаем каждый день с 9 до 21.",
            0.9 * page.boxW, "basicText", page, 50, 40);
  // Called once all the lines are in, and before the run and the shot.
  page.ok();
  run.run(400);
  shoot(run, "05-marked-up-text");
}

}  // namespace
}  // namespace app::layertest
