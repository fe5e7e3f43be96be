// Every component of the library on one fixture scene, rendered to a PNG
// (build dir, shots/) for a look; the picture must not be blank.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/view/ui/UiRun.h"
#include "tests/support/LayoutShot.h"
#include "view/ui/button/Button.h"
#include "view/ui/button/Button2.h"
#include "view/ui/button/ButtonPic.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/content/Pic.h"
#include "view/ui/panel/TextBar.h"
#include "view/ui/text/Image.h"
#include "view/ui/text/Line.h"
#include "view/ui/text/Text.h"
#include "view/ui/text/TextField.h"

namespace app::test {
namespace {

// Places a component before handing it to the group. The group owns it from then on, and the
// reference lets the caller go on styling it.
template <class T>
T& at(eng::Group& g, std::unique_ptr<T> c, double x, double y) {
  c->x = x;
  c->y = y;
  return g.insert(std::move(c));
}

// Lays the components out by hand in rows on a scene 800 wide: x = 40 with a width of 720 leaves
// 40 on both sides. Positions are absolute, so a taller row means moving the ones below it; the
// test runs a layout check on the result.
void showcase(App& app, eng::Group& scene) {
  at(scene, std::make_unique<TextBar>(app, 800, 100, "Компоненты: Ёжик съел щи", "cityHeader", "panelBg"), 0, 0);
  at(scene, std::make_unique<Text>(app, "Итого$150 ₽", 360, "basicText"), 40, 120);
  at(scene, std::make_unique<Text>(app, "Строка^вторая строка", 360, "basicText", HAlign::Right, "red"), 400, 120);
  at(scene, std::make_unique<Text>(app, "Очень длинное название тарифа", std::nullopt, "basicText", HAlign::Left,
                                   "", 20),
     40, 230);
  at(scene, std::make_unique<Line>(app, 720, "brand", 2), 40, 280);
  at(scene, std::make_unique<Image>(app, "data/img/icons/logo.png", 80), 40, 300);
  auto& tinted = at(scene, std::make_unique<Pic>(app, "data/img/icons/nfc.png", 100, 100, 10), 620, 290);
  tinted.setColor("brand");
  auto& pic = at(scene, std::make_unique<Pic>(app, "data/img/icons/good.png", 100, 100, 10), 140, 290);
  pic.setBgColor("mist");
  pic.setBorder(2, "brand");
  // A picture that does not exist, on purpose: the rest of the scene must still be drawn.
  at(scene, std::make_unique<Pic>(app, "nothing-here.png", 100), 260, 290);
  at(scene, std::make_unique<ButtonPic>(app, "call", 110, 110), 380, 290);
  at(scene, std::make_unique<ButtonPic>(app, "scan", 110, 110), 500, 290);
  at(scene, std::make_unique<Button>(app, "Войти", 720, 100, "basicButton"), 40, 420);
  auto& off = at(scene, std::make_unique<Button>(app, "Недоступно", 350, 90, "basicButton"), 40, 540);
  off.disable();
  at(scene, std::make_unique<TextBar>(app, std::nullopt, std::nullopt, "< Назад", "cityHeader", "brand", 10, false),
     410, 540);
  at(scene, std::make_unique<Button2>(app, "Тариф «Гость»", "1 500 ₽", 720, 100, "basicButton"), 40, 650);
  at(scene, std::make_unique<Button>(app, "Кнопка во всю ширину содержимого"), 40, 770);

  // The box ends at 930 + 220 = 1150, above the field at 1180. Four rows of 80 need at least 320,
  // more than its 220, so the content overflows.
  auto& list = at(scene, std::make_unique<ScrollBox>(app, 720, 220, true), 40, 930);
  for (int i = 1; i <= 4; ++i)
    list.add(std::make_unique<Button2>(app, "Строка списка " + std::to_string(i), std::to_string(i * 100) + " ₽", 680,
                                       80, "basicButton"),
             "", true, 10);
  list.ok();

  // TextField is a function here, not a constructor call: it hands back a reference, so there is
  // no unique_ptr to pass to at(), and the position is set afterwards.
  auto& field = TextField(app, "demo@liventa.ru", 720, 80, 36, "Логин");
  field.x = 40;
  field.y = 1180;
}

TEST(ShotTest, EveryComponentIsDrawnReadably) {
  UiRun run;
  showcase(*run.app, run.scene());
  run.run(100);
  const auto dir = std::filesystem::path(LIVENTA_BINARY_DIR) / "shots";
  std::filesystem::create_directories(dir);
  const auto file = dir / "ui-components.png";
  ASSERT_TRUE(run.rt->writeShot(file).ok());
  EXPECT_TRUE(testsup::layoutClean(*run.rt, "ui-components"));

  // Reads the PNG back from disk, so the count below is of what was really written.
  auto bmp = eng::BitmapLoader::loadFile(file);
  ASSERT_TRUE(bmp);
  // Counts the pixels that are not pure white, with the top byte masked off. More than a fifth
  // must be inked: of 100 pixels, 100 / 5 = 20, so at least 21.
  size_t inked = 0;
  for (uint32_t px : bmp->pixels)
    if ((px & 0xFFFFFF) != 0xFFFFFF) ++inked;
  EXPECT_GT(inked, bmp->pixels.size() / 5) << "the shot is (nearly) blank";
}

}  // namespace
}  // namespace app::test
