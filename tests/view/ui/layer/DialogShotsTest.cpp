// Renders each dialog and waiting layer over the fixture screen and writes
// the shots to <build>/shots/ui/ for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "tests/view/ui/layer/LayerRun.h"
#include "tests/support/LayoutShot.h"
#include "view/ui/Shortcuts.h"
#include "view/ui/cont/DigitKeyboard.h"
#include "view/ui/layer/BlockBox.h"
#include "view/ui/layer/BlockBoxUpdate.h"
#include "view/ui/layer/CameraScreen.h"
#include "view/ui/layer/GeoCheckScreen.h"
#include "view/ui/layer/LayerBlockScreen.h"
#include "view/ui/layer/LayerBox.h"
#include "view/ui/layer/LayerBoxAction.h"
#include "view/ui/layer/LayerBoxTap.h"
#include "view/ui/layer/LayerCheckConnect.h"
#include "view/ui/layer/LayerChoose.h"
#include "view/ui/layer/LayerCountEdit.h"
#include "view/ui/layer/LightBox.h"
#include "view/ui/layer/LightBoxLayer.h"
#include "view/ui/layer/PhonePanel.h"
#include "view/ui/layer/ScreenBasis.h"
#include "view/ui/layer/Splash.h"
#include "view/ui/layer/WhiteBox.h"
#include "view/ui/text/Text.h"

namespace app::layertest {
namespace {

// Builds a centred text 600 wide and hands over its ownership to the layer that adds it. White is
// the default for dark layers; light ones pass "black".
std::unique_ptr<Text> text(LayerRun& r, const std::string& t, const std::string& colour = "white") {
  return std::make_unique<Text>(*r.app, Value(t), 600, "alertText", HAlign::Center, colour);
}

TEST(DialogShots, EachLayer) {
  // name becomes both the shot's file name and the trace label, so two cases with the same name
  // would overwrite each other's picture.
  struct Case {
    const char* name;
    std::function<void(LayerRun&)> show;
    // How long the layer runs before the shot. Cases that leave it out get 1000 ms; "busy" is
    // taken after 250.
    double ms = 1000;
  };
  const Case cases[] = {
      {"light-box",
       [](LayerRun& r) {
         auto& b = openLayer<LightBox>(*r.app);
         b.add(text(r, "Борщ с пампушками"));
         b.add(text(r, "Свёкла, капуста, сметана; подаётся с чесночными пампушками."));
       }},
      {"light-box-layer",
       [](LayerRun& r) {
         auto& b = openLayer<LightBoxLayer>(*r.app, 600.0);
         b.add(text(r, "Описание раздела"));
       }},
      {"white-box",
       [](LayerRun& r) {
         auto& b = openLayer<WhiteBox>(*r.app);
         b.add(text(r, "Правила программы", "black"));
         b.add(text(r, "Скидка действует по будням до 17:00.", "black"));
       }},
      {"phone-panel", [](LayerRun& r) { openLayer<PhonePanel>(*r.app, r.app->settings.callNumbers); }},
      {"layer-choose",
       [](LayerRun& r) {
         // No callback is passed, as nothing is chosen before the shot.
         openLayer<LayerChoose>(*r.app, std::vector<std::string>{"Отправить на почту", "Распечатать"},
                                nullptr);
       }},
      {"layer-box",
       [](LayerRun& r) {
         auto& b = openLayer<LayerBox>(*r.app);
         // The text is inserted directly, so it has to be placed by hand. Its width is contentW(),
         // so half the remaining width centres it, and it starts 70 below the top of the inner
         // box.
         auto& t = b.insert(
             std::make_unique<Text>(*r.app, Value("Заказ отправлен. Мы перезвоним вам в течение часа."),
                                    b.contentW(), "alertText", HAlign::Center, "white"));
         t.x = (b.boxW - b.contentW()) / 2;
         t.y = b.box().y + 70;
       }},
      {"layer-box-tap", [](LayerRun& r) { openLayer<LayerBoxTap>(*r.app); }},
      {"layer-box-action",
       [](LayerRun& r) {
         openLayer<LayerBoxAction>(*r.app).setText("Оцените нас в магазине приложений — это займёт минуту");
       }},
      {"camera-none",
       [](LayerRun& r) {
         // Has to come before the layer opens, so that it comes up in its state without a camera.
         r.line("camera-unavailable");
         openLayer<CameraScreen>(*r.app);
       }},
      {"splash", [](LayerRun& r) { openLayer<Splash>(*r.app, "data/img/icons/logo.png"); }},
      {"screen-basis",
       [](LayerRun& r) {
         // Goes into the current view and not the overlay, because it acts as a page and not as a
         // layer over one.
         auto& f = r.rt->currentView()->insert(
             std::make_unique<ScreenBasis>(*r.app, "Мои заказы", Value{{"id", "lobby"}}, true));
         auto& t = f.cont().insert(text(r, "Заказов пока нет", "black"));
         t.x = 100;
         t.y = 500;
       }},
      {"busy", [](LayerRun& r) { setBusy(*r.app, true); }, 250},
      {"block-box", [](LayerRun& r) { openLayer<BlockBox>(*r.app, 0.95, "4711"); }},
      {"block-box-update",
       [](LayerRun& r) {
         openLayer<BlockBoxUpdate>(*r.app, "Доступна новая версия", "https://liventa.ru/app/");
       }},
      {"layer-block-screen", [](LayerRun& r) { openLayer<LayerBlockScreen>(*r.app); }},
      {"check-connect",
       [](LayerRun& r) {
         // The network goes off first, so the layer finds no connection when it opens.
         r.line("net off");
         openLayer<LayerCheckConnect>(*r.app, nullptr, "id-0042");
       }},
      {"geo-check", [](LayerRun& r) { openLayer<GeoCheckScreen>(*r.app); }},
      {"count-edit",
       [](LayerRun& r) {
         openLayer<LayerCountEdit>(*r.app, Value{{"name", "Рама проходная"}, {"count", 12}});
       }},
      {"digit-keyboard",
       [](LayerRun& r) {
         // On a blank page: the fixture's own texts are for layers over them.
         auto& page = r.rt->currentView()->insert(std::make_unique<eng::Rect>(r.rt->stage.contentWidth(), r.rt->stage.contentHeight()));
         // Opaque white over the whole content area hides the fixture's texts. The page is
         // inserted before the pad, so the pad is drawn on top of it.
         page.fill = eng::Paint::solid({1, 1, 1, 1});
         auto& pad = r.rt->currentView()->insert(std::make_unique<DigitKeyboard>(*r.app, 600));
         pad.x = 60;
         pad.y = 300;
         // Enters 1250 digit by digit, so the shot shows a filled display.
         for (const char* k : {"1", "2", "5", "0"}) pad.addDigit(k);
       }},
  };
  const auto dir = std::filesystem::path(LIVENTA_BINARY_DIR) / "shots" / "ui";
  // Creates missing parent directories as well, and is no error if they already exist.
  std::filesystem::create_directories(dir);
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new run for each case keeps a layer, or a switched-off network or camera, from leaking
    // into the next shot.
    LayerRun run;
    // The fixture must know what to show before it is opened, and the clock then runs so that the
    // layer can settle before the picture is taken.
    run.fixture(c.show);
    run.line("open fixture");
    run.run(c.ms);
    auto r = run.rt->writeShot(dir / (std::string(c.name) + ".png"));
    // The error text is read only when writing failed. The check does not stop the loop, so the
    // layout is still tested and the other shots are still written.
    EXPECT_TRUE(r) << (r ? "" : r.error());
    // Goes by the live scene and not the written picture, so it has to come while this run still
    // exists.
    EXPECT_TRUE(testsup::layoutClean(*run.rt, c.name));
  }
}

}  // namespace
}  // namespace app::layertest
