/*
 * Stacks a nearly transparent backdrop, the decorations, the arrows and the item buttons, with
 * each button parked at the right edge except the current one. Arrow taps and swipes both end in
 * change, which moves cur, starts the slide and then reports to the callback without waiting for
 * the slide. The arrows' visibility is left to setArrows, which is handed to the slide.
 */
#include "view/ui/caro/Carousel.h"

#include <algorithm>

#include "engine/anim/Easing.h"
#include "engine/host/Runtime.h"
#include "run/App.h"
#include "main/DisplayHelpers.h"
#include "main/Layout.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/ImgButton.h"

namespace app {

Carousel::Carousel(App& app, double width, double height, const CarouselStyle& style, Action itemAction,
                   int start)
    : boxW(width),
      boxH(height),
      OBJ(style),
      items(style.items),
      tweenTime(CARO_SCROLL_TWEEN_TIME),
      app_(app),
      slide_(app.rt.tweens) {
  auto bg = std::make_unique<eng::Rect>(width, height);
  bg->fill = uikit::colorPaint(app, "red");
  bg->alpha = 0.01;
  bg_ = &insert(std::move(bg), "bg");

  int n = 0;
  for (const CarouselAnimo& a : OBJ.animo) {
    auto pic = uikit::pictureOrBlank(app, "data" + a.img);
    // A picture that can't be had is skipped before the counter moves, so the names run on without
    // gaps.
    if (!pic) continue;
    center(pic.get());
    pic->x = width / 2;
    pic->y = height / 2;
    pic->xScale = pic->yScale = 1.2 * a.scale.value_or(1);
    pic->alpha = a.alpha.value_or(1);
    auto& p = insert(std::move(pic), "animo" + std::to_string(++n));
    // Without a positive time the picture stands still; this test is also what makes the
    // dereference of a.time below valid.
    if (a.time.value_or(0) > 0) {
      eng::TweenSpec s;
      s.set(eng::Prop::Rotation, a.rotation.value_or(0));
      s.time = *a.time;
      s.iterations = static_cast<int>(a.count.value_or(1));
      turns_.push_back(app.rt.tweens.to(p, std::move(s)));
    }
  }

  auto arrow = [&](const std::string& styleId, const char* word, const char* name) {
    auto b =
        std::make_unique<ImgButton>(app, app.theme.getButton(styleId),
                                    eng::live(this, [word](Carousel& c, const Value&) { c.change(word); }));
    b->y = (height - b->height()) / 2;
    return &insert(std::move(b), name);
  };
  arrowL_ = arrow(OBJ.arrowLeft, "back", "arrowL");
  arrowL_->x = 0;
  arrowR_ = arrow(OBJ.arrowRight, "next", "arrowR");
  arrowR_->x = width - arrowR_->width();

  cont_ = &insert(std::make_unique<eng::Group>(), "cont");
  for (size_t i = 0; i < items.size(); ++i) {
    const CarouselItem& it = items[i];
    ImageButtonStyle face;
    face.label = it.label;
    face.normal = it.normal;
    face.over = it.over;
    const int position = static_cast<int>(i + 1);
    auto b = std::make_unique<ImgButton>(app, face, itemAction, position);
    b->x = width;
    b->y = (height - b->height()) / 2;
    buttons_.push_back(&cont_->insert(std::move(b), "item" + std::to_string(position)));
  }
  // std::clamp needs a lower bound no greater than the upper, so an empty list is handled apart
  // and gives 0. With three items a start of 7 becomes 3 and a start of 0 becomes 1.
  cur = buttons_.empty() ? 0 : std::clamp(start, 1, count());
  if (cur > 0) item(cur).x = centreX(item(cur));
  setArrows();

  swipe_ = std::make_unique<Swipe>(app, *bg_, eng::live(this, [](Carousel& c, const std::string& word) {
                                     if (word == "right") c.change("next");
                                     if (word == "left") c.change("back");
                                   }));
}

Carousel::~Carousel() = default;

double Carousel::centreX(const ImgButton& b) const { return boxW / 2 - b.width() / 2; }

void Carousel::setCallback(OnChange cb) {
  callback = std::move(cb);
  isCallback = static_cast<bool>(callback);
}

void Carousel::setArrows() {
  // A single item (or none) has nowhere to go: no arrow at all.
  arrowL_->isVisible = cur > 1;
  arrowR_->isVisible = cur >= 1 && cur < count();
  markDirty();
}

void Carousel::change(const std::string& direction) {
  const bool next = direction == "next";
  if (!next && direction != "back") return;
  // At either end this returns before item() is asked for a position outside the list, where at()
  // would throw.
  if (next ? cur >= count() : cur <= 1) return;
  ImgButton& shown = item(cur);
  cur += next ? 1 : -1;
  ImgButton& coming = item(cur);
  // For "next" with a box 1000 wide, the shown button leaves for -1500 while the coming one enters
  // from 1000 and stops at its centred x; "back" mirrors the signs.
  slide_.start(shown, next ? -1.5 * boxW : 1.5 * boxW, coming, next ? boxW : -boxW, centreX(coming),
               tweenTime, tweenEasing, eng::live(this, &Carousel::setArrows));
  if (isCallback && callback) {
    // The callback may itself call setCallback, so a copy is run to keep the function alive until
    // it returns.
    auto cb = callback;
    cb(next ? "next" : "back", cur);
  }
}

}  // namespace app
