/*
 * Checks the scrambling of short values with a key made from the device id. The result is a
 * five-character prefix, one group of three characters for each byte, and a six-character suffix,
 * both ends taken from the key. Each group hides two reversed hex digits beside a random filler.
 * decrypt and openText check the ends and the groups before they give anything back, and they
 * differ in how they treat a single character.
 */
#include "model/crypto/Crypto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

namespace app {
namespace {

System device(const std::string& id) {
  System s;
  s.deviceID = id;
  return s;
}

struct CryptoTest : ::testing::Test {
  DeviceId key{device("device-A")};
  Crypto crypto{key};
  // Cuts off the 5 prefix and 6 suffix characters, 11 in all, leaving the groups.
  std::string body(const std::string& scrambled) { return scrambled.substr(5, scrambled.size() - 11); }
};

TEST_F(CryptoTest, KeyIsTheReversedMd5OfTheDeviceId) {
  DeviceId abc(device("abc"));  // MD5("abc") = 900150983cd24fb0d6963f7d28e17f72
  EXPECT_EQ(abc.text(), "27f71e82d7f3696d0bf42dc389051009");
  EXPECT_EQ(abc.prefix(), "27f71");
  EXPECT_EQ(abc.suffix(), "051009");
}

TEST_F(CryptoTest, OneDigitValueIsOneGroupWithAFiller) {
  std::string s = crypto.crypt("5");
  // 5 + 3 + 6 = 14, since one byte makes one group.
  ASSERT_EQ(s.size(), 14u);
  EXPECT_EQ(s.substr(0, 5), key.prefix());
  EXPECT_EQ(s.substr(8), key.suffix());
  std::string b = body(s);  // "35" reversed from "53", filler before or after
  EXPECT_TRUE(b.substr(0, 2) == "35" || b.substr(1, 2) == "35") << b;
  std::string fill = b.substr(0, 2) == "35" ? b.substr(2) : b.substr(0, 1);
  EXPECT_NE(std::string(Crypto::kFillers).find(fill), std::string::npos);
  // A single digit comes back as a number, while the longer text 12 in the next test stays text.
  EXPECT_EQ(crypto.decrypt(s), 5);
  EXPECT_EQ(crypto.decrypt(crypto.crypt(7)), 7);
}

TEST_F(CryptoTest, TextsRoundTrip) {
  for (std::string v : {"ab", "Я", "hello, мир!", "", "\"quoted\" \\ slash", "12", "tab\there\nline", "{\"a\":1}"}) {
    std::string s = crypto.crypt(v);
    // Length counts bytes, not letters: Я takes two bytes in UTF-8, so it gives 11 + 6 = 17.
    EXPECT_EQ(s.size(), 11 + 3 * v.size()) << v;
    EXPECT_EQ(crypto.openText(s), v) << v;
    if (v.size() != 1) {
      EXPECT_EQ(crypto.decrypt(s), v) << v;
    }
  }
}

TEST_F(CryptoTest, OneLetterDecryptsToNothingButOpensAsItself) {
  std::string s = crypto.crypt("A");
  EXPECT_TRUE(crypto.decrypt(s).is_null());
  // openText returns the characters as they are, so callers that need one-letter values must use
  // it instead of decrypt.
  EXPECT_EQ(crypto.openText(s), "A");
}

TEST_F(CryptoTest, FillersVaryAndEveryFormDecodes) {
  std::set<std::string> forms;
  for (int i = 0; i < 64; ++i) {
    std::string s = crypto.crypt("Za");
    forms.insert(s);
    EXPECT_EQ(crypto.decrypt(s), "Za");
  }
  // The fillers are random, so only some variation is required, not a fixed number of forms.
  EXPECT_GT(forms.size(), 1u);
}

TEST_F(CryptoTest, ForeignOrDamagedTextIsRefused) {
  Crypto other{DeviceId(device("device-B"))};
  std::string s = crypto.crypt("secret");
  EXPECT_EQ(other.decrypt(s), Crypto::kForeign);
  EXPECT_EQ(other.openText(s), std::nullopt);

  std::string frontHurt = "#" + s.substr(1);
  std::string backHurt = s.substr(0, s.size() - 1) + "#";
  // Three characters are added so that the length still fits whole groups. Only the check for
  // digits inside a group can refuse this one.
  std::string bodyHurt = s.substr(0, 5) + "xxx" + s.substr(5);  // a group without digits
  // The body shrinks from 18 to 17 characters, which no longer divides into groups of three.
  std::string oneCharGone = s.substr(0, 6) + s.substr(7);
  for (auto& bad : {frontHurt, backHurt, bodyHurt, oneCharGone, std::string("short")})
    EXPECT_EQ(crypto.decrypt(bad), Crypto::kForeign) << bad;
}

}  // namespace
}  // namespace app
