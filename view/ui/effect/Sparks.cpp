/*
 * Fills an area with sprite sparks cut at random from one sheet and sends them off. The
 * constructor loads the sheet and its frame table and hands each picture to the base class, which
 * asks round() for a fresh start and target whenever a spark begins again. Without a sheet or
 * frames the area stays, but empty.
 */
#include "view/ui/effect/Sparks.h"

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "main/Random.h"
#include "model/load/SpriteFrames.h"

namespace app {

Sparks::Sparks(App& app, double width, double height, int count) : SparkField(app, width, height) {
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
      // With a sheet 100 wide, a frame at x 90 and 20 wide is cut to 10; one at x 120 gets 0, not
      // -20.
      f.w = std::max(0, std::min(f.w, sheet->width - f.x));
      f.h = std::max(0, std::min(f.h, sheet->height - f.y));
      pic->setRegion({f.x, f.y, f.w, f.h});
      pic->setWidth(f.w);
      pic->setHeight(f.h);
    }
    add(std::move(pic), "s" + std::to_string(i));
  }
  // Called here and not in the base constructor, where round() is still pure virtual.
  startAll();
}

eng::TweenSpec Sparks::round(eng::Picture& p, Spark& s) {
  p.x = rand(0, static_cast<int>(boxW));
  p.y = boxH;
  p.alpha = 0;
  s.xPos = rand(0, static_cast<int>(boxW));
  s.yPos = rand(0, static_cast<int>(boxH / 2));
  s.time = rand(2000, 4000);
  // place() copies time and delay into the tween, so they are not set on t.
  s.delay = rand(0, 4000);
  eng::TweenSpec t;
  t.set(eng::Prop::X, s.xPos).set(eng::Prop::Y, s.yPos).set(eng::Prop::Alpha, 1);
  return t;
}

}  // namespace app
