/*
 * Settles which rune layout is current, then shows that layout's article over its dimmed picture.
 * The layouts file is used twice, to check a requested number and to find the article of the
 * chosen one. The choice is kept in the shared leisure model, which the throw screen reads later,
 * so the throw button passes no parameters. A number without a usable record still gives a page,
 * built from a default article.
 */
#include "view/screens/leisure/layout.h"

#include "run/App.h"
#include "main/DisplayHelpers.h"
#include "main/Labels.h"
#include "run/Navigation.h"
#include "model/load/Article.h"
#include "model/load/Loaders.h"
#include "view/screens/leisure/RuneChrome.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/cont/Header.h"
#include "view/ui/cont/TextList.h"
#include "view/ui/layer/BlackBox.h"
#include "view/ui/panel/BottomPanel.h"
#include "view/ui/panel/SidePanel.h"
#include "view/ui/text/Image.h"
#include "view/ui/text/Text.h"

namespace app::screens {

std::unique_ptr<eng::Scene> makeRuneLayout(App& app) { return std::make_unique<RuneLayout>(app); }

void RuneLayout::create(eng::Group& view, const nlohmann::json& params) {
  const auto L = uikit::layoutOf(app_);
  const double W = L.getScreenW(), H = L.getScreenH(), cw = L.getContentW();
  App* a = &app_;

  // When nothing can be loaded an empty object stands in, so the shape checks below find no
  // layouts and nothing is read from a missing list.
  const Value layouts = LoadCfg(app_.env, "layouts").value_or(Value::object());
  // {"layout": n} chooses a layout of the file; anything else keeps the chosen one.
  if (params.is_object() && params.contains("layout") && params["layout"].is_number_integer()) {
    // Read as long long so that the range is tested before the value is narrowed to int. With
    // three layouts in the file 1 to 3 are taken, while 0 or 4 leave curRuneLayout as it was.
    const auto want = params["layout"].get<long long>();
    const size_t count = layouts.is_object() && layouts.contains("layouts") && layouts["layouts"].is_array()
                             ? layouts["layouts"].size()
                             : 0;
    if (want >= 1 && static_cast<size_t>(want) <= count) app_.leisure->curRuneLayout = static_cast<int>(want);
  }
  const int n = app_.leisure->curRuneLayout;
  std::string file;
  // Checked again although the parameter was, because the number may come from an earlier screen
  // and not from this call.
  if (layouts.is_object() && layouts.contains("layouts") && layouts["layouts"].is_array() && n >= 1 &&
      size_t(n) <= layouts["layouts"].size()) {
    // Layouts are numbered from 1 and the array from 0, so layout 1 is element 0.
    const Value& rec = layouts["layouts"][size_t(n - 1)];
    if (rec.is_object()) file = toText(rec.value("file", Value("")));
  }
  if (file.empty()) app_.console("@ layout: no layout " + std::to_string(n));
  const Article article = file.empty() ? Article() : Article(app_.env, file);

  auto chrome = makeRuneChrome(app_, "lobby", runeShareData(app_));

  auto throwBtn = std::make_unique<Button>(app_, Value(getLabel(app_.LABELS, "getRuneThrow")), cw, 150,
                                           "moreButton", [a](const Value&) { gotoScreen(*a, "action"); });
  throwBtn->x = (W - cw) / 2;
  throwBtn->y = H - L.getContentHSpace() - 150;

  auto content = std::make_unique<eng::Group>();
  auto& head = content->insert(
      std::make_unique<Text>(app_, Value(article.header), cw - 40, "introHeader", HAlign::Center), "header");
  head.x = (W - head.width()) / 2;
  auto& body = content->insert(
      std::make_unique<TextList>(app_, article.text, 0.9 * (cw - 40), "introMainText"), "text");
  body.x = (W - body.width()) / 2;
  body.y = head.height() + 50;
  // Centred in the space above the throw button.
  content->y = std::max(HEADER_H, (throwBtn->y - content->height()) / 2);

  auto pic = std::make_unique<Image>(app_, "data/img/layout/" + std::to_string(n) + ".jpg", cw);
  // The image is drawn scaled, so its size on the screen is width times xScale; without the factor
  // it would sit off centre.
  pic->x = (W - pic->width() * pic->xScale) / 2;
  pic->y = (H - pic->height() * pic->yScale) / 2;
  pic->alpha = 0.3;

  // The order makes the layers: the faint picture, the half-dark shade over it, then the text,
  // which stays readable because both lie beneath it.
  view.insert(std::move(pic), "picture");
  view.insert(std::make_unique<BlackBox>(app_, 0.5, "black"), "shade");
  view.insert(std::move(content), "content");
  view.insert(std::move(throwBtn), "throw");
  view.insert(std::move(chrome.header), "header");
  view.insert(std::move(chrome.share), "bottomPanel");
  view.insert(std::move(chrome.side), "sidePanel");
}

}  // namespace app::screens
