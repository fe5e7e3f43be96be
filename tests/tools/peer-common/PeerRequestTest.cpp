/*
 * Checks form encoding, decoding and field splitting on plain strings, with malformed input kept
 * or tolerated, not refused.
 */
#include "tools/peer-common/PeerRequest.h"

#include <gtest/gtest.h>

namespace {

TEST(PeerForm, DecodesWhatTheApplicationEncodes) {
  struct Case {
    std::string encoded, decoded;
  } cases[] = {
      {"1+5", "1 5"},
      {"%C3%A4", "\xC3\xA4"},
      {"a%0D%0Ab", "a\r\nb"},
      {"%26%3D%2B", "&=+"},
      {"100%", "100%"},    // a cut escape stays as it is
      {"%zz1", "%zz1"},    // so does a bad one
      {"%4", "%4"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(peers::formDecode(c.encoded), c.decoded) << c.encoded;
    // The way back starts from the decoded text, so a literal plus must be encoded or it would
    // return as a space.
    EXPECT_EQ(peers::formDecode(peers::formEncode(c.decoded)), c.decoded) << c.encoded;
  }
  EXPECT_EQ(peers::formEncode("a b&c"), "a+b%26c");
}

TEST(PeerForm, SplitsFieldsInOrder) {
  // Splitting at "&" gives five pieces; the empty one is dropped, while names without a value
  // stay, leaving four.
  auto f = peers::parseForm("tariff_id=5&&qr_code=A%3FB&flag&sum=");
  ASSERT_EQ(f.size(), 4u);
  EXPECT_EQ(f[0], (std::pair<std::string, std::string>{"tariff_id", "5"}));
  EXPECT_EQ(f[1], (std::pair<std::string, std::string>{"qr_code", "A?B"}));
  EXPECT_EQ(f[2], (std::pair<std::string, std::string>{"flag", ""}));
  EXPECT_EQ(f[3], (std::pair<std::string, std::string>{"sum", ""}));
  EXPECT_TRUE(peers::parseForm("").empty());
}

}  // namespace
