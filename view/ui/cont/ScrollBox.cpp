/*
 * Keeps the children of a scroll view and a list of entries about them in step: place inserts the
 * object and appends its entry, and restacking, deleting and record lookup walk the entries.
 * Entries point weakly at their objects, so a row removed elsewhere leaves an entry with a null
 * target, which the loops pass over. lastY is the shared bottom edge: place advances it, update
 * recomputes it, and scrollTo and toEnd compare it with boxH. When a row changes height,
 * rebuildList has to run to move the rows below it.
 */
#include "view/ui/cont/ScrollBox.h"

#include <sstream>

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "run/Navigation.h"
#include "view/ui/UiKit.h"
#include "view/ui/cont/ListItem.h"
#include "view/ui/text/Text.h"

namespace app {
namespace {

// The room a row takes on screen: 40 high at yScale 0.5 counts as 20, and a null object as 0.
double heightOf(const eng::DisplayObject* o) { return o ? o->height() * o->yScale : 0; }

// The list's fading shade: a plain gradient strip.
std::unique_ptr<eng::Rect> shade(const App& app, double w, double h, const std::string& gradId) {
  auto r = std::make_unique<eng::Rect>(w, h);
  r->fill = uikit::gradientPaint(app, gradId);
  return r;
}

std::unique_ptr<eng::Rect> bit() {
  auto r = std::make_unique<eng::Rect>(1, 1);
  r->alpha = 0;
  return r;
}

// Null equals nothing, not even another null, so a search for a null id finds no row. Comparing
// the texts lets a number match a string that reads the same.
bool sameId(const Value& a, const Value& b) {
  if (a.is_null() || b.is_null()) return false;
  return a == b || toText(a) == toText(b);
}

}  // namespace

// Only the boolean false means left; 0, null or the word "left" all end up centred.
EntryAlign entryAlignFrom(const Value& v) {
  if (v.is_boolean() && !v.get<bool>()) return EntryAlign::Left;
  if (v.is_string() && v.get<std::string>() == "none") return EntryAlign::None;
  return EntryAlign::Center;
}

ScrollBox::ScrollBox(App& app, double width, double height, bool shades, double shadeHeight)
    : boxW(width), boxH(height), app_(app) {
  eng::ScrollViewOptions o;
  o.width = width;
  o.height = height;
  o.verticalScroll = true;
  o.horizontalScroll = false;
  o.background = eng::Paint::none();
  cont_ = &insert(std::make_unique<eng::ScrollView>(app.rt.tweens, o), "container");
  if (shades) {
    insert(shade(app, width, shadeHeight, "shadeFadeTop"), "shadeTop");
    auto& bottom = insert(shade(app, width, shadeHeight, "shadeFadeBottom"), "shadeBottom");
    bottom.y = height - shadeHeight;
  }
  update();
}

void ScrollBox::place(std::unique_ptr<eng::DisplayObject> obj, std::string name, EntryAlign align,
                      double spacer) {
  // The counter is not reset by del or clear, so it does not hand out the same number twice in one
  // box.
  if (name.empty()) name = "entry" + std::to_string(++unnamed_);
  eng::DisplayObject& o = content().insert(std::move(obj), name);
  if (align == EntryAlign::Left) o.x = 0;
  if (align == EntryAlign::Center) o.x = (boxW - o.width() * o.xScale) / 2;
  if (align != EntryAlign::None) {
    // With lastY 100, a spacer of 10 and a row 40 high, the row goes to y 110 and lastY becomes
    // 150.
    o.y = lastY + spacer;
    lastY = o.y + heightOf(&o);
  }
  ScrollEntry e;
  e.targ = &o;
  e.id = name;
  e.spacer = spacer;
  e.isCenter = align;
  e.width = o.width();
  e.x = o.x;
  e.y = o.y;
  if (auto* t = dynamic_cast<Text*>(&o)) {
    e.type = "text";
    e.txt = t->txt;
    e.size = t->size;
    e.allowResize = t->allowResize;
  }
  contents.push_back(std::move(e));
  // Only the new entry is measured: re-measuring every row on each add made
  // filling a long list cost the square of its length.
  cont_->setScrollHeight(std::max(lastY, 1.0));
}

// If the rows end at 500, the default spacer puts the bit at 600 and the list ends at 601.
void ScrollBox::ok(double spacer) { add(bit(), "bit", true, spacer); }

// Aligned "none", the bit leaves lastY alone; place then sets the scroll height from it again.
void ScrollBox::refresh() { add(bit(), "bit", "none", 0); }

// Sums heights and spacers without moving a row, so the result is the true bottom only while the
// rows are stacked without gaps; rebuildList sets the positions first.
void ScrollBox::update() {
  double sum = 0;
  // A row whose object was removed elsewhere takes no room, as in rebuildList.
  for (const auto& e : contents)
    if (e.isCenter != EntryAlign::None && e.targ) sum += heightOf(e.targ.get()) + e.spacer;
  lastY = sum;
  // Scrolls only over what is there; a short list stays put.
  cont_->setScrollHeight(std::max(sum, 1.0));
}

void ScrollBox::rebuildList() {
  double b = 0;
  for (auto& e : contents) {
    eng::DisplayObject* o = e.targ.get();
    if (!o) continue;
    if (e.type == "text") {
      // Redrawn before its height is read below, since a new text may be taller or shorter.
      if (auto* t = dynamic_cast<Text*>(o); t && t->allowResize == "true") t->updateText();
    }
    if (e.isCenter == EntryAlign::None) continue;
    o->y = b + e.spacer;
    b = o->y + heightOf(o);
  }
  update();
  markDirty();
}

// The plate path updates an item nested in "plates" and leaves the stacking as it is; the other
// path restacks because the row's height may have changed.
void ScrollBox::updateRec(const std::string& id, const Value& data, bool plate) {
  if (plate) {
    auto* plates = dynamic_cast<eng::Group*>(content().find("plates"));
    if (auto* item = plates ? dynamic_cast<ListItem*>(plates->find(id)) : nullptr) item->update(data);
    return;
  }
  for (auto& e : contents) {
    if (e.id != id) continue;
    if (auto* item = dynamic_cast<ListItem*>(e.targ.get())) item->update(data);
    rebuildList();
    return;
  }
}

void ScrollBox::del(const std::string& id, std::function<void(double)> callback) {
  for (auto it = contents.begin(); it != contents.end(); ++it) {
    if (it->id != id) continue;
    eng::DisplayObject* o = it->targ.get();
    // Measured while the object is still in the list; the callback gets this height without the
    // spacer, or 0 if the object was already gone.
    const double h = heightOf(o);
    // Erasing drops only the weak entry, so `o` still points at the object for removeSelf. It also
    // invalidates `it`, which is why the loop is left by return.
    contents.erase(it);
    if (o) o->removeSelf();
    rebuildList();
    if (callback) callback(h);
    return;
  }
}

void ScrollBox::clear() {
  for (auto& e : contents)
    if (auto* o = e.targ.get()) o->removeSelf();
  contents.clear();
  lastY = 0;
  update();
  cont_->scrollToPosition(std::nullopt, 0.0, 0);
  GC(app_);
}

eng::DisplayObject* ScrollBox::getById(const std::string& name) const { return content().find(name); }

// Rows that are not a ListItem are passed over. For each item its own id is tried first, then the
// "id" of its record, before the next row is looked at.
eng::DisplayObject* ScrollBox::getRecById(const Value& id) const {
  for (const auto& e : contents) {
    auto* item = dynamic_cast<ListItem*>(e.targ.get());
    if (!item) continue;
    if (sameId(item->itemId(), id)) return e.targ.get();
    if (const Value* rec = item->itemRecord(); rec && rec->is_object() && rec->contains("id") &&
                                               sameId((*rec)["id"], id))
      return e.targ.get();
  }
  return nullptr;
}

double ScrollBox::getPosition() const { return cont_->contentPosition().y; }

// Positions run downwards as negative numbers: -200 shows the list from 200 below its top. A list
// shorter than the box goes to its top whatever was asked.
void ScrollBox::scrollTo(double position, double time) {
  if (boxH > lastY) position = 0;
  cont_->scrollToPosition(std::nullopt, position, time);
}

void ScrollBox::toEnd() {
  // A list ending at 1000 in a box 400 high scrolls to -600, which brings its last edge to the
  // bottom of the box.
  if (lastY > boxH) cont_->scrollToPosition(std::nullopt, -(lastY - boxH), 300);
}

void ScrollBox::remindScroll() {
  if (app_.History) scrollTo(app_.History->getScrollPos());
}

void ScrollBox::hideShade(const std::string& which) {
  if (auto* s = find(which == "top" ? "shadeTop" : which == "bottom" ? "shadeBottom" : "")) {
    s->isVisible = false;
    markDirty();
  }
}

void ScrollBox::delMargin(double x) {
  content().x = x;
  markDirty();
}

void ScrollBox::status() const {
  std::ostringstream s;
  s << "@ ScrollBox. x=" << numberText(x) << " y=" << numberText(y) << " w=" << numberText(boxW)
    << " h=" << numberText(boxH);
  app_.console(s.str());
}

}  // namespace app
