#include "view/ui/UiKit.h"

#include "engine/display/Stage.h"
#include "engine/host/Runtime.h"
#include "main/App.h"

namespace app::uikit {

eng::Paint colorPaint(const App& app, const std::string& colorId) {
  return eng::Paint::solid(toEng(app.theme.getColor(colorId)));
}

eng::Paint gradientPaint(const App& app, const std::string& gradId) {
  GradientStyle g = app.theme.getGradient(gradId);
  eng::GradientDir dir = eng::GradientDir::Up;
  if (g.direction == "down") dir = eng::GradientDir::Down;
  else if (g.direction == "left") dir = eng::GradientDir::Left;
  else if (g.direction == "right") dir = eng::GradientDir::Right;
  return eng::Paint::gradient(toEng(g.colors[0]), toEng(g.colors[1]), dir);
}

Layout layoutOf(const App& app) {
  return Layout{app.rt.stage.contentWidth(), app.rt.stage.contentHeight()};
}

void makeFoo(eng::DisplayObject& obj) {
  eng::Weak<eng::DisplayObject> self(&obj);
  auto swallow = [self] {
    if (auto* o = self.get()) {
      if (auto* st = o->stage()) {
        st->setFocus(o);
        st->setFocus(nullptr);
      }
    }
    return true;
  };
  obj.onTap = [swallow](const eng::TapEvent&) { return swallow(); };
  obj.onTouch = [swallow](const eng::TouchEvent&) { return swallow(); };
}

}  // namespace app::uikit
