#pragma once
// The shade: a full-screen touch-swallowing rectangle `bg` in a theme
// gradient. It has no fade and no remove of its own: it is part of the
// component that made it, which places, fades or removes it.
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "main/Value.h"
#include "view/ui/Action.h"

namespace app {

class App;

class BlackBox : public eng::Group {
 public:
  // onTap: called with param on every tap of the shade (the tap is still
  // swallowed); none: the shade only swallows.
  explicit BlackBox(App& app, double alpha = 0.2, const std::string& gradId = "black", Action onTap = nullptr,
                    Value param = nullptr);

  double boxW = 0, boxH = 0;
  eng::Rect& bg() const { return *bg_; }

 private:
  eng::Rect* bg_;
};

}  // namespace app
