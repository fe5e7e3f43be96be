/*
 * Places, scales, cancels and captures display objects for the components. The public aligners
 * come in two kinds, one for objects already in a tree and one that first hands ownership to a
 * group; both end in the same private routine (stack, line, grid or spread), which writes the
 * console line and sets the positions. Sizes of the content area come from runLayout. The two
 * picture savers share a path too: build a temporary group, render it with renderBox, then write
 * the bitmap with saveBitmap.
 */
#include "main/DisplayHelpers.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Easing.h"
#include "engine/display/Stage.h"
#include "engine/host/Runtime.h"
#include "engine/render/Renderer.h"
#include "main/RunContext.h"
#include "main/PicNames.h"

namespace app {

namespace {

// Sizes in the order of objs, since stack and grid match the computed places to the objects by
// index. The pointers must not be null.
std::vector<Size> sizesOf(const std::vector<eng::DisplayObject*>& objs) {
  std::vector<Size> out;
  out.reserve(objs.size());
  for (auto* o : objs) out.push_back({o->width(), o->height()});
  return out;
}

std::vector<eng::DisplayObject*> refsOf(const std::vector<NamedRef>& pairs) {
  std::vector<eng::DisplayObject*> out;
  for (auto& p : pairs) out.push_back(p.first);
  return out;
}

// Inserts each object as "obj1", "obj2", ... and answers them in order.
std::vector<eng::DisplayObject*> insertNumbered(std::vector<Owned> objs, eng::Group& group) {
  std::vector<eng::DisplayObject*> out;
  int i = 0;
  for (auto& o : objs) {
    // An empty entry is skipped and uses up no number: a, null, b become "obj1" and "obj2", and
    // the answer is shorter than the input. The group owns the objects from here on; the pointers
    // handed back are only references to them.
    if (!o) continue;
    out.push_back(&group.insert(std::move(o), "obj" + std::to_string(++i)));
  }
  return out;
}

std::vector<NamedRef> insertNamed(std::vector<Named> pairs, eng::Group& group) {
  std::vector<NamedRef> out;
  for (auto& p : pairs) {
    if (!p.obj) continue;
    out.emplace_back(&group.insert(std::move(p.obj), p.name), p.name);
  }
  return out;
}

void stack(const RunContext& app, double x, double y, const std::vector<eng::DisplayObject*>& objs, double gap,
           bool centred) {
  app.console(std::string("@ alignList. centerByScreen=") + (centred ? "true" : "false"));
  // The console line above is written even for an empty list.
  if (objs.empty()) return;
  const double W = runLayout(app).W;
  const std::vector<double> tops = listTops(y, sizesOf(objs), gap);
  for (size_t i = 0; i < objs.size(); ++i) {
    // Sets the left edge, so it suits objects anchored at the left: with W 320 and a width of 100
    // the object starts at 110. The x argument is unused when centred.
    objs[i]->x = centred ? W / 2 - objs[i]->width() / 2 : x;
    objs[i]->y = tops[i];
  }
}

void line(const RunContext& app, const std::vector<eng::DisplayObject*>& objs, double gap) {
  app.console("@ alignObjLine. centerByScreen=nil");
  double x = 0;
  for (auto* o : objs) {
    o->x = x;
    // Widths 50 and 30 with a gap of 10 give x 0 and 60, and the next object would start at 100.
    x += o->width() + gap;
  }
}

void grid(const RunContext& app, int columns, const std::vector<eng::DisplayObject*>& objs, double gap) {
  app.console("@ alignGrid");
  // No columns would push even the first object a row down.
  const std::vector<Point> at = gridPositions(std::max(1, columns), sizesOf(objs), gap);
  for (size_t i = 0; i < objs.size(); ++i) {
    objs[i]->x = at[i].x;
    objs[i]->y = at[i].y;
  }
}

void spread(const RunContext& app, double top, double bottom, const std::vector<eng::DisplayObject*>& objs) {
  app.console("@ alignV");
  if (objs.empty()) return;
  double sum = 0;
  for (auto* o : objs) sum += o->height();
  // One gap per object, half of it above the first and half below the last: from 0 to 100 with two
  // objects 20 high the gap is 30 and the tops are 15 and 65. The early return for an empty list
  // keeps this from dividing by zero. If the objects are taller than the span, the gap turns
  // negative and they overlap.
  const double gap = (bottom - top - sum) / static_cast<double>(objs.size());
  const double cx = runLayout(app).getCenterX();
  double y = top + gap / 2;
  for (auto* o : objs) {
    o->x = cx - o->width() / 2;
    o->y = y;
    y += o->height() + gap;
  }
}

void setScale(eng::DisplayObject& obj, double f) {
  obj.xScale = f;
  obj.yScale = f;
  eng::DisplayObject::markDirty();
}

// The part of a bitmap from (x, y), w x h pixels; outside it is transparent.
eng::Bitmap cropBitmap(const eng::Bitmap& src, int x0, int y0, int w, int h) {
  eng::Bitmap out;
  out.width = w;
  out.height = h;
  out.pixels.assign(static_cast<size_t>(w) * h, 0);
  for (int y = 0; y < h; ++y) {
    const int sy = y + y0;
    // The offset may be negative or reach past the source; such rows and columns keep the
    // transparent fill. With x0 = -5 the first five columns stay empty.
    if (sy < 0 || sy >= src.height) continue;
    for (int x = 0; x < w; ++x) {
      const int sx = x + x0;
      if (sx < 0 || sx >= src.width) continue;
      out.pixels[static_cast<size_t>(y) * w + x] = src.pixels[static_cast<size_t>(sy) * src.width + sx];
    }
  }
  return out;
}

// Renders the group cut to its 0,0..w,h box as exactly w x h pixels.
eng::Bitmap renderBox(const eng::Group& group, double w, double h) {
  const eng::Bitmap full = eng::Renderer::renderBitmap(group, 1);
  const eng::Bounds b = group.localBounds();
  const int pw = std::max(1, static_cast<int>(std::lround(w)));
  const int ph = std::max(1, static_cast<int>(std::lround(h)));
  // The rendered bitmap begins at the top left of the group's bounds, not at its origin, so the
  // origin lies at pixel -xMin, -yMin. If a child sticks out 20 to the left, xMin is -20 and the
  // cut starts at column 20.
  return cropBitmap(full, static_cast<int>(std::lround(-b.xMin)), static_cast<int>(std::lround(-b.yMin)), pw, ph);
}

// Here op is the name of the calling helper, used only in the error line. A failed write is
// reported and answered with false.
bool saveBitmap(RunContext& app, const char* op, const eng::Bitmap& bmp, const std::string& fileName) {
  auto r = eng::Renderer::writeImage(bmp, app.rt.fs.path(fileName, eng::Dir::Documents));
  if (!r) {
    app.console(std::string("@ ") + op + ": " + r.error());
    return false;
  }
  return true;
}

// Checked before a capture box is built. The upper limit bounds the bitmap that renderBox
// allocates for the box, and a NaN size fails the comparisons too.
bool validBox(double w, double h) { return w >= 1 && h >= 1 && w <= 8192 && h <= 8192; }

}  // namespace

// Built afresh from the stage at each call, so a change of the content size shows in the next
// layout.
Layout runLayout(const RunContext& app) { return Layout{app.rt.stage.contentWidth(), app.rt.stage.contentHeight()}; }

void consoleAddNote(const RunContext& app, const std::string& note) { app.console("> add/insert " + note); }

bool unButton(const RunContext& app, eng::DisplayObject& obj) {
  app.console("unButton!");
  // Looks at the type stored in the listener: only a ButtonTap matches, so the swallowing listener
  // set by makeFoo stays in place and the answer is false.
  if (!obj.onTap || !obj.onTap.target<ButtonTap>()) return false;
  obj.onTap = nullptr;
  return true;
}

void makeFoo(eng::DisplayObject& obj) {
  // The event parameter is generic so that one lambda serves both taps and touches. An object
  // outside a stage has no focus to give, yet the event still counts as consumed.
  auto swallow = [](eng::DisplayObject& o, const auto&) {
    if (auto* st = o.stage()) {
      st->setFocus(&o);
      st->setFocus(nullptr);
    }
    return true;
  };
  obj.onTap = eng::live(&obj, swallow);
  obj.onTouch = eng::live(&obj, swallow);
}

std::unique_ptr<eng::Rect> makeRect(double width, double height, double radius) {
  auto r = std::make_unique<eng::Rect>(width, height, radius);
  // Colour channels run from 0 to 1; the 100.0 keeps the division from being an integer one, which
  // would give 0, black.
  r->fill = eng::Paint::solid({100.0 / 255, 100.0 / 255, 100.0 / 255, 1});
  return r;
}

std::unique_ptr<eng::Rect> makeBg(const RunContext& app, std::optional<double> width, std::optional<double> height) {
  const Layout l = runLayout(app);
  // The engine's content area has no letterbox offset above it: the whole height.
  auto r = std::make_unique<eng::Rect>(width.value_or(l.W), height.value_or(l.H));
  r->fill = eng::Paint::solid({1, 1, 1, 1});
  makeFoo(*r);
  return r;
}

void corner(eng::DisplayObject* obj) {
  if (!obj) return;
  obj->anchorX = obj->anchorY = 0;
  eng::DisplayObject::markDirty();
}

void center(eng::DisplayObject* obj) {
  if (!obj) return;
  obj->anchorX = obj->anchorY = 0.5;
  eng::DisplayObject::markDirty();
}

// Changes both anchors but only x: y stays as it was and now marks the object's middle. With W 320
// x becomes 160, whatever the width.
void toCenter(const RunContext& app, eng::DisplayObject* obj) {
  if (!obj) return;
  center(obj);
  obj->x = runLayout(app).getCenterX();
}

void centerScreen(const RunContext& app, eng::DisplayObject* obj) {
  if (!obj) return;
  // Leaves the anchor alone and sets the left edge, unlike toCenter, so it suits objects anchored
  // at the left.
  obj->x = runLayout(app).getCenterX() - obj->width() / 2;
  eng::DisplayObject::markDirty();
}

// Multiplies the present scale, so two calls with 1.2 give 1.44; fit and fitW set it instead.
void scale(eng::DisplayObject& obj, double factor) {
  obj.xScale *= factor;
  obj.yScale *= factor;
  eng::DisplayObject::markDirty();
}

void align(eng::DisplayObject& obj, const eng::DisplayObject& ref, const std::string& mode) {
  const bool x = mode == "x" || mode == "c", y = mode == "y" || mode == "c";
  // Drawn sizes: a fitted picture is as large as it shows, not as its file.
  auto drawnW = [](const eng::DisplayObject& o) { return o.width() * std::abs(o.xScale); };
  auto drawnH = [](const eng::DisplayObject& o) { return o.height() * std::abs(o.yScale); };
  // Moves obj by half the difference of the drawn sizes: ref at 10 and 200 wide, obj 50 wide,
  // gives 10 + 100 - 25 = 85. This holds when both objects have their anchor at the top left.
  if (x) obj.x = ref.x + (drawnW(ref) / 2 - drawnW(obj) / 2);
  if (y) obj.y = ref.y + (drawnH(ref) / 2 - drawnH(obj) / 2);
  if (x || y) eng::DisplayObject::markDirty();
}

void alignV(const RunContext& app, double top, double bottom, const std::vector<eng::DisplayObject*>& objs) {
  spread(app, top, bottom, objs);
}

std::vector<eng::DisplayObject*> alignV(const RunContext& app, double top, double bottom, std::vector<Owned> objs,
                                        eng::Group& group) {
  // Inserting comes first because it drops the empty entries; the space is then shared among the
  // objects that are really there.
  auto refs = insertNumbered(std::move(objs), group);
  spread(app, top, bottom, refs);
  return refs;
}

void alignList(const RunContext& app, double x, double y, const std::vector<eng::DisplayObject*>& objs, double gap,
               bool centred) {
  stack(app, x, y, objs, gap, centred);
}

std::vector<eng::DisplayObject*> alignList(const RunContext& app, double x, double y, std::vector<Owned> objs,
                                           double gap, eng::Group& group, bool centred) {
  auto refs = insertNumbered(std::move(objs), group);
  stack(app, x, y, refs, gap, centred);
  return refs;
}

std::vector<NamedRef> alignObjList(const RunContext& app, double x, double y, const std::vector<NamedRef>& pairs,
                                   double gap, bool centred) {
  // The pointers in the pairs are used unchecked, so they must point to live objects.
  stack(app, x, y, refsOf(pairs), gap, centred);
  return pairs;
}

std::vector<NamedRef> alignObjList(const RunContext& app, double x, double y, std::vector<Named> pairs, double gap,
                                   eng::Group& group, bool centred) {
  auto refs = insertNamed(std::move(pairs), group);
  stack(app, x, y, refsOf(refs), gap, centred);
  return refs;
}

std::vector<NamedRef> alignObjLine(const RunContext& app, std::vector<Named> pairs, double gap, eng::Group& group) {
  auto refs = insertNamed(std::move(pairs), group);
  line(app, refsOf(refs), gap);
  return refs;
}

std::vector<NamedRef> alignObjLine(const RunContext& app, const std::vector<NamedRef>& pairs, double gap) {
  line(app, refsOf(pairs), gap);
  return pairs;
}

void alignGrid(const RunContext& app, int columns, const std::vector<eng::DisplayObject*>& objs, double gap) {
  grid(app, columns, objs, gap);
}

std::vector<eng::DisplayObject*> alignGrid(const RunContext& app, int columns, std::vector<Owned> objs, double gap,
                                           eng::Group& group) {
  auto refs = insertNumbered(std::move(objs), group);
  grid(app, columns, refs, gap);
  return refs;
}

bool fit(eng::DisplayObject& obj, double width, double height, bool mayGrow) {
  auto f = fitFactor({obj.width(), obj.height()}, width, height, mayGrow);
  // No factor means the scale is left untouched.
  if (!f) return false;
  setScale(obj, *f);
  return true;
}

bool fitW(eng::DisplayObject& obj, double width) {
  // Written as a negation so that a NaN width is refused along with zero, before the division
  // below. A width of 400 fitted to 100 gives the scale 0.25; the resulting height is not checked.
  if (!(obj.width() > 0)) return false;
  setScale(obj, width / obj.width());
  return true;
}

void cancel(eng::TweenHandle* tween) {
  if (tween) tween->cancel();
}

eng::TweenHandle bump(RunContext& app, eng::DisplayObject& obj, double time, double delay, std::function<void()> done) {
  eng::TweenSpec spec;
  // These are absolute start values, not factors: an object resting at scale 0.5 also starts at
  // 1.2 and eases back to 0.5.
  spec.set(eng::Prop::XScale, 1.2).set(eng::Prop::YScale, 1.2);
  spec.time = time;
  spec.delay = delay;
  spec.easing = eng::easing::inOutQuad;
  spec.onComplete = std::move(done);
  return app.rt.tweens.from(obj, std::move(spec));
}

void destroy(RunContext& app, eng::DisplayObject* obj) {
  app.console("destroy");
  // A null object is allowed; the console line and the collection still happen.
  if (obj) obj->removeSelf();
  GC(app);
}

void GC(RunContext& app) {
  auto left = app.rt.renderSystem.collect();
  // Rounds up to whole units of 1024 bytes, so 2049 bytes give 3; the picture figure below counts
  // in millions of bytes.
  auto kb = (left.heapBytes + 1023) / 1024;
  app.console("--/GC: " + std::to_string(kb) + " / " + numberText(double(left.textureBytes) / 1e6));
}

void kill(const RunContext& app, eng::Handle& listener) {
  // The state has to be read before cancel, which ends the listener.
  app.console(std::string("## kill. type=") + (listener.active() ? "function" : "nil"));
  listener.cancel();
}

void delPanObjects(const RunContext& app, const std::vector<eng::Weak<eng::DisplayObject>>& targets) {
  for (size_t i = 0; i < targets.size(); ++i) {
    app.console("\t del arr[" + std::to_string(i + 1) + "]");
    // The weak reference answers null for an object already gone; its console line is written all
    // the same, so the numbers match the positions in targets.
    if (auto* o = targets[i].get()) o->removeSelf();
  }
}

eng::Handle loadImage(RunContext& app, const std::string& url, std::function<void(std::unique_ptr<eng::Picture>)> done,
                      double fadeMs, std::weak_ptr<void> owner) {
  // The path is fixed before the request and copied into the callback, which reads the picture
  // back from the same place.
  const auto target = app.rt.fs.path(tempPictureName(), eng::Dir::Temporary);
  return app.rt.http.download(
      url, target, nullptr,
      eng::live(&app,
                [target, done = std::move(done), fadeMs](RunContext& a, const eng::HttpReply& reply) {
                  std::unique_ptr<eng::Picture> pic;
                  if (!reply.isError) pic = eng::Picture::fromFile(target);
                  // Covers both a failed download and a file that could not be read as a picture.
                  if (!pic) {
                    a.console("Network error - download failed");
                    return;
                  }
                  pic->x = 50;
                  pic->y = 50;
                  if (fadeMs > 0) {
                    // Hidden before the picture is handed over, so it does not show at full
                    // strength before the fade starts.
                    pic->alpha = 0;
                    eng::TweenSpec spec;
                    spec.set(eng::Prop::Alpha, 1);
                    spec.time = fadeMs;
                    // Bound to the picture alone: it fades for as long as it lives.
                    a.rt.tweens.to(*pic, std::move(spec)).detach();
                  }
                  // Comes last, when position and fade are set, and passes ownership to the
                  // caller. The tween's reference stays good because moving the pointer does not
                  // move the picture. With no callback the picture is dropped here.
                  if (done) done(std::move(pic));
                }),
      owner);
}

bool cropImage(RunContext& app, const eng::Picture& picture, const std::string& fileName, double width, double height) {
  app.console("@ cropImage. w=" + std::to_string(width) + " h=" + std::to_string(height));
  app.console("@ cropImage. picture " + std::to_string(picture.width()) + "x" + std::to_string(picture.height()));
  if (!validBox(width, height) || !picture.bitmap() || !(picture.width() > 0) || !(picture.height() > 0)) {
    app.console("@ cropImage: nothing to save");
    return false;
  }
  eng::Group box;
  auto& bg = box.insert(std::make_unique<eng::Rect>(width, height), "bg");
  bg.fill = eng::Paint::solid({1, 1, 1, 1});
  // A second picture on the same bitmap is placed and scaled, so the caller's own one stays
  // unchanged; its region is carried over so that the same part is shown.
  auto& pic = box.insert(std::make_unique<eng::Picture>(picture.bitmap()), "pic");
  pic.setRegion(picture.region());
  const double f = height / picture.width();  // square boxes: the picture as wide as the box is high
  // For a 100 x 100 box a 400 x 200 picture gets f = 0.25 and becomes 100 x 50, with white above
  // and below; a 200 x 400 one becomes 100 x 200 and loses 50 at top and bottom.
  pic.setWidth(picture.width() * f);
  pic.setHeight(picture.height() * f);
  pic.x = width / 2 - pic.width() / 2;
  pic.y = height / 2 - pic.height() / 2;
  return saveBitmap(app, "cropImage", renderBox(box, width, height), fileName);
}

bool saveImage(RunContext& app, eng::DisplayObject& obj, const std::string& fileName, double width, double height) {
  eng::Group* parent = obj.parent();
  // A parent is required because the object is taken out of it and put back; an empty object would
  // make the scale below divide by zero.
  if (!validBox(width, height) || !parent || !(obj.width() > 0) || !(obj.height() > 0)) {
    app.console("@ saveImage: nothing to save");
    return false;
  }
  // Borrow the object for the capture and put it back as it was: same place
  // among its siblings, same name, same position and scale.
  const int index = parent->indexOf(&obj);
  const std::string name = obj.name();
  const double x = obj.x, y = obj.y, ax = obj.anchorX, ay = obj.anchorY, sx = obj.xScale, sy = obj.yScale;
  const bool visible = obj.isVisible;
  const double alpha = obj.alpha;
  eng::Group box;
  box.clipWidth = width;
  box.clipHeight = height;
  // Ownership passes from the parent to the temporary group, but it is the same object, so what is
  // changed on it below must be restored before returning.
  auto& moved = box.insert(parent->release(&obj));
  // The larger ratio covers the box: a 200 x 100 object in a 100 x 100 box gets max(0.5, 1) = 1,
  // and 50 is cut off on either side.
  const double f = std::max(width / moved.width(), height / moved.height());
  moved.xScale = moved.yScale = f;
  moved.anchorX = moved.anchorY = 0.5;
  // A hidden or faded object is captured fully visible; both values are put back afterwards.
  moved.isVisible = true;
  moved.alpha = 1;
  const eng::Bounds lb = moved.localBounds();
  // Centre the object's content box on the capture box, whatever its origin.
  moved.x = width / 2 - (moved.usesAnchor() ? 0 : (lb.xMin + lb.xMax) / 2 * f);
  // An object that uses its anchor is already centred by 0.5; for others the middle of the scaled
  // bounds is subtracted. Bounds from 0 to 200 at scale 1 in a box 100 high give y = 50 - 100 =
  // -50.
  moved.y = height / 2 - (moved.usesAnchor() ? 0 : (lb.yMin + lb.yMax) / 2 * f);
  eng::Bitmap bmp = renderBox(box, width, height);
  // Taken back before the temporary group ends, since that group owns the object until this line.
  auto back = box.release(&moved);
  back->x = x;
  back->y = y;
  back->anchorX = ax;
  back->anchorY = ay;
  back->xScale = sx;
  back->yScale = sy;
  back->isVisible = visible;
  back->alpha = alpha;
  parent->insertAt(index, std::move(back), name);
  // Writing the file comes after the object is back in its parent, so a failed write cannot leave
  // it displaced.
  return saveBitmap(app, "saveImage", bmp, fileName);
}

}  // namespace app
