/*
 * Checks the direction and distance to the Kaaba against a second calculation that shares no
 * formula with the first apart from the constants. byVectors works in three-dimensional vectors,
 * and both results are compared for cities on several continents, then against rough known values
 * and the limits of valid positions.
 */
#include "model/leisure/Kibla.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

namespace app::leisure {
namespace {

using Vec = std::array<double, 3>;
constexpr double kRad = std::numbers::pi / 180;

// A point on the unit sphere from degrees: x points to latitude 0, longitude 0, and z to the north
// pole.
Vec unit(double lat, double lon) {
  return {std::cos(lat * kRad) * std::cos(lon * kRad), std::cos(lat * kRad) * std::sin(lon * kRad),
          std::sin(lat * kRad)};
}
double dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vec cross(const Vec& a, const Vec& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// Another formulation: the way to the Kaaba projected on the local east and
// north of the position, and the angle between the two unit vectors.
KiblaDirection byVectors(double lat, double lon) {
  const Vec a = unit(lat, lon), b = unit(kKaabaLatitude, kKaabaLongitude);
  const Vec north{-std::sin(lat * kRad) * std::cos(lon * kRad), -std::sin(lat * kRad) * std::sin(lon * kRad),
                  std::cos(lat * kRad)};
  const Vec east{-std::sin(lon * kRad), std::cos(lon * kRad), 0};
  const double ab = dot(a, b);
  // Taking away the part of b along a leaves the direction of travel in the plane touching the
  // sphere at a. Its length is not 1, which does no harm, since atan2 depends on the ratio of its
  // arguments.
  const Vec way{b[0] - ab * a[0], b[1] - ab * a[1], b[2] - ab * a[2]};
  // East comes first and north second, so the angle runs clockwise from north. West comes out
  // negative: -90 becomes 270 on the next line.
  double bearing = std::atan2(dot(way, east), dot(way, north)) / kRad;
  if (bearing < 0) bearing += 360;
  const Vec c = cross(a, b);
  // The cross product keeps small angles precise, where an arc cosine of a value near 1 would lose
  // digits.
  const double angle = std::atan2(std::sqrt(dot(c, c)), ab);
  // A bearing of 359.6 rounds to 360, and the remainder turns that into 0.
  return {static_cast<int>(std::lround(bearing)) % 360, static_cast<int>(std::lround(angle * kEarthRadiusKm))};
}

TEST(KiblaDirection, AgreesWithTheVectorFormulation) {
  struct City {
    const char* name;
    double lat, lon;
  } cities[] = {
      {"Moscow", 55.7558, 37.6173},   {"Kazan", 55.7963, 49.1088},     {"Istanbul", 41.0082, 28.9784},
      {"London", 51.5074, -0.1278},   {"New York", 40.7128, -74.0060}, {"Jakarta", -6.2088, 106.8456},
      {"Cape Town", -33.9249, 18.4241},
  };
  for (auto& c : cities) {
    auto got = kiblaDirection(c.lat, c.lon);
    ASSERT_TRUE(got) << c.name;
    const auto want = byVectors(c.lat, c.lon);
    double gap = std::abs(got->bearing - want.bearing);
    // Bearings meet at north: 359 against 0 is a gap of 359 one way and 1 the other, and the
    // smaller one counts.
    EXPECT_LE(std::min(gap, 360 - gap), 1) << c.name << " bearing " << got->bearing << " vs " << want.bearing;
    EXPECT_LE(std::abs(got->km - want.km), 0.01 * want.km) << c.name << " " << got->km << " vs " << want.km;
    EXPECT_GE(got->bearing, 0);
    EXPECT_LT(got->bearing, 360);
  }
  // Known rough values: Moscow looks south (about 176°), New York north-east (about 58°).
  EXPECT_NEAR(kiblaDirection(55.7558, 37.6173)->bearing, 176, 2);
  EXPECT_NEAR(kiblaDirection(40.7128, -74.0060)->bearing, 58, 2);
  EXPECT_NEAR(kiblaDirection(55.7558, 37.6173)->km, 3780, 60);
}

// The limits belong to the valid range: latitude 90 and longitude -180 give a direction, while 91,
// -180.1, NaN and infinity give none.
TEST(KiblaDirection, TheKaabaItselfAndPositionsThatAreNone) {
  auto here = kiblaDirection(kKaabaLatitude, kKaabaLongitude);
  ASSERT_TRUE(here);
  EXPECT_EQ(here->km, 0);
  for (auto [lat, lon] : std::vector<std::pair<double, double>>{
           {91, 0}, {-90.5, 0}, {0, 181}, {0, -180.1}, {NAN, 0}, {0, INFINITY}})
    EXPECT_FALSE(kiblaDirection(lat, lon)) << lat << ", " << lon;
  EXPECT_TRUE(kiblaDirection(90, 0));
  EXPECT_TRUE(kiblaDirection(-33, -180));
}

}  // namespace
}  // namespace app::leisure
