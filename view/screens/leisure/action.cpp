/*
 * Shows the bag and turns one tap on it into a finished draw. The question typed into the input
 * layer waits in a member until the throw writes it to the log. The stones go into the shared
 * leisure model and not into screen parameters, so the draw has to be stored there before the
 * screen changes. The layout number is taken from the same model, where the layout screen may have
 * set it.
 */
#include "view/screens/leisure/action.h"

#include "controller/info/Flurry.h"
#include "controller/info/Thanks.h"
#include "controller/log/Log.h"
#include "controller/tween/Effects.h"
#include "run/App.h"
#include "main/DisplayHelpers.h"
#include "main/Labels.h"
#include "run/Navigation.h"
#include "model/leisure/Stones.h"
#include "view/screens/leisure/RuneChrome.h"
#include "view/ui/Shortcuts.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/button/ImgButton.h"
#include "view/ui/cont/Header.h"
#include "view/ui/effect/Sparks.h"
#include "view/ui/layer/LayerInput.h"
#include "view/ui/panel/BottomPanel.h"
#include "view/ui/panel/SidePanel.h"
#include "view/ui/text/Text.h"

namespace app::screens {

std::unique_ptr<eng::Scene> makeRuneAction(App& app) { return std::make_unique<RuneAction>(app); }

void RuneAction::create(eng::Group& view, const nlohmann::json&) {
  const auto L = uikit::layoutOf(app_);
  const double W = L.getScreenW(), H = L.getScreenH(), cw = L.getContentW();
  App* a = &app_;

  // The way back depends on the layout: with layout 1 it leads to the lobby, with another number
  // to the layout page.
  auto chrome = makeRuneChrome(app_, app_.leisure->curRuneLayout == 1 ? "lobby" : "layout", runeShareData(app_));

  auto sparks = std::make_unique<Sparks>(app_, 0.9 * W, H, 500);
  // Centres a strip nine tenths of the screen wide: for W = 1000 it is 900 wide and starts at 50.
  sparks->x = (W - 0.9 * W) / 2;
  sparks->y = H - sparks->boxH;  // standing on the bottom of the screen

  auto bag = makeImgButton(app_, app_.theme.getButton("bag"),
                           eng::live(this, [](RuneAction& s, const Value&) { s.throwRunes(); }));
  Pulse(app_, *bag);

  auto welcome = std::make_unique<Text>(app_, Value(getLabel(app_.LABELS, "welcomeThrow")), cw, "askHeader",
                                        HAlign::Center);
  auto ask = std::make_unique<Button>(
      app_, Value(getLabel(app_.LABELS, "saveYourQuestion")), 0.8 * cw, std::nullopt, "moreButton",
      eng::live(this, [a](RuneAction& s, const Value&) {
        // The layer gets a reader and a writer for the question and not a copy, so opening it
        // again starts from the text entered before.
        QuestionInput q;
        q.txt = eng::live(&s, [](RuneAction& r) { return r.question; });
        q.func = eng::live(&s, [](RuneAction& r, const std::string& t) { r.question = t; });
        makeLayerInput(*a, std::move(q));
      }));
  auto help =
      makeImgButton(app_, app_.theme.getButton("info_btn"), [a](const Value&) { makeLayerFile(*a, "help"); });
  help->x = 30;
  help->y = H - 30 - help->height();

  // alignV gets plain pointers here and the unique_ptrs still own the objects. It has to run
  // before the moves below, which leave those unique_ptrs null.
  alignV(app_, L.getContentY(), L.getFooterY(), {welcome.get(), bag.get(), ask.get()});

  // The view owns the sparks from here on; sparks_ is a weak reference taken from what insert
  // returns. They go in first, so the bag and the texts lie over them.
  sparks_ = &view.insert(std::move(sparks), "sparks");
  view.insert(std::move(bag), "bag");
  view.insert(std::move(welcome), "welcome");
  view.insert(std::move(help), "help");
  view.insert(std::move(ask), "question");
  view.insert(std::move(chrome.header), "header");
  view.insert(std::move(chrome.side), "sidePanel");
  view.insert(std::move(chrome.share), "bottomPanel");
}

void RuneAction::hide(eng::ScenePhase phase) {
  // The sparks are ended at the start of leaving. get() gives null when the view has already gone,
  // and then nothing is left to end.
  if (phase != eng::ScenePhase::Will) return;
  if (auto* s = sparks_.get()) s->destroy();
}

void RuneAction::throwRunes() {
  // A second tap while the screen changes throws nothing.
  if (thrown_) return;
  // Set before anything is drawn and never cleared, so a repeated call cannot replace the stones
  // or add a second log entry.
  thrown_ = true;
  // Read once, so the draw, the log entry and the choice of the next screen agree on one layout.
  const int n = app_.leisure->curRuneLayout;
  app_.leisure->STONES = Stones(app_.env, *app_.leisure, n);
  Value stones = Value::array();
  for (const auto& s : app_.leisure->STONES) stones.push_back(stoneRecord(s));
  if (app_.Log)
    app_.Log->add("Бросок руны", Value{{"layout", n}, {"stones", stones}, {"question", question}});
  if (n == 1) {
    // The draw made its one card (or none) the current one.
    if (app_.Stat) app_.Stat->add("Бросок руны:", Value(app_.leisure->CUR_RUNE));
    gotoScreen(app_, "rune");
  } else {
    std::string ids;
    // The separator goes in before each id but the first: ids "a" and "b" give "a, b", and an
    // empty draw gives an empty string.
    for (const auto& s : app_.leisure->STONES) ids += (ids.empty() ? "" : ", ") + s.id;
    if (app_.Stat) app_.Stat->add("Бросок руны: " + ids);
    gotoScreen(app_, "runes");
  }
  app_.playSound("gong");
  if (app_.Thx) app_.Thx->wait();
}

}  // namespace app::screens
