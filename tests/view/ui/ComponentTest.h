#pragma once
// A fixture for components placed on the scene: a fresh UiRun, a floor that
// counts the taps reaching it, and recorders of actions and callbacks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Shapes.h"
#include "tests/view/ui/UiRun.h"
#include "view/ui/Action.h"

namespace app::test {

class ComponentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& bg = run.scene().insert(std::make_unique<eng::Rect>(800, 1200), "floor");
    bg.onTap = [this](const eng::TapEvent&) {
      ++floorTaps;
      return true;
    };
  }
  template <class T>
  T& put(std::unique_ptr<T> c, double x = 0, double y = 0) {
    c->x = x;
    c->y = y;
    return run.scene().insert(std::move(c));
  }
  Action record(const std::string& tag) {
    return [this, tag](const Value& p) { calls.push_back(tag + ":" + toText(p)); };
  }
  // Content bounds of an object, for placement checks.
  static eng::Bounds box(const eng::DisplayObject& o) { return o.contentBounds(); }

  UiRun run;
  App& app = *run.app;
  int floorTaps = 0;
  std::vector<std::string> calls;
};

}  // namespace app::test
