#pragma once
// A tilt parallax: registered objects shift with the accelerometer's
// gravity, and shakes go to a callback. Objects are held weakly; one that
// is gone is skipped. Listens from construction for the record's life.
#include <functional>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/display/DisplayObject.h"

namespace app {

class RunContext;

class Parallax : public eng::Tracked {
 public:
  Parallax(RunContext& app, double screenWidth);

  struct Item {
    eng::Weak<eng::DisplayObject> targ;
    double startX = 0, startY = 0, delta = 0;
    bool allowY = false;
  };
  double W;
  std::vector<Item> items;

  // Registers the object at its present position; only allowY true moves it vertically.
  void add(eng::DisplayObject& obj, double delta, bool allowY = false);
  void setItems(double xGravity, double yGravity);
  // Sets or (with none) clears the shake callback; writes "Встряхивание!".
  void setShake(std::function<void()> callback = nullptr);

 private:
  RunContext& app_;
  std::function<void()> shakeFunc_;
  eng::Handle listener_;
};

}  // namespace app
