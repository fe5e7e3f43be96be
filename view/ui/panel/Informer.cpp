#include "view/ui/panel/Informer.h"

#include "engine/anim/Easing.h"
#include "engine/host/Runtime.h"
#include "engine/native/Utf8.h"
#include "view/ui/UiKit.h"
#include "view/ui/text/Text.h"

namespace app {
namespace {

const char* colorOf(const std::string& look) {
  if (look == "critic") return "informerBgCritic";
  if (look == "ok") return "informerBgOk";
  return "informerBg";
}

}  // namespace

Informer::Informer(App& app, std::optional<double> width, double t) : time(t), app_(&app), appRef_(app) {
  W = width && *width > 0 ? *width : uikit::layoutOf(app).getContentW();
}

Informer::~Informer() {
  if (auto* a = app_.get(); a && a->Inf == this) a->Inf = nullptr;
}

std::string Informer::lookOf(const std::string& kind) {
  return kind == "critic" || kind == "ok" ? kind : "";
}

void Informer::drop() {
  slide_.cancel();
  stay_.cancel();
  if (auto* c = cont_.get()) c->removeSelf();
  cont_.reset();
  text_.clear();
  kind_.clear();
}

void Informer::say(const std::string& text, const std::string& kind) {
  App& app = appRef_;
  // The old banner goes with its tweens and timer, so none of them can touch the new one.
  drop();
  const std::string look = lookOf(kind);
  // A refusal's message comes from the server: only a bounded part is laid out and traced.
  const std::string shown = eng::utf8::shown(text);
  text_ = shown;
  kind_ = look;
  app.rt.trace.emit("notice", {{"text", shown}, {"kind", look}});

  // Above whatever is open now; layers and veils made later cover it.
  toFront();
  auto banner = std::make_unique<eng::Group>();
  auto txt = std::make_unique<Text>(app, Value(shown), W, "informerText", HAlign::Center);
  const double h = txt->height() + 40;
  auto& bg = banner->insert(std::make_unique<eng::Rect>(W, h, 16), "bg");
  bg.fill = uikit::colorPaint(app, colorOf(look));
  auto& t = banner->insert(std::move(txt), "txt");
  t.x = (W - t.width()) / 2;
  t.y = (h - t.height()) / 2;

  auto& b = insert(std::move(banner), "cont");
  cont_ = &b;
  const double screenW = uikit::layoutOf(app).getScreenW();
  b.x = (screenW - W) / 2;
  b.y = h / 5;
  b.alpha = 1;

  // Each step checks that its banner (held weakly: a newer one replaces it)
  // is still the one on screen.
  auto current = [mine = eng::Weak<eng::Group>(&b)](const Informer& inf) {
    return mine && inf.cont_.get() == mine.get();
  };
  eng::TweenSpec in;
  in.set(eng::Prop::Y, -h).set(eng::Prop::Alpha, 0);
  in.time = 800;
  in.easing = eng::easing::outCubic;
  in.onComplete = eng::live(this, [current, h](Informer& inf) {
    if (!current(inf)) return;
    inf.stay_ = inf.appRef_.rt.timers.after(
        inf.time,
        [&inf, current, h] {
          if (!current(inf)) return;
          eng::TweenSpec out;
          out.set(eng::Prop::Y, -h).set(eng::Prop::Alpha, 0);
          out.time = 200;
          out.onComplete = eng::live(&inf, [current](Informer& last) {
            if (current(last)) last.drop();
          });
          inf.slide_ = inf.appRef_.rt.tweens.to(*inf.cont_.get(), std::move(out));
        },
        inf.lifeToken());
  });
  slide_ = app.rt.tweens.from(b, std::move(in));
}

nlohmann::json Informer::bannerState() const {
  if (!cont_) return nullptr;
  return {{"text", text_}, {"kind", kind_.empty() ? "neutral" : kind_}};
}

void makeInf(App& app) {
  auto& inf = app.rt.stage.overlayLayer().insert(std::make_unique<Informer>(app), "Inf");
  eng::Weak<Informer> w(&inf);
  // The banner lives in the stage; when the run ends it leaves the tree.
  app.adopt(inf, eng::Handle([w] {
    if (auto* i = w.get()) {
      if (auto* p = i->parent()) p->removeChild(i);
    }
  }));
  app.rt.harness.addStateSection("banner", [w]() -> nlohmann::json {
    if (auto* i = w.get()) return i->bannerState();
    return nullptr;
  });
}

}  // namespace app
