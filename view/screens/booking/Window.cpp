/*
 * Builds the frame shared by the booking windows: the constructor lays the background first, and
 * band, title and backButton add named children above it, measured by the screen layout taken at
 * construction.
 */
#include "view/screens/booking/Window.h"

#include "run/App.h"
#include "main/DisplayHelpers.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/text/Text.h"

namespace app::booking {

// A colour wins when the id names both a colour and a gradient; an id found in neither also goes
// to colorPaint.
eng::Paint themePaint(const App& app, const std::string& id) {
  if (app.theme.COLORS.count(id) || !app.theme.GRADS.count(id)) return uikit::colorPaint(app, id);
  return uikit::gradientPaint(app, id);
}

Window::Window(App& app, std::string k) : kind(std::move(k)), app_(app), L(runLayout(app)) {
  insert(makeBg(app_, L.getScreenW(), L.getScreenH()), "bg");
}

void Window::close() { removeSelf(); }

// Needs a parent, so it must not be called from a constructor; opened() is the earliest place.
eng::Group& Window::host() const { return *parent(); }

eng::Rect& Window::band(double height, const std::string& paintId, double alpha, const std::string& name) {
  auto& r = insert(std::make_unique<eng::Rect>(L.getScreenW(), height), name);
  r.fill = themePaint(app_, paintId);
  r.alpha = alpha;
  return r;
}

void Window::title(const std::string& text, double bandHeight, const std::string& fontId, double width,
                   const std::string& colorId) {
  // A width of 800 on a 1080 screen starts at x 140.
  double W = L.getScreenW(), w = width > 0 ? width : W;
  auto& t = insert(std::make_unique<Text>(app_, text, w, fontId, HAlign::Center, colorId), "title");
  t.x = (W - w) / 2;
  t.y = (bandHeight - t.height()) / 2;
}

Button& Window::backButton(double x, double y, double w, double h, Action action) {
  auto& b = insert(std::make_unique<Button>(app_, "<", w, h, "roomsButton", std::move(action)), "bBack");
  b.x = x;
  b.y = y;
  return b;
}

}  // namespace app::booking
