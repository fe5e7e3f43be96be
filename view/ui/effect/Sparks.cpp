#include "view/ui/effect/Sparks.h"

#include "engine/host/Runtime.h"
#include "main/App.h"
#include "main/Random.h"
#include "model/load/SpriteFrames.h"
#include "view/ui/UiKit.h"

namespace app {

Sparks::Sparks(App& app, double width, double height, int count) : _W(width), _H(height), app_(app) {
  auto bg = std::make_unique<eng::Rect>(width, height, 5);
  bg->fill = uikit::colorPaint(app, "red");
  bg->alpha = 0.01;
  bg_ = &insert(std::move(bg), "bg");
  cont_ = &insert(std::make_unique<eng::Group>(), "cont");

  auto sheet = eng::BitmapLoader::loadFile(app.rt.fs.path(kSheet, eng::Dir::Resource));
  SpriteFrames frames;
  if (auto text = app.rt.fs.read(app.rt.fs.path(kFrames, eng::Dir::Resource))) {
    auto parsed = parseSpriteFrames(*text);
    if (parsed.ok())
      frames = std::move(parsed.value());
    else
      app.console("@ Sparks: " + std::string(kFrames) + ": " + parsed.error());
  }
  if (!sheet || frames.empty()) {
    app.console("@ Sparks: no sprite sheet " + std::string(kSheet));
    return;
  }
  for (int i = 1; i <= count; ++i) {
    auto it = frames.find("sp_" + std::to_string(rand(1, 4)));
    auto pic = std::make_unique<eng::Picture>(sheet);
    if (it != frames.end()) {
      // A frame outside the sheet is cut to it.
      FrameRect f = it->second;
      f.w = std::max(0, std::min(f.w, sheet->width - f.x));
      f.h = std::max(0, std::min(f.h, sheet->height - f.y));
      pic->setRegion({f.x, f.y, f.w, f.h});
      pic->setWidth(f.w);
      pic->setHeight(f.h);
    }
    Spark s;
    s.obj = &cont_->insert(std::move(pic), "s" + std::to_string(i));
    items.push_back(std::move(s));
  }
  for (size_t i = 0; i < items.size(); ++i) place(i);
}

void Sparks::place(size_t i) {
  Spark& s = items[i];
  eng::Picture* p = s.obj.get();
  if (!p) return;
  p->x = rand(0, static_cast<int>(_W));
  p->y = _H;
  p->alpha = 0;
  s.xPos = rand(0, static_cast<int>(_W));
  s.yPos = rand(0, static_cast<int>(_H / 2));
  s.time = rand(2000, 4000);
  s.delay = rand(0, 4000);
  eng::TweenSpec t;
  t.set(eng::Prop::X, s.xPos).set(eng::Prop::Y, s.yPos).set(eng::Prop::Alpha, 1);
  t.time = s.time;
  t.delay = s.delay;
  eng::Weak<Sparks> self(this);
  t.onComplete = [self, i] {
    if (auto* me = self.get()) me->place(i);
  };
  s.tween = app_.rt.tweens.to(*p, std::move(t));
}

void Sparks::destroy() {
  for (auto& s : items) s.tween.cancel();
}

}  // namespace app
