#pragma once
// Sprite sparks that rise endlessly from the bottom edge of an area and fade
// in on the way up (the rune-throw screen's background). Each spark starts
// again from the bottom when it arrives, until destroy() or the group goes.
#include "engine/display/Picture.h"
#include "view/ui/effect/SparkField.h"

namespace app {

class Sparks : public SparkField<eng::Picture> {
 public:
  static constexpr const char* kSheet = "data/img/intro/rune.png";
  static constexpr const char* kFrames = "data/img/intro/rune.frames";

  Sparks(App& app, double width, double height, int count = 500);

 protected:
  eng::TweenSpec round(eng::Picture& p, Spark& s) override;
};

}  // namespace app
