/*
 * Keeps one white box in the stage's overlay layer and fills it with whichever veil is asked for.
 * Each veil calls makeBox(), which drops the old box, its wait and the isOn_ flag, then adds its
 * content and, if it depends on the network, calls startWait(). The poll ends in lift(), which
 * hides the box and runs the callbacks. watch() is a second, lasting timer that raises and lifts
 * the no-connection veil by itself.
 */
#include "view/ui/layer/BlockScreen.h"

#include "engine/host/Runtime.h"
#include "run/Request.h"
#include "view/ui/UiKit.h"
#include "view/ui/content/Pic.h"
#include "view/ui/text/Text.h"

namespace app {

BlockScreen::BlockScreen(App& app) : app_(app), appLife_(&app) {}

BlockScreen::~BlockScreen() {
  // The box belongs to the stage's overlay layer, not to this object, so it has to be taken out
  // here.
  if (auto* b = box_.get())
    if (auto* p = b->parent()) p->removeChild(b);
  // The app is held weakly because it may be gone first, and its pointer is cleared only if it
  // still names this overlay.
  if (auto* a = appLife_.get(); a && a->blockScreen == this) a->blockScreen = nullptr;
}

void BlockScreen::veil(const std::string& name) { app_.rt.trace.emit("veil", {{"name", name}}); }

bool BlockScreen::online() { return static_cast<bool>(isOnline(app_)); }

eng::Group& BlockScreen::box() {
  if (!box_) makeBox();
  return *box_.get();
}

void BlockScreen::makeBox() {
  // This resets isOn_ and the wait, so callers set both after makeBox(), never before.
  removeBox();
  const Layout l = uikit::layoutOf(app_);
  auto& b = app_.rt.stage.overlayLayer().insert(std::make_unique<eng::Group>(), "blockBox");
  auto& bg = b.insert(std::make_unique<eng::Rect>(l.getScreenW(), l.getScreenH()), "blockBoxBg");
  bg.fill = uikit::colorPaint(app_, "white");
  bg.alpha = 0.999;
  uikit::makeFoo(bg);
  box_ = &b;
  eng::TweenSpec in;
  // The tween runs from 0.1 up to the alpha the box already has.
  in.set(eng::Prop::Alpha, 0.1);
  in.time = 700;
  fade_ = app_.rt.tweens.from(b, std::move(in));
}

void BlockScreen::removeBox() {
  // The box's veil goes with it, and so does its wait.
  cancelWait();
  isOn_ = false;
  fade_.cancel();
  if (auto* b = box_.get()) b->removeSelf();
  box_.reset();
}

void BlockScreen::block() {
  veil("block");
  app_.rt.native.activity().show();
  if (auto* b = box_.get()) {
    // A veil that lifted itself leaves its texts behind; a block shows none
    // of them. A veil still waiting for the network keeps its own.
    if (!waiting()) clearContent(*b);
    b->isVisible = true;
    // Over whatever opened since it was made: it blocks while a request runs.
    b->toFront();
  } else {
    makeBox();
  }
}

void BlockScreen::unBlock() {
  veil("unBlock");
  app_.rt.native.activity().hide();
  isOn_ = false;
  // A wait still pending here ends without its callbacks being called; lift() takes them out first
  // for that reason.
  cancelWait();
  if (auto* b = box_.get()) b->isVisible = false;
}

void BlockScreen::addColumn(const std::string& first, const std::string& picture, const std::string& tint,
                            const std::string& second, const std::string& font) {
  const Layout l = uikit::layoutOf(app_);
  const double W = l.getScreenW(), cw = l.getContentW();
  auto& cont = box().insert(std::make_unique<eng::Group>(), "cont");
  auto& t1 = cont.insert(std::make_unique<Text>(app_, Value(first), cw, font, HAlign::Center), "txt1");
  auto& pic = cont.insert(std::make_unique<Pic>(app_, picture, 0.3 * cw), "pic");
  // An empty tint leaves the picture in its own colours.
  if (!tint.empty()) pic.setColor(tint);
  auto& t2 = cont.insert(std::make_unique<Text>(app_, Value(second), cw, font, HAlign::Center), "txt2");
  double y = 0;
  for (eng::DisplayObject* o : {static_cast<eng::DisplayObject*>(&t1), static_cast<eng::DisplayObject*>(&pic),
                                static_cast<eng::DisplayObject*>(&t2)}) {
    o->x = (W - o->width()) / 2;
    o->y = y;
    y += o->height() + 60;
  }
  // The loop adds a gap after the last object too, so it is taken off again. Heights 100, 200 and
  // 100 end with y at 580 and total 520; on a screen 1280 high the column starts at 380.
  const double total = y - 60;
  cont.y = (l.getScreenH() - total) / 2;
}

void BlockScreen::startWait(std::function<void()> onBack) {
  cancelWait();
  if (onBack) wait_.onBack.push_back(std::move(onBack));
  // The poll runs even without a callback, since it is also what lifts the veil. The life token
  // ties it to this object, which the lambda uses through `this`.
  wait_.poll = app_.rt.timers.every(
      1000,
      [this](int) {
        if (online()) lift();
      },
      0, lifeToken());
}

void BlockScreen::cancelWait() {
  wait_.poll.cancel();
  wait_.onBack.clear();
}

void BlockScreen::lift() {
  // Moved to a local first: unBlock() cancels the wait and would clear them, and the loop below
  // must not touch members.
  auto callbacks = std::move(wait_.onBack);
  wait_.onBack.clear();
  wait_.poll.cancel();
  unBlock();
  // The overlay may be gone once a callback has run.
  for (auto& cb : callbacks) cb();
}

void BlockScreen::addOnBack(std::function<void()> cb) {
  if (cb && waiting()) wait_.onBack.push_back(std::move(cb));
}

void BlockScreen::noConnectScreen(std::function<void()> onBack) {
  if (isOn_) {
    // One veil and one wait; the caller is answered with the others.
    addOnBack(std::move(onBack));
    return;
  }
  veil("noConnectScreen");
  makeBox();
  // Set after makeBox(), which has just cleared it. From here on further calls only join the wait,
  // and watch() may lift the veil.
  isOn_ = true;
  const Layout l = uikit::layoutOf(app_);
  auto& shade = box().insert(std::make_unique<eng::Rect>(l.getScreenW(), l.getScreenH()), "shade");
  // Nothing is painted, so hit testing is switched on explicitly for the shade to take touches.
  shade.fill = eng::Paint::none();
  shade.isHitTestable = true;
  uikit::makeFoo(shade);
  addColumn("Нет связи", "data/img/icons/connect.png", "lobbyNoConnectionTextColor", "Включите!", "thankYouText");
  startWait(std::move(onBack));
}

// isOn_ stays false for this veil, so its own poll lifts it, not watch().
void BlockScreen::noConnectAlert(const std::string& text, std::function<void()> onBack) {
  veil("noConnectAlert");
  makeBox();
  const Layout l = uikit::layoutOf(app_);
  auto& t = box().insert(std::make_unique<Text>(app_, Value(text), l.getContentW(), "lobbyText", HAlign::Center),
                         "alertTxt");
  t.x = (l.getScreenW() - t.width()) / 2;
  t.y = (l.getScreenH() - t.height()) / 2;
  startWait(std::move(onBack));
}

void BlockScreen::welcomeScreen(std::function<void()> onBack) {
  veil("welcomeScreen");
  makeBox();
  addColumn("Это - Ваш\nпервый запуск", "data/img/icons/connect.png", "lobbyNoConnectionTextColor",
            "Включите интернет\nчтобы продолжить", "lobbyNoConnectionText");
  startWait(std::move(onBack));
}

void BlockScreen::thankYouScreen(std::function<void()> onTap) {
  veil("thankYouScreen");
  makeBox();
  addColumn("Заказ принят", "data/img/icons/good.png", "", "Проходите!", "thankYouText");
  const Layout l = uikit::layoutOf(app_);
  // Inserted after the column and so above it: a tap on the texts or the picture counts as well.
  auto& tap = box().insert(std::make_unique<eng::Rect>(l.getScreenW(), l.getScreenH()), "tapBg");
  tap.alpha = 0.01;
  uikit::makeFoo(tap);
  tap.onTap = [onTap = std::move(onTap)](const eng::TapEvent&) {
    // A copy: the callback usually clears this very rectangle.
    if (auto fn = onTap) fn();
    return true;
  };
}

void BlockScreen::thankYouScreenClear() {
  veil("thankYouScreenClear");
  if (auto* b = box_.get()) clearContent(*b);
}

void BlockScreen::clearContent(eng::Group& b) {
  // Collected first, because removing a child while counting through them would shift the indexes
  // and skip some.
  std::vector<eng::DisplayObject*> content;
  for (int i = 0; i < b.numChildren(); ++i)
    if (b.childAt(i)->name() != "blockBoxBg") content.push_back(b.childAt(i));
  for (auto* o : content) o->removeSelf();
}

void BlockScreen::watch(double, std::function<void()>) {
  timer_ = app_.rt.timers.every(
      1000,
      [this](int) {
        // This timer and the wait's poll may both see the network return. Whichever comes first
        // calls lift(), which clears isOn_ and stops the poll, so the callbacks run once. While
        // the network stays down, the repeated noConnectScreen() returns early with nothing to
        // add.
        const bool up = online();
        if (up && isOn_)
          lift();
        else if (!up)
          noConnectScreen();
      },
      0, lifeToken());
}

void BlockScreen::stopWatch() { timer_.cancel(); }

void makeBlockScreen(App& app) { app.adopt(std::unique_ptr<Veils>(std::make_unique<BlockScreen>(app))); }

}  // namespace app
