#pragma once
// A row of display objects in a horizontal scroll view that stays locked
// until its objects together are wider than the row; from then on it
// scrolls for good.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Group.h"
#include "engine/input/ScrollView.h"

namespace app {

class App;

class ScrollRow : public eng::Group {
 public:
  ScrollRow(App& app, double width, double height);

  const std::string type = "ScrollRow";
  double boxW, boxH;
  double lastX = 0;  // the right end of the last object
  struct Entry {
    eng::Weak<eng::DisplayObject> obj;
    double spacer;
  };
  std::vector<Entry> contents;

  // Appends the object (name: one of its own by default; spacer: 40 by
  // default) and updates the row. Answers the object.
  eng::DisplayObject& add(std::unique_ptr<eng::DisplayObject> obj, std::string name = {},
                          std::optional<double> spacer = std::nullopt);
  // Unlocks the row once its objects are wider than it and centres it vertically.
  void update();
  // Lays every object out again from the left.
  void rebuildList();
  void scrollTo(double x, double time = 100);

  eng::ScrollView& cont() const { return *cont_; }

 private:
  eng::ScrollView* cont_;
  int made_ = 0;
};

}  // namespace app
