#pragma once
// Small coloured squares that burst endlessly from the middle of an area and
// fade on the way out (the rune card). Each spark starts again from the
// middle when it arrives, until destroy() or the group goes.
#include <string>

#include "view/ui/effect/SparkField.h"

namespace app {

class FlyingSparks : public SparkField<eng::Rect> {
 public:
  FlyingSparks(App& app, double width, double height, int count, const std::string& colorId = "red");

 protected:
  eng::TweenSpec round(eng::Rect& r, Spark& s) override;

 private:
  bool grows_;  // an iPad keeps the sparks' scale
};

}  // namespace app
