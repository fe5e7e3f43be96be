#pragma once
// Page dots: a row of `count` circles centred on the component's origin, the
// current one enlarged. `cont` holds the dots "dot1", "dot2", ...
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace app {

class App;

class Dots : public eng::Group {
 public:
  // size: the dots' diameter; alpha: of the whole row.
  Dots(App& app, int count, double size = 20, double alpha = 0.3, const std::string& colorId = "dotColor");

  int count = 0;
  int curMarker = 1;
  bool isSiders = false;

  // Marks the dot at the index (from 1) with the scale; every other dot scale 1.
  void setMarker(int index, double scale = 1.5);
  // Multiplies the scale of the first and the last dot by the factor.
  void makeSiders(double scale);
  // A count above 0 rebuilds the dots and marks `selected`; 0 or less changes nothing.
  void setCount(int count, int selected = 1);

  eng::Group* cont() const;
  eng::Circle* dot(int index) const;

 private:
  void build();
  App& app_;
  double size_, alpha_;
  std::string colorId_;
};

}  // namespace app
