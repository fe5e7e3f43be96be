/*
 * Builds each alert as a group of shapes in the stage's native layer and keeps its data and
 * callback in open_, whose last entry is the top alert. show() lays out the box and then lists it;
 * a tap on a button, press() and cancel() all lead to close(). Only close() reports the choice and
 * runs the callback, finding the alert by its id.
 */
#include "engine/native/Alerts.h"

#include <algorithm>

#include "engine/core/Trace.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/display/TextObject.h"
#include "engine/native/Utf8.h"

namespace eng {

struct Alerts::Open {
  Info info;
  std::function<void(int)> onDone;
  std::weak_ptr<void> owner;
  bool ownerBound = false;
  Weak<Group> box;
};

Alerts::Alerts(Stage& stage, Trace& trace) : stage_(stage), trace_(trace) {}

// The boxes are taken off the stage without running any callback. box is weak, so a group that is
// already gone is passed over.
Alerts::~Alerts() {
  for (auto& a : open_)
    if (auto* g = a->box.get()) g->removeSelf();
}

int Alerts::show(std::string title, std::string message, std::vector<std::string> buttons,
                 std::function<void(int)> onDone, std::weak_ptr<void> owner) {
  if (buttons.empty()) buttons.push_back("OK");
  auto a = std::make_unique<Open>();
  // Titles and messages may come from outside: what is shown (and traced) is bounded.
  a->info = {nextId_++, utf8::shown(title), utf8::shown(message), std::move(buttons)};
  a->onDone = std::move(onDone);
  // Read before the move below, which leaves owner empty.
  a->ownerBound = boundToOwner(owner);
  a->owner = std::move(owner);
  trace_.emit("alert", {{"title", a->info.title}, {"message", a->info.message}, {"buttons", a->info.buttons}});
  build(*a);
  int id = a->info.id;
  open_.push_back(std::move(a));
  return id;
}

void Alerts::build(Open& a) {
  double cw = stage_.contentWidth(), ch = stage_.contentHeight();
  auto g = std::make_unique<Group>();
  // The shade swallows every touch: an alert is modal.
  auto& shade = g->insert(std::make_unique<Rect>(cw, ch), "shade");
  shade.fill = Paint::solid({0, 0, 0, 0.4});
  shade.onTouch = [](const TouchEvent&) { return true; };
  shade.onTap = [](const TapEvent&) { return true; };

  double bw = std::min(cw * 0.8, 640.0), pad = 30;
  auto box = std::make_unique<Group>();
  // The height 10 holds only until setHeight() below, when the contents are known.
  auto& bg = box->insert(std::make_unique<Rect>(bw, 10, 16), "bg");
  bg.fill = Paint::solid({0.97, 0.97, 0.97, 1});
  double y = pad;
  if (!a.info.title.empty()) {
    auto& t = box->insert(std::make_unique<TextObject>(TextStyle{a.info.title, {}, true, 34, bw - 2 * pad, TextAlign::Center}), "title");
    t.x = pad;
    t.y = y;
    y += t.height() + 16;
  }
  if (!a.info.message.empty()) {
    auto& m = box->insert(std::make_unique<TextObject>(TextStyle{a.info.message, {}, false, 28, bw - 2 * pad, TextAlign::Center}), "message");
    m.x = pad;
    m.y = y;
    y += m.height() + 24;
  }
  // Buttons side by side when they are few, stacked otherwise.
  int n = static_cast<int>(a.info.buttons.size());
  bool row = n <= 2;
  double bh = 80, gap = 10;
  // On a stage 800 wide the box is 640: two buttons get (640 - 60 - 10) / 2 = 285 each, at x 30
  // and 325, while three stacked ones get 580. show() makes sure that n is at least 1.
  double btnW = row ? (bw - 2 * pad - gap * (n - 1)) / n : bw - 2 * pad;
  int id = a.info.id;
  for (int i = 0; i < n; ++i) {
    auto b = std::make_unique<Group>();
    auto& r = b->insert(std::make_unique<Rect>(btnW, bh, 10), "bg");
    r.fill = Paint::solid({0.85, 0.88, 0.95, 1});
    auto& l = b->insert(std::make_unique<TextObject>(TextStyle{a.info.buttons[i], {}, false, 30, 0, TextAlign::Center}), "label");
    l.fill = Paint::solid({0.1, 0.3, 0.8, 1});
    l.x = (btnW - l.width()) / 2;
    l.y = (bh - l.height()) / 2;
    b->x = pad + (row ? i * (btnW + gap) : 0);
    b->y = y + (row ? 0 : i * (bh + gap));
    // The tap carries the id and not the Open, which close() destroys.
    b->onTap = live(this, [id, i](Alerts& s, const TapEvent&) {
      s.close(id, i + 1);
      return true;
    });
    box->insert(std::move(b), "button" + std::to_string(i + 1));
  }
  // Three stacked buttons add 3 times 90 less 10, so 260, as no gap follows the last.
  y += row ? bh : n * (bh + gap) - gap;
  y += pad;
  bg.setHeight(y);
  box->x = (cw - bw) / 2;
  // A box taller than the stage starts at the top edge instead of above it.
  box->y = std::max(0.0, (ch - y) / 2);
  g->insert(std::move(box), "box");
  a.box = &stage_.nativeLayer().insert(std::move(g), "alert" + std::to_string(id));
}

const Alerts::Info* Alerts::top() const { return open_.empty() ? nullptr : &open_.back()->info; }

Result<void> Alerts::press(int n) {
  if (open_.empty()) return Error{"no alert is shown"};
  auto& a = *open_.back();
  if (n < 1 || n > static_cast<int>(a.info.buttons.size()))
    return Error{"the alert has " + std::to_string(a.info.buttons.size()) + " button(s), not " + std::to_string(n)};
  close(a.info.id, n);
  return okResult();
}

void Alerts::cancel(int id) { close(id, 0); }

void Alerts::close(int id, int pressed) {
  auto it = std::find_if(open_.begin(), open_.end(), [id](auto& a) { return a->info.id == id; });
  if (it == open_.end()) return;  // answered already: a second press does nothing
  // The entry leaves open_ before the callback runs, so the callback can itself show or close
  // alerts; this local pointer keeps onDone alive until it returns.
  std::unique_ptr<Open> a = std::move(*it);
  open_.erase(it);
  if (auto* g = a->box.get()) g->removeSelf();
  trace_.emit("alert", {{"title", a->info.title}, {"message", a->info.message}, {"buttons", a->info.buttons},
                        {"pressed", pressed}});
  DisplayObject::markDirty();
  if (a->onDone && !(a->ownerBound && a->owner.expired())) a->onDone(pressed);
}

}  // namespace eng
