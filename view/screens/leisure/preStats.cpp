/*
 * Offers two ways into the statistics page, today directly or another day by way of the calendar.
 * It holds no statistics itself; what the next page shows is decided by the parameters sent along.
 * The layout is worked out from top to bottom: the intro is placed first, and the two buttons are
 * fitted between it and the back button.
 */
#include "view/screens/leisure/preStats.h"

#include "run/App.h"
#include "main/DisplayHelpers.h"
#include "run/Navigation.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/panel/TextBar.h"
#include "view/ui/text/Text.h"

namespace app::screens {

std::unique_ptr<eng::Scene> makePreStats(App& app) { return std::make_unique<PreStats>(app); }

void PreStats::create(eng::Group& view, const nlohmann::json&) {
  const auto L = uikit::layoutOf(app_);
  const double W = L.getScreenW(), H = L.getScreenH(), cw = L.getContentW();
  App* a = &app_;

  uikit::add(view,
             std::make_unique<TextBar>(app_, W, headerBigH, Value("Статистика"), "mainHeader",
                                       "mainHeaderBgColorStats"),
             "header");
  auto& intro = uikit::add(view,
                           std::make_unique<Text>(app_,
                                                  Value("Результаты тренажёра устного счёта: за сегодня "
                                                        "или за любой день из календаря."),
                                                  cw, "basicText", HAlign::Center),
                           "intro");
  intro.x = L.getContentX();
  intro.y = headerBigH + 60;

  auto today =
      std::make_unique<Button>(app_, Value("Сегодня"), cw, buttomBottomH, "moreButton", [a](const Value&) {
        // The value "menu" makes the statistics page take today's date and lead its back button to
        // this page.
        gotoScreen(*a, "stats", Value{{"targ", "menu"}});
      });
  auto calendar = std::make_unique<Button>(app_, Value("Календарь"), cw, buttomBottomH, "moreButton",
                                           [a](const Value&) { gotoScreen(*a, "calendar"); });
  std::vector<Owned> buttons;
  // The order in the list is the order on the screen, so today stands above the calendar.
  buttons.push_back(std::move(today));
  buttons.push_back(std::move(calendar));
  // The upper limit is the intro's lower edge, so its position has to be set before this call. The
  // buttons are given away here together with the view they go into, so they need no insert of
  // their own.
  alignV(app_, intro.y + intro.height(), H - buttomBottomH, std::move(buttons), view);

  auto& back = uikit::add(view,
                          std::make_unique<Button>(app_, Value("←"), W, buttomBottomH, "buttonBack",
                                                   [a](const Value&) { gotoScreen(*a, "lobby"); }),
                          "back");
  back.y = H - buttomBottomH;
}

}  // namespace app::screens
