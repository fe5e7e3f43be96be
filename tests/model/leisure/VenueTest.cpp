/*
 * Checks that a venue built from settings falls back to its defaults field by field, and which
 * addresses count as web addresses.
 */
#include "model/leisure/Venue.h"

#include <gtest/gtest.h>

namespace app::leisure {
namespace {

TEST(Venue, SettingsOverrideTheDefaultsAndBadCoordinatesAreIgnored) {
  const Venue d;
  EXPECT_TRUE(isWebAddress(d.site));
  auto v = Venue::from({{"venueName", "Кафе «Ока»"}, {"venueLatitude", 56.3}, {"venueLongitude", 44.0},
                        {"venueSite", "https://oka.example/"}});
  EXPECT_EQ(v.name, "Кафе «Ока»");
  EXPECT_DOUBLE_EQ(v.latitude, 56.3);
  EXPECT_DOUBLE_EQ(v.longitude, 44.0);
  EXPECT_EQ(v.street, d.street);
  // 91 lies beyond the 90 degrees of latitude, "44" is text and not a number, and 5 is no name.
  // The expected values come from a default Venue, so the defaults can change without touching
  // this test.
  auto bad = Venue::from({{"venueLatitude", 91}, {"venueLongitude", "44"}, {"venueName", 5}});
  EXPECT_DOUBLE_EQ(bad.latitude, d.latitude);
  EXPECT_DOUBLE_EQ(bad.longitude, d.longitude);
  EXPECT_EQ(bad.name, d.name);
}

TEST(Venue, OnlyHttpAndHttpsAddressesOpen) {
  struct Case {
    const char* address;
    bool opens;
  } cases[] = {
      {"https://liventa.ru/", true},
      {"http://liventa.ru/about?x=1", true},
      {"HTTPS://LIVENTA.RU", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"tel:+78002000000", false},
      {"ftp://liventa.ru/", false},
      {"https://", false},
      {"https:///etc", false},
      {"https://liventa.ru/a b", false},
      {"https://liventa.ru/\n--x", false},
      {"", false},
      {"liventa.ru", false},
  };
  // The scheme may be in either case, but a host must follow it, and a space or a line break
  // anywhere refuses the address.
  for (auto& c : cases) EXPECT_EQ(isWebAddress(c.address), c.opens) << c.address;
}

}  // namespace
}  // namespace app::leisure
