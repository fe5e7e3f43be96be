#pragma once
// Leisure features, the model part (no display code): the prayer direction
// from a position, the sound player and the tours login check. Their screens
// and layers live in view/screens/leisure/.
//
// The prayer direction: the initial great-circle bearing from a position to
// the Kaaba and the distance there.
#include <optional>

namespace app::leisure {

inline constexpr double kKaabaLatitude = 21.4225;
inline constexpr double kKaabaLongitude = 39.8262;
inline constexpr double kEarthRadiusKm = 6371;

struct KiblaDirection {
  int bearing = 0;  // whole degrees clockwise from true north, 0..359
  int km = 0;       // whole kilometres on a sphere of kEarthRadiusKm
};

// Nothing for a position that is no position (not finite, latitude beyond
// ±90, longitude beyond ±180).
std::optional<KiblaDirection> kiblaDirection(double latitude, double longitude);

}  // namespace app::leisure
