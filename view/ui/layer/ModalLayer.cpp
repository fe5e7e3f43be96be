#include "view/ui/layer/ModalLayer.h"

#include "main/Random.h"
#include "view/ui/UiKit.h"

namespace app {
namespace {

// One press of the back key comes as a down and an up. A layer closes on the
// first; the second must not close whatever lies below it as well.
void swallowBackUp(App& app) {
  auto self = std::make_shared<eng::Handle>();
  *self = app.rt.input.addKeyListener(
      [self](const eng::KeyEvent& e) {
        if (e.keyName != "back") return false;
        self->cancel();
        return e.phase == eng::KeyEvent::Phase::Up;
      },
      app.lifeToken());
}

}  // namespace

ModalLayer::ModalLayer(App& app, std::string k) : kind(std::move(k)), app_(app) {
  const Layout l = uikit::layoutOf(app);
  boxW = l.getScreenW();
  boxH = l.getScreenH();
  // It takes touches from the moment it is made, also at alpha 0 of its fade-in.
  isHitTestable = true;
  // A touch that began on the screen below is not carried into the layer.
  app.rt.stage.setFocus(nullptr);
  app.rt.trace.emit("layer", {{"name", kind}, {"phase", "open"}});
}

ModalLayer::~ModalLayer() = default;

void ModalLayer::fadeIn(double ms) {
  eng::TweenSpec spec;
  spec.set(eng::Prop::Alpha, 0);
  spec.time = ms;
  fadeIn_ = app_.rt.tweens.from(*this, std::move(spec));
}

void ModalLayer::listenBack() {
  keys_ = app_.rt.input.addKeyListener(
      [this](const eng::KeyEvent& e) {
        if (e.keyName != "back") return false;
        ModalLayer* l = this;  // the cancel below ends this very listener
        l->keys_.cancel();
        if (e.phase == eng::KeyEvent::Phase::Down) swallowBackUp(l->app_);
        l->onBackKey();
        return true;
      },
      lifeToken());
}

bool ModalLayer::close(double fadeMs, std::function<void()> after, bool callFirst) {
  if (closing_) return false;
  closing_ = true;
  keys_.cancel();
  after_ = std::move(after);
  callFirst_ = callFirst;
  // While it fades the layer still covers the screen: a cover on top keeps
  // taps from its own controls and from everything below.
  auto& cover = insert(std::make_unique<eng::Rect>(boxW, boxH), "closing");
  cover.fill = eng::Paint::none();
  cover.isHitTestable = true;
  uikit::makeFoo(cover);
  if (fadeMs <= 0) {
    finish();
    return true;
  }
  fadeIn_.cancel();
  eng::TweenSpec spec;
  spec.set(eng::Prop::Alpha, 0);
  spec.time = fadeMs;
  // The tween's target is the layer itself: it never completes once the layer has gone.
  spec.onComplete = [this] { finish(); };

  fadeOut_ = app_.rt.tweens.to(*this, std::move(spec));
  return true;
}

void ModalLayer::finish() {
  auto after = std::move(after_);
  after_ = nullptr;
  const bool first = callFirst_;
  app_.rt.trace.emit("layer", {{"name", kind}, {"phase", "close"}});
  if (first && after) after();
  removeSelf();
  // The layer is out of the tree now; its memory goes at the end of the step.
  if (!first && after) after();
}

void ModalLayer::cancel() { close(500, nullptr); }

eng::Rect& makeBg(App& app, eng::Group& parent, double w, double h, const std::string& gradId, double alpha,
                  const std::string& name) {
  auto& bg = parent.insert(std::make_unique<eng::Rect>(w, h), name);
  bg.fill = uikit::gradientPaint(app, gradId);
  bg.alpha = alpha;
  bg.isHitTestable = true;
  uikit::makeFoo(bg);
  return bg;
}

void onShadeTap(eng::Rect& bg, std::function<void()> fn) {
  auto swallow = bg.onTap;
  bg.onTap = [swallow, fn = std::move(fn)](const eng::TapEvent& e) {
    auto f = fn;  // a copy: it may remove the layer with this listener
    if (swallow) swallow(e);
    if (f) f();
    return true;
  };
}

std::string uniqueChildName(const eng::Group& group, const std::string& prefix) {
  std::uniform_int_distribution<int> d(0, 99999);
  for (;;) {
    std::string n = prefix + std::to_string(d(rng()));
    if (!group.find(n)) return n;
  }
}

}  // namespace app
