/*
 * Lays out a fixed table of labelled texts as a scrolling list between a header and two half-width
 * buttons. The texts come from the app's labels, so changing the wording needs no change here,
 * while order, font and spacing are set in the table. The two buttons share one handler that reads
 * the target screen from the button's value.
 */
#include "view/screens/leisure/recommend.h"

#include "run/App.h"
#include "main/Labels.h"
#include "run/Navigation.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/panel/TextBar.h"
#include "view/ui/text/Text.h"

namespace app::screens {

std::unique_ptr<eng::Scene> makeRecommend(App& app) { return std::make_unique<Recommend>(app); }

void Recommend::create(eng::Group& view, const nlohmann::json&) {
  const auto L = uikit::layoutOf(app_);
  const double W = L.getScreenW(), H = L.getScreenH(), cw = L.getContentW();
  App* a = &app_;
  auto go = [a](const Value& id) { gotoScreen(*a, id.get<std::string>()); };

  auto& back = uikit::add(view, std::make_unique<Button>(app_, Value("←"), W / 2, buttomBottomH, "buttonBack", go,
                                                         Value("menu")),
                          "back");
  back.y = H - buttomBottomH;
  auto& donate = uikit::add(view, std::make_unique<Button>(app_, Value("Отблагодарить"), W / 2, buttomBottomH,
                                                           "buttonDonate", go, Value("donate")),
                            "donate");
  donate.x = W / 2;
  donate.y = back.y;

  // The height leaves 1.3 button heights free below the header and list, so a gap of 0.3 of a
  // button stays between the list and the buttons.
  auto& list = uikit::add(view, std::make_unique<ScrollBox>(app_, cw, H - headerBigH - 1.3 * buttomBottomH), "list");
  list.x = L.getContentX();
  list.y = headerBigH;
  struct Entry {
    // Used twice, to look up the label and to name the entry in the list, so two rows should not
    // share a key.
    const char* key;
    const char* font;
    bool centred;
    // Space passed to the list along with the entry. The second heading has 140 where the others
    // have 60, which sets the two recommendations apart.
    double gap;
  } entries[] = {{"recipeHeader1", "basicTextHeader", true, 60},
                 {"recipe1", "basicText", false, 60},
                 {"recipe1.2", "basicTextSmall", false, 60},
                 {"recipeHeader2", "basicTextHeader", true, 140},
                 {"recipe2", "basicText", false, 60}};
  for (auto& e : entries)
    list.add(std::make_unique<Text>(app_, Value(getLabel(app_.LABELS, e.key)), cw, e.font,
                                    e.centred ? HAlign::Center : HAlign::Left),
             e.key, e.centred, e.gap);
  list.ok();

  // Added after the list, so the header lies above it in the view.
  uikit::add(view, std::make_unique<TextBar>(app_, W, headerBigH, Value("Рекомендации"), "mainHeader", "donateColor"),
             "header");
}

}  // namespace app::screens
