/*
 * Assembles the footer from a text bar, two parts that start hidden and a call button, with one
 * flag separating the two uses. With the flag set, the whole footer is hidden, the update bar gets
 * its action and a cover is laid over the rest. The button actions read addresses and phone
 * numbers from the settings when tapped, so a value changed after building is the one used.
 */
#include "view/screens/terminal/Footer.h"

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/ButtonPic.h"
#include "controller/phone/HotLine.h"
#include "view/screens/terminal/ThiefAlertLayer.h"
#include "view/ui/panel/TextBar.h"

namespace app::screens {

eng::Group& buildFooter(App& app, eng::Group& view, bool allHidden) {
  auto L = uikit::layoutOf(app);
  double W = L.getScreenW(), H = L.getScreenH();
  // The callbacks outlive this function and keep this pointer, so the app has to outlive the
  // footer.
  App* a = &app;

  auto& footer = uikit::add(view, std::make_unique<eng::Group>(), "footer");
  footer.y = H - 150;
  footer.isVisible = !allHidden;

  uikit::add(footer, std::make_unique<TextBar>(app, W, 150, "Ливента", "mainHeaderWhiteSmall", "mainHeaderBgColorStats"),
             "footerBg");

  auto& updateAlert = uikit::add(footer,
                                 std::make_unique<TextBar>(app, W * 2 / 3, 150, "ОБНОВИТЬ ПРИЛОЖЕНИЕ",
                                                           "mainHeaderWhiteSmall", "mainScreenUpdateColor"),
                                 "updateAlert");
  // Centres the bar: a width of 900 gives a bar of 600 starting at 150.
  updateAlert.x = (W - W * 2 / 3) / 2;
  updateAlert.isVisible = false;
  if (allHidden)  // the login screen's bar leads to the update; the company screen's has no action
    updateAlert.onTap = [a](const eng::TapEvent&) {
      a->rt.system.openURL(a->settings.updateUrl);
      return true;
    };

  // No x is set, so the button stays at the left end, opposite the call button.
  auto& alertBut = uikit::add(footer,
                              std::make_unique<ButtonPic>(app, "alert", W / 6, 150,
                                                          [a](const Value&) {
                                                            openLayer<ThiefAlertLayer>(*a, a->settings.workUrl, nullptr);
                                                          }),
                              "alertBut");
  alertBut.scale(0.9);
  alertBut.isVisible = false;

  auto& callBut = uikit::add(footer,
                             std::make_unique<ButtonPic>(app, "call", W / 6, 150,
                                                         [a](const Value&) { HotLine(*a, a->settings.hotLinePhone).justCall("911"); }),
                             "callBut");
  callBut.scale(0.9);
  // The button takes the last sixth of the width: with W = 1200 it starts at 1000.
  callBut.x = W - W / 6;

  if (allHidden) {
    // Lies over the footer's top edge downwards, swallowing touches.
    auto bg = std::make_unique<eng::Rect>(W, H);
    bg->fill = eng::Paint::solid({1, 1, 1, 1});
    bg->alpha = 0.9;
    // As a child of the footer the cover shows and hides with it. It is added last, after the
    // buttons it has to lie over.
    auto& updateBg = uikit::add(footer, std::move(bg), "updateBg");
    uikit::makeFoo(updateBg);
  }
  return footer;
}

}  // namespace app::screens
