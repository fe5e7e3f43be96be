/*
 * Draws a map panel from plain display objects: a background, a line of text for the region and a
 * layer of pins with labels. Changes to the region or the markers are stored first and then go
 * through redraw(), which rebuilds the whole marker layer. Location requests queue in waiting_ and
 * share one subscription, dropped at the first answer.
 */
#include "engine/native/MapView.h"

#include <algorithm>
#include <cstdio>

#include "engine/display/Shapes.h"
#include "engine/display/TextObject.h"

namespace eng {
namespace {
std::string deg(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.5f", v);
  return b;
}
}  // namespace

MapView::MapView(double width, double height, LocationSource source)
    : w_(width), h_(height), source_(std::move(source)) {
  auto& bg = insert(std::make_unique<Rect>(w_, h_), "bg");
  bg.fill = Paint::solid({0.86, 0.91, 0.85, 1});
  bg.onTouch = [](const TouchEvent&) { return true; };
  bg.onTap = [](const TapEvent&) { return true; };
  markerLayer_ = &insert(std::make_unique<Group>(), "markers");
  regionText_ = &insert(std::make_unique<TextObject>(TextStyle{{}, {}, false, 20, 0, TextAlign::Left}), "region");
  regionText_->fill = Paint::solid({0.3, 0.3, 0.3, 1});
  regionText_->x = 10;
  regionText_->y = 10;
  clipWidth = w_;
  clipHeight = h_;
  // redraw() uses regionText_ and markerLayer_, so both must be inserted before this call.
  redraw();
}

void MapView::setRegion(double lat, double lon, double latSpan, double lonSpan, bool) {
  lat_ = std::clamp(lat, -90.0, 90.0);
  lon_ = lon;
  // A span of zero or less keeps the former one, so redraw() has no zero to divide by.
  latSpan_ = latSpan > 0 ? latSpan : latSpan_;
  lonSpan_ = lonSpan > 0 ? lonSpan : lonSpan_;
  redraw();
}

void MapView::setCenter(double lat, double lon, bool animate) { setRegion(lat, lon, latSpan_, lonSpan_, animate); }

int MapView::addMarker(MapMarker m) {
  // Ids count up from 1 and are not reused after a removal, so an old id can't hit a newer marker.
  int id = nextMarker_++;
  markers_.emplace_back(id, std::move(m));
  redraw();
  return id;
}

void MapView::removeMarker(int id) {
  std::erase_if(markers_, [id](auto& p) { return p.first == id; });
  redraw();
}

void MapView::removeAllMarkers() {
  markers_.clear();
  redraw();
}

void MapView::redraw() {
  regionText_->setText(mapType + " " + deg(lat_) + ", " + deg(lon_) + " (" + deg(latSpan_) + " x " + deg(lonSpan_) + ")");
  markerLayer_->clear();
  for (auto& [id, m] : markers_) {
    // With w_ 300, lon_ 10 and lonSpan_ 2, a marker at longitude 10.5 lands at 150 + 0.25 * 300 =
    // 225. Latitude is subtracted because y grows downwards.
    double px = w_ / 2 + (m.longitude - lon_) / lonSpan_ * w_;
    double py = h_ / 2 - (m.latitude - lat_) / latSpan_ * h_;
    if (px < 0 || px > w_ || py < 0 || py > h_) continue;  // outside the region shown
    auto& pin = markerLayer_->insert(std::make_unique<Circle>(10), "marker" + std::to_string(id));
    pin.fill = Paint::solid({0.85, 0.2, 0.2, 1});
    pin.x = px;
    pin.y = py;
    std::string label = m.title + (m.subtitle.empty() ? "" : "\n" + m.subtitle);
    if (!label.empty()) {
      auto& t = markerLayer_->insert(std::make_unique<TextObject>(TextStyle{label, {}, false, 20, 0, TextAlign::Center}));
      t.x = px - t.width() / 2;
      t.y = py + 14;
    }
  }
  markDirty();
}

void MapView::requestLocation(std::function<void(const MapLocation&)> cb) {
  if (!cb) return;
  if (!source_) {
    cb(MapLocation{0, 0, "Location services are not available"});
    return;
  }
  waiting_.push_back(std::move(cb));
  // A subscription is already running; its answer will serve this callback too.
  if (sub_.active()) return;
  sub_ = source_(live(this, [](MapView& v, const MapLocation& loc) {
    // The list is moved out first, so a callback may call requestLocation() again: it joins a
    // fresh list and starts a new subscription.
    auto waiting = std::move(v.waiting_);
    v.waiting_.clear();
    v.sub_.cancel();  // one answer per request
    for (auto& w : waiting) w(loc);
  }));
}

}  // namespace eng
