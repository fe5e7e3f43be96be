/*
 * Fills the screen above the back button with three equal rows and lets them fall into place. The
 * buttons share one handler that takes the target screen's name from the button's own value.
 * Placing comes before animating, because the tweens run from an offset to wherever the rows
 * already stand.
 */
#include "view/screens/leisure/menu.h"

#include "engine/anim/Easing.h"
#include "engine/host/Runtime.h"
#include "run/App.h"
#include "main/DisplayHelpers.h"
#include "run/Navigation.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"

namespace app::screens {

std::unique_ptr<eng::Scene> makeInfoMenu(App& app) { return std::make_unique<InfoMenu>(app); }

void InfoMenu::create(eng::Group& view, const nlohmann::json&) {
  const auto L = uikit::layoutOf(app_);
  const double W = L.getScreenW(), H = L.getScreenH();
  App* a = &app_;
  // The value must be a string, as get<std::string> throws on another type; the four buttons below
  // pass screen names.
  auto go = [a](const Value& id) { gotoScreen(*a, id.get<std::string>()); };

  auto& back = uikit::add(view, std::make_unique<Button>(app_, Value("←"), W, buttomBottomH, "buttonBack2", go,
                                                         Value("lobby")),
                          "back");
  back.y = H - buttomBottomH;

  const double h = (H - buttomBottomH) / 3;
  const std::pair<const char*, const char*> items[] = {
      {"о проекте", "about"}, {"рекомендации", "recommend"}, {"статистика ...", "preStats"}};
  std::vector<Owned> buttons;
  for (auto& [label, id] : items)
    buttons.push_back(std::make_unique<Button>(app_, Value(label), W, h, "listingButtonSmall", go, Value(id)));
  // The buttons are handed over here, and the returned list is what the loop can still reach them
  // by.
  auto placed = alignList(app_, 0, 0, std::move(buttons), 1, view);
  // Each drops in from above, the lower ones a little later.
  for (size_t i = 0; i < placed.size(); ++i) {
    eng::TweenSpec s;
    s.set(eng::Prop::Y, -1000).set(eng::Prop::Alpha, 0);
    // The three rows get 800, 1000 and 1200, so they start together and land one after another
    // from the top.
    s.time = 600 + 200 * double(i + 1);
    s.easing = eng::easing::outQuint;
    // Ties the tween to the scene's life token, since it moves buttons that belong to this scene's
    // view.
    s.owner = lifeToken();
    drops_.push_back(app_.rt.tweens.from(*placed[i], std::move(s)));
  }
}

}  // namespace app::screens
