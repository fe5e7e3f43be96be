#include "view/screens/leisure/Rune.h"

#include <algorithm>

#include "controller/info/Flurry.h"
#include "controller/tween/Effects.h"
#include "engine/display/Shapes.h"
#include "engine/host/Runtime.h"
#include "main/DisplayHelpers.h"
#include "main/Texts.h"
#include "model/leisure/Stone.h"
#include "run/App.h"
#include "view/ui/Shortcuts.h"
#include "view/ui/UiKit.h"
#include "view/ui/cont/Lines.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/effect/FlyingSparks.h"
#include "view/ui/text/Image.h"
#include "view/ui/text/Text.h"

namespace app {
namespace {

// The plate spans the name's drawn width and a little more, over its line.
void placeNamePlate(App& app, const Stone& card, const eng::DisplayObject& name, double listW,
                    eng::Rect& plate) {
  constexpr double kMarginX = 12, kMarginY = 6;
  const double inkW =
      Text(app, Value(card.header), std::nullopt, "textHeaderText", HAlign::Center, card.color).width();
  const double w = std::min(listW, inkW + 2 * kMarginX);
  plate.setWidth(w);
  plate.setHeight(name.height() + 2 * kMarginY);
  plate.x = (listW - w) / 2;
  plate.y = name.y - kMarginY;
}

}  // namespace

void Rune(App& app, const Stone& card, ScrollBox& list, std::unique_ptr<eng::DisplayObject> shareButton,
          const Value&) {
  const auto L = uikit::layoutOf(app);
  const double cw = L.getContentW();
  const bool reversed = !isStrait(card.id);
  const double top = list.lastY;  // where this card begins in the list

  auto img = std::make_unique<Image>(app, card.image);
  scale(*img, 1.2);
  const double picH = img->height() * img->yScale;

  auto sparks = std::make_unique<FlyingSparks>(app, 1.2 * cw, 1.4 * picH, 400, card.color);
  sparks->x = (list.boxW - sparks->width()) / 2;
  sparks->y = top + 100;
  auto& sp = *list.add(std::move(sparks), "sparks", "none");
  FadeIn(app, sp, 2000);

  auto& dot = *list.add(std::make_unique<Image>(app, "data/img/roto.png"), "dot", "none");
  // The sparks fly in the name's own colour across the name's line: the name
  // stands on a plate of the card's white, so they pass behind it and it reads
  // wherever they are. Under the picture, which falls in over it.
  auto& plate = *list.add(std::make_unique<eng::Rect>(1, 1), "namePlate", "none");
  plate.fill = uikit::colorPaint(app, "white");
  auto& pic = *list.add(std::move(img), "img", true, 80);
  // Placed by the picture at rest, before the fall scales it.
  dot.x = pic.x + pic.width() * pic.xScale - 40 - dot.width();
  dot.y = pic.y + picH - dot.height() / 2;
  dot.alpha = 0;
  dot.isVisible = reversed;
  Fall(app, pic);
  if (reversed) {
    eng::TweenSpec s;
    s.set(eng::Prop::Alpha, 0.3);
    s.time = 500;
    s.delay = 1000;
    app.rt.tweens.to(dot, std::move(s)).detach();
  }

  auto& name = *list.add(
      std::make_unique<Text>(app, Value(card.header), list.boxW, "textHeaderText", HAlign::Center, card.color),
      "name", true, 40);
  placeNamePlate(app, card, name, list.boxW, plate);
  if (reversed)
    list.add(std::make_unique<Text>(app, Value(card.position), 400, "articleHeader2", HAlign::Center),
             "textPosition", true, 10);
  list.add(std::make_unique<Text>(app, Value("\"" + card.motto + "\""), 0.9 * cw, "articleHeader3",
                                  HAlign::Center),
           "textMotto", true, 40);

  App* a = &app;
  auto lines = std::make_unique<Lines>(
      app, L.getScreenW() - 40, card.recs, [a](const Value& rec) { makeLayerText(*a, rec); }, "moreButton", 4,
      [a](const Value& caption) {
        if (a->Stat) a->Stat->add("Блок описания руны: " + toText(caption));
      });
  list.add(std::move(lines), "lines", true, 80);
  if (shareButton) list.add(std::move(shareButton), "share_btn", true, 60);

  // A tap on the picture brings the name up near the top.
  eng::Weak<eng::DisplayObject> named(&name);  // a sibling in the list, not the list itself
  setButton(pic,
            eng::live(&list,
                      [named](ScrollBox& b, const Value&) {
                        if (auto* n = named.get()) b.scrollTo(-(n->y - 0.3 * n->height()), 400);
                      }),
            Value());
}

}  // namespace app
