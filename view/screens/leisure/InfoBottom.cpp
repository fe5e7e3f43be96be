#include "view/screens/leisure/InfoBottom.h"

#include "main/DisplayHelpers.h"
#include "main/Layout.h"
#include "run/Navigation.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/ButtonPic.h"

namespace app::screens {

eng::Group& buildInfoBottom(App& app, eng::Group& view, double buttonW, double gap, Action onCall) {
  auto& nav = uikit::add(view, std::make_unique<eng::Group>(), "nav");
  // The tap handler outlives this call, so it holds a pointer to the App, which must outlive the
  // button.
  App* a = &app;
  auto& back = uikit::add(nav,
                          std::make_unique<ButtonPic>(app, "back", buttonW, buttomBottomH,
                                                      [a](const Value&) { gotoScreen(*a, "lobby"); }),
                          "back");
  auto& call = uikit::add(
      nav, std::make_unique<ButtonPic>(app, "call", buttonW, buttomBottomH, std::move(onCall)), "call");
  call.alpha = 0.8;
  call.scale(0.8);
  alignGrid(app, 3, {&back, &call}, gap);
  return nav;
}

}  // namespace app::screens
