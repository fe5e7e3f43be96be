/*
 * Lays out the thrown runes as one scrolling page. create copies the cards out of the app's
 * leisure model, derives the share record from them, then passes them in order to Rune, which
 * appends a block to the shared list. The finished list and the chrome go to the view at the end,
 * and from then on the scene reaches the share panel only through the weak share_.
 */
#include "view/screens/leisure/RuneReading.h"

#include "run/App.h"
#include "main/DisplayHelpers.h"
#include "model/leisure/Stone.h"
#include "model/share/ShareData.h"
#include "view/screens/leisure/Rune.h"
#include "view/screens/leisure/RuneChrome.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/cont/Header.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/panel/BottomPanel.h"
#include "view/ui/panel/SidePanel.h"
#include "view/ui/text/Text.h"

namespace app::screens {

std::unique_ptr<eng::Scene> makeRuneReading(App& app) { return std::make_unique<RuneReading>(app, false); }
std::unique_ptr<eng::Scene> makeRunesReading(App& app) { return std::make_unique<RuneReading>(app, true); }

void RuneReading::create(eng::Group& view, const nlohmann::json&) {
  const auto L = uikit::layoutOf(app_);
  const double W = L.getScreenW(), H = L.getScreenH();

  std::vector<Stone> cards;
  if (spread_)
    cards = app_.leisure->STONES;
  else if (app_.leisure->CUR_STONE)
    cards.push_back(*app_.leisure->CUR_STONE);

  // The share record names what was thrown.
  std::string names, mottos;
  // The separator is added once something has been collected: headers "A" and "B" give "A, B",
  // while the mottos are joined by a space.
  for (const auto& c : cards) {
    names += (names.empty() ? "" : ", ") + c.header;
    mottos += (mottos.empty() ? "" : " ") + c.motto;
  }
  const Value share = cards.empty() ? runeShareData(app_)
                                    : ShareData(names, mottos, ShareTexts::fromSettings(app_.settings.raw));
  auto chrome = makeRuneChrome(app_, "lobby", share, spread_ ? "Ваш расклад" : "Ваша руна");
  // Taken before chrome.share is moved into the view: the move leaves that unique_ptr null, but
  // the panel stays at the same address.
  share_ = chrome.share.get();

  auto list = std::make_unique<ScrollBox>(app_, W, H - HEADER_H);
  list->y = HEADER_H;
  for (size_t i = 0; i < cards.size(); ++i) {
    const auto& card = cards[i];
    if (spread_ && !card.meaning.empty())
      list->add(std::make_unique<Text>(app_, Value(std::to_string(i + 1) + ". " + card.meaning),
                                       L.getContentW(), "basicTextHeader", HAlign::Center),
                "meaning" + std::to_string(i + 1), true, i == 0 ? 20 : 100);
    std::unique_ptr<eng::DisplayObject> shareBtn;
    // Only the last card carries the share button: of three cards it is the one at i = 2. The
    // others pass a null pointer, for which Rune adds no entry.
    if (i + 1 == cards.size())
      shareBtn = std::make_unique<Button>(app_, Value("Поделиться"), 0.8 * L.getContentW(), std::nullopt,
                                          "moreButton", eng::live(this, [](RuneReading& s, const Value&) {
                                            if (auto* p = s.share_.get()) p->open();
                                          }));
    Rune(app_, card, *list, std::move(shareBtn));
  }
  if (cards.empty())
    list->add(std::make_unique<Text>(app_, Value("Руны ещё не брошены."), L.getContentW(), "basicTextHeader",
                                     HAlign::Center),
              "empty", true, 200);
  list->ok();

  // The insertion order is the stacking order: the list lies lowest and the side panel, when open,
  // covers the rest.
  view.insert(std::move(list), "list");
  view.insert(std::move(chrome.header), "header");
  view.insert(std::move(chrome.share), "bottomPanel");
  view.insert(std::move(chrome.side), "sidePanel");
}

}  // namespace app::screens
