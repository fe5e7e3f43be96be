#pragma once
// A picture pager with page dots: a horizontal swipe slides the shown
// picture out and the next one in ("right" the next), a vertical swipe goes
// to the owner's callback.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controller/gesture/Swipe.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "view/ui/effect/PageSlide.h"

namespace app {

class App;
class Dots;
class Img;

class Slider : public eng::Group {
 public:
  using VerticalSwipe = std::function<void(const std::string& word)>;

  // height is kept for callers: the pictures' height sets the slider's.
  // Without a callback vertical swipes only write "---vFunc".
  Slider(App& app, double width, double height, const std::vector<std::string>& paths,
         VerticalSwipe verticalSwipe = nullptr);
  ~Slider() override;

  int cur = 1;
  VerticalSwipe verticalSwipe;
  void setVerticalSwipe(VerticalSwipe callback);

  int count() const { return static_cast<int>(imgs_.size()); }
  Img& img(int position) const { return *imgs_.at(position - 1); }
  eng::Rect& bg() const { return *bg_; }
  Dots& dots() const { return *dots_; }

 private:
  void swiped(const std::string& word);
  void slide(int direction);  // 1 next, -1 previous
  App& app_;
  double w_;
  std::vector<Img*> imgs_;
  eng::Rect* bg_;
  Dots* dots_;
  std::unique_ptr<Swipe> swipe_;
  PageSlide slide_;
};

}  // namespace app
