#pragma once
// A pager of full-size columns, each a scrolling list the caller fills,
// with "<" and ">" pager buttons; a swipe on a column pages too ("right"
// the next column, "left" the previous one).
#include <memory>
#include <string>
#include <vector>

#include "controller/gesture/Swipe.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "view/ui/effect/PageSlide.h"

namespace app {

class App;
class ScrollBox;
class SideButtons;

class Cols : public eng::Group {
 public:
  static constexpr double kSlidersY = 600;
  static constexpr double kSlidersH = 100;

  // start: the column shown first, from 1 (kept within 1..count).
  Cols(App& app, double width, double height, int count, int start = 1);
  ~Cols() override;

  int cur = 1;
  // Slides to column i (1000 ms); nothing for the shown column or outside 1..count.
  void change(int i);
  // "next" or "back"; nothing past the ends.
  void page(const std::string& word);

  int count() const { return static_cast<int>(cols_.size()); }
  eng::Group& col(int i) const { return *cols_.at(i - 1); }
  ScrollBox& scrollBox(int i) const;
  eng::Rect& bg() const { return *bg_; }
  SideButtons& sliders() const { return *sliders_; }

 private:
  App& app_;
  double w_;
  std::vector<eng::Group*> cols_;
  std::vector<std::unique_ptr<Swipe>> swipes_;
  eng::Rect* bg_;
  SideButtons* sliders_;
  PageSlide slide_;
};

}  // namespace app
