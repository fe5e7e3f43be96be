#include "view/screens/terminal/points.h"

#include "run/App.h"
#include "run/Navigation.h"
#include "model/terminal/Records.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/panel/TextBar.h"

namespace app::screens {

std::unique_ptr<eng::Scene> makePoints(App& app) { return std::make_unique<Points>(app); }

void Points::create(eng::Group& view, const nlohmann::json&) {
  auto L = uikit::layoutOf(app_);
  double W = L.getScreenW(), H = L.getScreenH();
  App* a = &app_;

  Company company(app_.terminal->company);
  uikit::add(view, std::make_unique<TextBar>(app_, W, 200, company.name(), "mainHeaderWhite", "mainHeaderBgColorStats"),
             "header");

  auto& list = uikit::add(view, std::make_unique<ScrollBox>(app_, W, H - 200 - 150), "scrollBox");
  list.y = 200;
  int i = 0;
  for (auto& terminal : company.terminals()) {
    if (!terminal.is_object()) continue;
    auto btn = std::make_unique<Button>(
        app_, Terminal(terminal).name(), L.getContentW(), std::nullopt, "buttonListSmall",
        [a](const Value& t) {
          a->terminal->point = t;
          gotoScreen(*a, "options");
        },
        terminal);
    ++i;
    list.add(std::move(btn), "but" + std::to_string(i), true, i == 1 ? 20 : 5);
  }
  list.ok();

  auto& footerBg = uikit::add(
      view, std::make_unique<TextBar>(app_, W, 150, "< Назад", "mainHeaderWhiteSmall", "mainHeaderBgColorStats"),
      "footerBg");
  footerBg.y = H - 150;
  footerBg.onTap = [a](const eng::TapEvent&) {
    gotoScreen(*a, "companies");
    return true;
  };
}

}  // namespace app::screens
