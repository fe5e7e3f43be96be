#pragma once
// What the spark effects share: a nearly clear background that takes the
// area's taps, a container of sparks, and a round for each spark that starts
// its next round when it arrives, until destroy() or the group goes.
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace app {

class App;

namespace detail {
// Inserts the background ("bg") and the sparks' container ("cont").
void makeSparkArea(App& app, eng::Group& area, double width, double height, eng::Rect*& bg,
                   eng::Group*& cont);
// Starts one round of a spark; `again` runs when it arrives.
eng::TweenHandle flySpark(App& app, eng::DisplayObject& spark, eng::TweenSpec round,
                          std::function<void()> again);
}  // namespace detail

template <class Obj>
class SparkField : public eng::Group {
 public:
  struct Spark {
    eng::Weak<Obj> obj;
    double xPos = 0, yPos = 0, time = 0, delay = 0;  // this round's target and timing
    eng::TweenHandle tween;
  };

  double boxW, boxH;
  std::vector<Spark> items;

  eng::Rect& bg() const { return *bg_; }
  eng::Group& cont() const { return *cont_; }
  // Stops every spark where it is; none moves again.
  void destroy() {
    for (auto& s : items) s.tween.cancel();
  }

 protected:
  SparkField(App& app, double width, double height) : boxW(width), boxH(height), app_(app) {
    detail::makeSparkArea(app, *this, width, height, bg_, cont_);
  }
  void add(std::unique_ptr<Obj> spark, const std::string& name) {
    Spark s;
    s.obj = &cont_->insert(std::move(spark), name);
    items.push_back(std::move(s));
  }
  void startAll() {
    for (size_t i = 0; i < items.size(); ++i) place(i);
  }
  // Sets spark i at its start and picks its round's target and timing.
  virtual eng::TweenSpec round(Obj& obj, Spark& s) = 0;

  App& app_;

 private:
  void place(size_t i) {
    Spark& s = items[i];
    Obj* obj = s.obj.get();
    if (!obj) return;
    eng::TweenSpec t = round(*obj, s);
    t.time = s.time;
    t.delay = s.delay;
    s.tween =
        detail::flySpark(app_, *obj, std::move(t), eng::live(this, [i](SparkField& me) { me.place(i); }));
  }

  eng::Rect* bg_ = nullptr;
  eng::Group* cont_ = nullptr;
};

}  // namespace app
