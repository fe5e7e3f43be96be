/*
 * Holds the pictures in one clipped group, the first in view and the others one width to the
 * right, and exchanges two of them on a horizontal swipe. swiped checks the ends, then slide moves
 * cur and starts the animation, whose callback sets the dot. cur therefore names the incoming
 * picture before the dot does.
 */
#include "view/ui/cont/Slider.h"

#include <algorithm>

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "view/ui/UiKit.h"
#include "view/ui/cont/Img.h"
#include "view/ui/panel/Dots.h"

namespace app {

Slider::Slider(App& app, double width, double /*height*/, const std::vector<std::string>& paths,
               VerticalSwipe callback)
    : app_(app), w_(width), slide_(app.rt.tweens) {
  auto cont = std::make_unique<eng::Group>();
  double h = 0;
  for (size_t i = 0; i < paths.size(); ++i) {
    auto& img = cont->insert(std::make_unique<Img>(app, paths[i], width), "img" + std::to_string(i + 1));
    img.x = i == 0 ? 0 : width;
    // The tallest picture sets the height of the background, the clip and the dots' place.
    h = std::max(h, img.H);
    imgs_.push_back(&img);
  }
  auto bg = std::make_unique<eng::Rect>(width, h);
  bg->fill = eng::Paint::solid({0.5, 0.5, 0.5, 1});
  bg->alpha = 0.4;
  bg_ = &insert(std::move(bg), "bg");
  insert(std::move(cont), "cont");
  // The pictures waiting beside the shown one stay unseen.
  clipWidth = width;
  clipHeight = h;
  auto dots = std::make_unique<Dots>(app, count(), 16, 0.5);
  const double dh = dots->height();
  dots->x = width / 2;
  dots->y = h - 3 * dh + dh / 2;  // the dots are centred on their row's origin
  dots->setMarker(1);
  dots_ = &insert(std::move(dots), "dots");
  setVerticalSwipe(std::move(callback));
  swipe_ = std::make_unique<Swipe>(app, *bg_, eng::live(this, &Slider::swiped), false);
}

Slider::~Slider() = default;

void Slider::setVerticalSwipe(VerticalSwipe callback) {
  // An empty callback is replaced here, which lets swiped call its copy without a test.
  if (!callback) callback = [this](const std::string&) { app_.console("---vFunc"); };
  verticalSwipe = std::move(callback);
}

void Slider::swiped(const std::string& word) {
  if (word == "right" && cur < count()) return slide(1);
  if (word == "left" && cur > 1) return slide(-1);
  if (word == "up" || word == "down") {
    // The copy stays valid if the callback sets another one while it runs.
    auto cb = verticalSwipe;
    cb(word);
  }
}

// The caller must have checked the ends, as img throws outside 1..count. With pictures 300 wide,
// going forward sends the shown one to -300 and brings the next from 300 to 0; going back mirrors
// this.
void Slider::slide(int direction) {
  Img& shown = img(cur);
  cur += direction;
  Img& next = img(cur);
  // The platform's default easing: linear.
  slide_.start(shown, direction > 0 ? -shown.W : w_, next, direction > 0 ? w_ : -w_, 0, 250, {},
               [this] { dots_->setMarker(cur); });
}

}  // namespace app
