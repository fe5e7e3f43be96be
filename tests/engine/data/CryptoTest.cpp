/*
 * Checks digests, text encodings and random draws, mostly against published test vectors, so a
 * changed result means a broken algorithm and not a matter of taste. Encoders return plain
 * strings, while decoders return an optional that is empty for malformed input. The random tests
 * can check only form, range and repetition, since the values differ from run to run.
 */
#include "engine/data/Crypto.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/data/Random.h"

namespace {

using namespace eng;

TEST(CryptoTest, Md5MatchesRfc1321) {
  struct {
    std::string in, hex;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (auto& c : cases) EXPECT_EQ(md5Hex(c.in), c.hex) << c.in;
}

TEST(CryptoTest, HmacSha256MatchesRfc4231) {
  // Dereferences without a check, so it is only for well-formed hex literals.
  auto h = [](const char* hex) { return *fromHex(hex); };
  // The keys of 131 bytes are longer than the 64-byte block of SHA-256 and must be hashed first.
  // The other keys are shorter and are padded instead.
  struct {
    std::string key, data, mac;
  } cases[] = {
      {std::string(20, '\x0b'), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
      {"Jefe", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
      {std::string(20, '\xaa'), std::string(50, '\xdd'),
       "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
      {h("0102030405060708090a0b0c0d0e0f10111213141516171819"), std::string(50, '\xcd'),
       "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
      {std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
       "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
      {std::string(131, '\xaa'),
       "This is a test using a larger than block-size key and a larger than block-size data. The key needs to be "
       "hashed before being used by the HMAC algorithm.",
       "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
  };
  for (auto& c : cases) {
    EXPECT_EQ(hmacSha256Hex(c.key, c.data), c.mac);
    EXPECT_EQ(toHex(hmacSha256(c.key, c.data)), c.mac);
    EXPECT_EQ(hmacSha256(c.key, c.data).size(), 32u);
  }
  EXPECT_EQ(hmacSha256("", "").size(), 32u) << "an empty key is legal";
}

TEST(CryptoTest, Base64MatchesRfc4648BothWays) {
  struct {
    std::string in, b64;
  } cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
               {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
  for (auto& c : cases) {
    EXPECT_EQ(base64Encode(c.in), c.b64);
    EXPECT_EQ(base64Decode(c.b64), c.in);
    // The URL form is the same text without its padding: "Zm9vYg==" becomes "Zm9vYg". Where there
    // is no '=', find gives npos and substr keeps the whole text.
    std::string url = c.b64.substr(0, c.b64.find('='));
    EXPECT_EQ(base64UrlEncode(c.in), url);
    EXPECT_EQ(base64UrlDecode(url), c.in);
    EXPECT_EQ(base64UrlDecode(c.b64), c.in) << "padding is accepted";
  }
  // These 24 bits split into the values 62, 63, 63, 62, the two digits in which the alphabets
  // differ: + and / in one, - and _ in the other.
  std::string bytes = "\xfb\xff\xfe";
  EXPECT_EQ(base64Encode(bytes), "+//+");
  EXPECT_EQ(base64UrlEncode(bytes), "-__-");
  EXPECT_EQ(base64UrlDecode("-__-"), bytes);
}

TEST(CryptoTest, MalformedBase64IsRefused) {
  // Wrong or misplaced padding, foreign characters and white space, even a final newline, all make
  // the whole input invalid; no part of it is decoded.
  for (std::string bad : {"Zg=", "Zm9v!", "Zm 9v", "Z===", "=Zm9", "Zg==Zg==", "Zm9v\n"})
    EXPECT_FALSE(base64Decode(bad)) << bad;
  // A single digit carries six bits, too few for a byte, and the + and / of the standard alphabet
  // are not taken here.
  for (std::string bad : {"Z", "+//+", "Zm9v!"}) EXPECT_FALSE(base64UrlDecode(bad)) << bad;
}

TEST(CryptoTest, HexRoundTripsAndRefusesJunk) {
  std::string all;
  // Covers each byte value, including zero and those above 127, where a signed char would go wrong
  // if it were not masked.
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
  EXPECT_EQ(fromHex(toHex(all)), all);
  // Either letter case is read. An odd number of digits or a character outside hex is refused.
  EXPECT_EQ(fromHex("0A0f"), std::string("\x0a\x0f"));
  EXPECT_FALSE(fromHex("abc"));
  EXPECT_FALSE(fromHex("zz"));
}

TEST(RandomTest, SecureIdsAreHexAndUnique) {
  std::set<std::string> seen;
  for (int i = 0; i < 1000; ++i) {
    // The argument counts bytes, and each byte gives two digits, hence 32.
    auto id = randomHexId(16);
    ASSERT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_TRUE(seen.insert(id).second);
  }
  EXPECT_EQ(secureRandomBytes(32).size(), 32u);
}

TEST(RandomTest, OneGeneratorForTheRunAndDrawsStayInRange) {
  EXPECT_EQ(&rng(), &rng());
  std::set<int64_t> seen;
  // Both limits belong to the range. With 2000 draws the chance that one of the six values never
  // comes up is vanishingly small, so the count below is a steady check.
  for (int i = 0; i < 2000; ++i) {
    auto v = randomInt(1, 6);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 6);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 6u);
  EXPECT_EQ(randomInt(5, 5), 5);
}

}  // namespace

TEST(PercentEncode, KeepsOnlyTheUnreservedAndWhatIsAskedFor) {
  EXPECT_EQ(eng::percentEncode("AZaz09-._~"), "AZaz09-._~");
  // Works byte by byte: the two UTF-8 bytes of ä become %C3%A4. The slash is escaped while the
  // dots stay, so the text remains one path segment.
  EXPECT_EQ(eng::percentEncode("12/../id ä?"), "12%2F..%2Fid%20%C3%A4%3F");
  EXPECT_EQ(eng::percentEncode("a@b.ru"), "a%40b.ru");
  EXPECT_EQ(eng::percentEncode("a@b.ru", "@"), "a@b.ru");
}
