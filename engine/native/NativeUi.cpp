/*
 * Makes fields, boxes, web views and map views in the stage's native layer, and removes them when
 * their owners die. Each create call inserts the object, places it and, given an owner, records a
 * binding that sweep() checks on every frame. Web and map views reach the host's hooks through
 * this object at the time of a request, so the hooks may be set after the views are made. The
 * state methods describe the fields and the top alert as JSON.
 */
#include "engine/native/NativeUi.h"

#include <algorithm>

#include "engine/core/Trace.h"
#include "engine/display/Stage.h"
#include "engine/native/Fonts.h"

namespace eng {

NativeUi::NativeUi(Stage& stage, Trace& trace, Timers& timers)
    : stage_(stage), trace_(trace), alerts_(stage, trace), activity_(stage, timers), mail_(trace) {
  frame_ = timers.onFrame([this](double) { sweep(); }, lifeToken());
}

NativeUi::~NativeUi() = default;

void NativeUi::bindToOwner(DisplayObject& obj, const Tracked& owner) {
  // Both sides are held weakly: a binding keeps neither the object nor its owner alive.
  bindings_.push_back({Weak<DisplayObject>(&obj), owner.lifeToken()});
}

void NativeUi::sweep() {
  // Objects are removed before the bindings are erased, because a binding is the only link kept
  // here from a dead owner to its object. The erase also drops bindings whose object has already
  // gone by another way.
  for (auto& b : bindings_)
    if (b.owner.expired())
      if (auto* o = b.obj.get()) o->removeSelf();
  std::erase_if(bindings_, [](auto& b) { return !b.obj || b.owner.expired(); });
}

NativeField& NativeUi::createField(double x, double y, double w, double h, const Tracked* owner) {
  auto& f = stage_.nativeLayer().insert(std::make_unique<NativeField>(keyboard_, w, h, false));
  f.x = x;
  f.y = y;
  if (owner) bindToOwner(f, *owner);
  return f;
}

NativeField& NativeUi::createBox(double x, double y, double w, double h, const Tracked* owner) {
  auto& f = stage_.nativeLayer().insert(std::make_unique<NativeField>(keyboard_, w, h, true));
  f.x = x;
  f.y = y;
  if (owner) bindToOwner(f, *owner);
  return f;
}

WebView& NativeUi::createWebView(double x, double y, double w, double h, const Tracked* owner) {
  // The fetcher is read when a page is asked for, so a later setPageFetcher still counts.
  // The page still gets its answer once the native layer has gone: no live() here.
  Weak<NativeUi> self(this);
  PageFetcher f = [self](const std::string& url, std::function<void(Result<WebPage>)> reply) {
    auto* ui = self.get();
    // With no interface or no fetcher the reply comes at once, before this call returns, so the
    // page is not left waiting.
    if (!ui || !ui->fetcher_) {
      reply(Error{"No network connection"});
      return;
    }
    ui->fetcher_(url, std::move(reply));
  };
  auto& v = stage_.nativeLayer().insert(std::make_unique<WebView>(w, h, std::move(f)));
  v.x = x;
  v.y = y;
  if (owner) bindToOwner(v, *owner);
  return v;
}

MapView& NativeUi::createMapView(double x, double y, double w, double h, const Tracked* owner) {
  // The map still gets its answer once the native layer has gone: no live() here.
  Weak<NativeUi> self(this);
  LocationSource s = [self](std::function<void(const MapLocation&)> cb) -> Handle {
    auto* ui = self.get();
    if (!ui || !ui->location_) {
      cb(MapLocation{0, 0, "Location services are not available"});
      // The answer has already been given, so there is no subscription to hand back.
      return Handle();
    }
    return ui->location_(std::move(cb));
  };
  auto& m = stage_.nativeLayer().insert(std::make_unique<MapView>(w, h, std::move(s)));
  m.x = x;
  m.y = y;
  if (owner) bindToOwner(m, *owner);
  return m;
}

std::vector<std::string> NativeUi::fontNames() const { return installedFontFamilies(); }

nlohmann::ordered_json NativeUi::fieldsState() const {
  std::vector<NativeField*> shown;
  for (auto* f : keyboard_.fields())
    if (f->effectivelyVisible() && f->stage()) shown.push_back(f);
  std::stable_sort(shown.begin(), shown.end(), [](NativeField* a, NativeField* b) {
    auto ba = a->contentBounds(), bb = b->contentBounds();
    // Top to bottom, then left to right where the tops are exactly equal. Fields at the same spot
    // keep the keyboard's order, as the sort is stable.
    return ba.yMin != bb.yMin ? ba.yMin < bb.yMin : ba.xMin < bb.xMin;
  });
  auto out = nlohmann::ordered_json::array();
  for (auto* f : shown) {
    nlohmann::ordered_json j;
    j["placeholder"] = f->placeholder();
    // Secure entry shows its dots here too: the real text never leaves the field.
    j["text"] = f->text().empty() ? std::string() : f->shownText();
    // The keys from here on are written only when they apply, so a reader must take a missing
    // "focused" as false.
    if (!f->fieldName.empty()) j["name"] = f->fieldName;
    if (f->isSecure()) j["secure"] = true;
    if (f->isFocused()) j["focused"] = true;
    out.push_back(std::move(j));
  }
  return out;
}

nlohmann::ordered_json NativeUi::alertState() const {
  auto* a = alerts_.top();
  // A null pointer becomes JSON null, which tells no alert from an alert with empty texts.
  if (!a) return nullptr;
  return {{"title", a->title}, {"message", a->message}, {"buttons", a->buttons}};
}

}  // namespace eng
