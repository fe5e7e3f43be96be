#pragma once
// The booking windows' common frame: a full-screen group over the current
// screen with a white background that swallows every touch below; windows
// appear and go at once, without fades. A window opens further windows into
// the same host group, so they stack in the order they were opened.
#include <memory>
#include <string>
#include <utility>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "main/Layout.h"
#include "view/ui/Action.h"

namespace app {
class App;
class Button;
}  // namespace app

namespace app::booking {

// Told when the bookings file refused a change (memory keeps it).
inline constexpr const char* kBookingNotSaved = "Бронь не сохранена: файл броней недоступен";

class Window : public eng::Group {
 public:
  Window(App& app, std::string kind);
  const std::string kind;  // the constructor's name, also the window's child name

  // Goes at once; the memory goes after the current event.
  void close();
  // The group the window lies in (its windows open there too).
  eng::Group& host() const;
  // Runs once the window lies in its host (a window may open another at once).
  virtual void opened() {}

 protected:
  // A band across the top in the theme colour (or gradient) of `paintId`.
  eng::Rect& band(double height, const std::string& paintId, double alpha = 1,
                  const std::string& name = "header");
  // The band's title, centred on the screen; width: its wrap width (none: the screen's).
  void title(const std::string& text, double bandHeight, const std::string& fontId = "calOrderHeader",
             double width = 0, const std::string& colorId = "");
  // "<" in style roomsButton: w x h at x, y.
  Button& backButton(double x, double y, double w, double h, Action action);
  App& app_;
  Layout L;
};

// Inserts the window into the host under its kind and answers it.
template <class T, class... A>
T& openWindow(eng::Group& host, App& app, A&&... args) {
  auto w = std::make_unique<T>(app, std::forward<A>(args)...);
  std::string name = w->kind;
  T& ref = host.insert(std::move(w), std::move(name));
  ref.opened();
  return ref;
}

// The theme's colour of the id, else its gradient of that id.
eng::Paint themePaint(const App& app, const std::string& id);

}  // namespace app::booking
