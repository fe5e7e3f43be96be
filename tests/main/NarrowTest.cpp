// The checked conversion of outside numbers into integer types, at the edges
// where a plain cast stops being defined.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "main/Narrow.h"

namespace app {
namespace {

// The fraction is cut before the limits are applied, so 2147483647.9 fits and 2147483648.0 does
// not. 2^63 is what the largest long long rounds to as a double, so a <= against that maximum
// would let it pass. For an unsigned type -0.5 becomes 0 and fits, while -1.0 does not.
TEST(Narrow, HoldsExactlyWhatTheTypeHolds) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(narrow<int>(2147483647.0), 2147483647);
  EXPECT_EQ(narrow<int>(2147483647.9), 2147483647);  // cut toward zero
  EXPECT_FALSE(narrow<int>(2147483648.0));
  EXPECT_EQ(narrow<int>(-2147483648.0), std::numeric_limits<int>::min());
  EXPECT_EQ(narrow<int>(-2147483648.5), std::numeric_limits<int>::min());
  EXPECT_FALSE(narrow<int>(-2147483649.0));
  EXPECT_FALSE(narrow<int>(6.7e11));
  EXPECT_EQ(narrow<int>(-2.5), -2);
  EXPECT_FALSE(narrow<int>(inf));
  EXPECT_FALSE(narrow<int>(-inf));
  EXPECT_FALSE(narrow<int>(std::nan("")));
  EXPECT_FALSE(narrow<long long>(9223372036854775808.0));  // 2^63
  EXPECT_EQ(narrow<long long>(-9223372036854775808.0), std::numeric_limits<long long>::min());
  EXPECT_EQ(narrow<size_t>(-0.5), 0u);
  EXPECT_FALSE(narrow<size_t>(-1.0));
  EXPECT_FALSE(narrow<std::uint8_t>(256.0));
}

// Both bounds are inclusive. A Value may hold a number or numeric text with spaces around it;
// other text and null give no value.
TEST(Narrow, RangesAndValues) {
  EXPECT_EQ(narrow<int>(5.0, 1, 5), 5);
  EXPECT_FALSE(narrow<int>(6.0, 1, 5));
  EXPECT_FALSE(narrow<int>(0.5, 1, 5));
  EXPECT_EQ(narrow<int>(Value(" 12 "), 1, 99), 12);
  EXPECT_EQ(narrow<int>(Value(3000000000LL), 0, std::numeric_limits<int>::max()), std::nullopt);
  EXPECT_FALSE(narrow<int>(Value("x"), 0, 9));
  EXPECT_FALSE(narrow<int>(Value(nullptr), 0, 9));
}

}  // namespace
}  // namespace app
