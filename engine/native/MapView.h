#pragma once
// The map view as an engine panel: it shows the region's centre and span and
// its markers placed by a plain equirectangular projection (no map tiles).
// The user's location is asked through a LocationSource the host wires to
// the location sensor.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/display/Group.h"

namespace eng {

class TextObject;

struct MapLocation {
  double latitude = 0, longitude = 0;
  std::string errorMessage;  // non-empty: no fix
  bool isError() const { return !errorMessage.empty(); }
};
// Subscribes to location events until the handle is dropped.
using LocationSource = std::function<Handle(std::function<void(const MapLocation&)>)>;

struct MapMarker {
  double latitude = 0, longitude = 0;
  std::string title, subtitle, imageFile;
};

class MapView : public Group {
 public:
  MapView(double width, double height, LocationSource source);

  void setRegion(double latitude, double longitude, double latSpan, double lonSpan, bool animate = false);
  void setCenter(double latitude, double longitude, bool animate = false);  // keeps the span
  double centerLatitude() const { return lat_; }
  double centerLongitude() const { return lon_; }
  double latitudeSpan() const { return latSpan_; }
  double longitudeSpan() const { return lonSpan_; }
  std::string mapType = "standard";  // "standard", "satellite", "hybrid"

  int addMarker(MapMarker m);  // answers the marker's id
  void removeMarker(int id);
  void removeAllMarkers();
  const std::vector<std::pair<int, MapMarker>>& markers() const { return markers_; }

  // Asks once for the user's location; the callback gets a fix or an error.
  void requestLocation(std::function<void(const MapLocation&)> cb);

  double width() const override { return w_; }
  double height() const override { return h_; }

 private:
  void redraw();

  double w_, h_;
  LocationSource source_;
  double lat_ = 0, lon_ = 0, latSpan_ = 1, lonSpan_ = 1;
  int nextMarker_ = 1;
  std::vector<std::pair<int, MapMarker>> markers_;
  std::vector<std::function<void(const MapLocation&)>> waiting_;
  Handle sub_;
  TextObject* regionText_;
  Group* markerLayer_;
};

}  // namespace eng
