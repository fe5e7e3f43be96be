/*
 * Places the bar one bar height above the screen's bottom edge and routes text buttons through the
 * header's template, which keeps the running x.
 */
#include "view/ui/panel/BottomBar.h"

#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/layer/ModalLayer.h"

namespace app {

BottomBar::BottomBar(App& app) : app_(app) { y = uikit::layoutOf(app).getScreenH() - buttomBottomH; }

Button& BottomBar::add(double width, const std::string& name, const std::string& label,
                       const std::string& styleId, Action action) {
  return add(width, name.empty() ? uniqueChildName(*this, "btn") : name, [&](double w, double h) {
    // The template calls this once, before add returns, so it can capture by reference and move
    // the action out.
    return std::make_unique<Button>(app_, Value(label), w, h, styleId, std::move(action));
  });
}

BottomBar& bottomBar(App& app, eng::Group& parent, const std::vector<BottomBar::Item>& items,
                     const std::string& name) {
  auto& bar = parent.insert(std::make_unique<BottomBar>(app), name);
  const double screenW = uikit::layoutOf(app).getScreenW();
  // On a screen 1000 wide, shares 0.25 and 0.75 give buttons 250 and 750 wide at x 0 and 250.
  for (const auto& i : items) bar.add(screenW * i.share, i.name, i.label, i.styleId, i.action);
  return bar;
}

}  // namespace app
