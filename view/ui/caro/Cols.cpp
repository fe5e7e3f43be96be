/*
 * Pages between columns that all exist from the start, the current one at x = 0 and the others
 * waiting at the right edge. Swipes pass through page and the pager buttons call change directly,
 * so change is the one place that moves cur, starts the slide and brings the buttons up to date.
 */
#include "view/ui/caro/Cols.h"

#include <algorithm>

#include "engine/anim/Easing.h"
#include "engine/host/Runtime.h"
#include "run/App.h"
#include "view/ui/UiKit.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/panel/SideButtons.h"

namespace app {

Cols::Cols(App& app, double width, double height, int count, int start)
    : app_(app), w_(width), slide_(app.rt.tweens) {
  // At least one column is built, which also gives the clamp valid bounds: a count of 0 with a
  // start of 5 ends as one column, shown.
  count = std::max(count, 1);
  cur = std::clamp(start, 1, count);
  for (int i = 1; i <= count; ++i) {
    auto col = std::make_unique<eng::Group>();
    auto& colBg = col->insert(std::make_unique<eng::Rect>(width, height), "col_bg");
    colBg.fill = eng::Paint::solid({0.5, 0.5, 0.5, 1});
    colBg.alpha = 0.2;
    auto& box = col->insert(std::make_unique<ScrollBox>(app, width, height), "scrollBox");
    col->x = i == cur ? 0 : width;
    // The list's own view hears the strokes; the swipe rides on its listener.
    swipes_.push_back(
        std::make_unique<Swipe>(app, box.cont(), eng::live(this, [](Cols& c, const std::string& word) {
                                  if (word == "right") c.page("next");
                                  if (word == "left") c.page("back");
                                })));
    cols_.push_back(&insert(std::move(col), "col" + std::to_string(i)));
  }
  auto bg = std::make_unique<eng::Rect>(width, height);
  bg->fill = uikit::colorPaint(app, "red");
  bg->alpha = 0.01;
  bg_ = &insert(std::move(bg), "bg");
  auto sliders =
      std::make_unique<SideButtons>(app, width, kSlidersH, cur, count, eng::live(this, &Cols::change));
  sliders->y = kSlidersY;
  sliders_ = &insert(std::move(sliders), "sliders");
}

Cols::~Cols() = default;

ScrollBox& Cols::scrollBox(int i) const { return *col(i).findAs<ScrollBox>("scrollBox"); }

void Cols::page(const std::string& word) {
  if (word == "next" && cur < count()) change(cur + 1);
  if (word == "back" && cur > 1) change(cur - 1);
}

void Cols::change(int i) {
  if (i == cur || i < 1 || i > count()) return;
  const bool later = i > cur;
  // The outgoing column has to be fetched before cur is overwritten on the next line.
  eng::Group& shown = col(cur);
  cur = i;
  eng::Group& coming = col(i);
  const double scrollMs = later ? 400 : 1000;
  slide_.start(shown, later ? -w_ : w_, coming, later ? w_ : -w_, 0, 1000, eng::easing::inOutCirc,
               eng::live(this, [i, scrollMs](Cols& c) {
                 // The captured i, not cur, names the list to scroll to 0, because cur may have
                 // moved on by the time this runs. The scroll takes 400 ms after paging forward
                 // and 1000 ms after paging back.
                 c.scrollBox(i).cont().scrollToPosition(std::nullopt, 0.0, scrollMs);
               }));
  // A swipe doesn't pass through the pager buttons, so they are told the new position here.
  sliders_->cur = i;
  sliders_->setButtons(i);
}

}  // namespace app
