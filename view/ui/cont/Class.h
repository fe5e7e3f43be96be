#pragma once
// The empty template a new component starts from.
#include "engine/display/Group.h"

namespace app {

class App;

class Class : public eng::Group {
 public:
  explicit Class(App& app);
  double boxW = 0, boxH = 0;  // the caller's size, set after construction
};

}  // namespace app
