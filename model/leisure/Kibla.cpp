/*
 * Works out the great circle to the Kaaba in radians and rounds to whole degrees and kilometres
 * only at the end. Bad positions are turned away before any trigonometry.
 */
#include "model/leisure/Kibla.h"

#include <cmath>
#include <numbers>

namespace app::leisure {

std::optional<KiblaDirection> kiblaDirection(double latitude, double longitude) {
  if (!std::isfinite(latitude) || !std::isfinite(longitude) || std::abs(latitude) > 90 ||
      std::abs(longitude) > 180)
    return std::nullopt;
  const double rad = std::numbers::pi / 180;
  const double p1 = latitude * rad, p2 = kKaabaLatitude * rad;
  const double dl = (kKaabaLongitude - longitude) * rad;
  const double y = std::sin(dl) * std::cos(p2);
  const double x = std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl);
  double bearing = std::atan2(y, x) / rad;
  // Haversine: well conditioned for short and long ways alike.
  const double h = std::pow(std::sin((p2 - p1) / 2), 2) + std::cos(p1) * std::cos(p2) * std::pow(std::sin(dl / 2), 2);
  // Near the antipode rounding can lift h just above 1, where asin gives NaN; min holds it at 1.
  const double km = 2 * kEarthRadiusKm * std::asin(std::min(1.0, std::sqrt(h)));
  // atan2 gives -180..180, so -90.4 rounds to -90 and becomes 270, while -0.3 rounds to 0 and
  // stays there.
  int whole = static_cast<int>(std::lround(bearing)) % 360;
  if (whole < 0) whole += 360;
  return KiblaDirection{whole, static_cast<int>(std::lround(km))};
}

}  // namespace app::leisure
