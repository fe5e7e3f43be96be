#pragma once
// A radio row of pictures "img1", "img2", ...: a tap marks its picture
// (larger, opaque; the others smaller and faint) and reports its id.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/display/Group.h"
#include "main/Value.h"

namespace app {

class App;

class RadioRow : public eng::Group {
 public:
  struct Item {
    std::string img;  // a resource picture path
    Value id;
  };
  RadioRow(App& app, const std::vector<Item>& items, std::function<void(const Value&)> onSelect);

  void mark(int position);
  eng::DisplayObject* img(int position) const;

 private:
  App& app_;
  std::function<void(const Value&)> onSelect_;
  std::vector<Value> ids_;
  std::vector<eng::TweenHandle> tweens_;
};

}  // namespace app
