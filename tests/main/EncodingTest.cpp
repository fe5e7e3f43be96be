/*
 * Checks text encodings by fixed pairs of input and output, then the JSON wrappers:
 * cleanServerString unpacks a reply and doUrl builds a message around a payload, both answering
 * empty when the JSON is broken.
 */
#include "main/Encoding.h"

#include <gtest/gtest.h>

#include "engine/data/Crypto.h"

namespace app {

TEST(UrlEncode, KeepsLettersDigitsAndBlankOnly) {
  // Escapes work on bytes, so one UTF-8 letter may give two. A line feed becomes CR LF first,
  // hence %0D%0A, and even - . _ ~ are escaped.
  struct Case {
    const char* text;
    const char* encoded;
  } cases[] = {{"a b&c", "a+b%26c"},     {"AZaz09", "AZaz09"}, {"ä", "%C3%A4"},      {"a\nb", "a%0D%0Ab"},
               {"x=1.5-_~", "x%3D1%2E5%2D%5F%7E"}, {"ж", "%D0%B6"},  {"", ""},      {"+%", "%2B%25"}};
  for (const auto& c : cases) EXPECT_EQ(urlEncode(std::string(c.text)), c.encoded) << c.text;
  EXPECT_FALSE(urlEncode(std::optional<std::string>{}));
  EXPECT_EQ(strEncode(std::string("a b&c")), "a b%26c");
}

TEST(UrlEncode, DecodeIsTheInverse) {
  // The line feed was encoded as CR LF, so decoding has to fold it back to match.
  for (std::string t : {"a b&c", "ä ж\nline", "100% + 1", ""}) EXPECT_EQ(urldecode(urlEncode(t)), t) << t;
  EXPECT_EQ(urldecode("a%2"), "a%2");  // a cut escape stays as it is
}

TEST(Hex, WithAndWithoutLeadingZero) {
  EXPECT_EQ(tohex("\n\xff"), "AFF");
  EXPECT_EQ(toHexSafe("\n\xff"), "0AFF");
}

TEST(ServerReply, InnerJsonOfMemberD) {
  // d holds JSON as text, so the reply is parsed twice and either parse can fail.
  auto v = cleanServerString(R"({"d":"{\"status\":\"ok\"}"})");
  ASSERT_TRUE(v);
  EXPECT_EQ((*v)["status"], "ok");
  EXPECT_FALSE(cleanServerString("not json"));
  EXPECT_FALSE(cleanServerString(R"({"d":"not json"})"));
  EXPECT_FALSE(cleanServerString(R"({"e":1})"));
}

TEST(DoUrl, TokenTimeAndPayloadInOrder) {
  const std::time_t now = 1773046812;
  auto text = doUrl(R"({"a":1})", now);
  ASSERT_TRUE(text);
  Value v = Value::parse(*text);
  ASSERT_EQ(v.size(), 3u);
  // Members keep the order of insertion; sorted by name, payload would come first.
  EXPECT_EQ(v.begin().key(), "token");
  EXPECT_EQ(v["time"], "1773046812");
  EXPECT_EQ(v["payload"]["a"], 1);
  const std::string token = v["token"];
  ASSERT_EQ(token.size(), 36u);
  // The last five digits of the time are hashed, and four characters of that digest, 8 apart, end
  // the token: 32 + 4 = 36.
  const std::string digest = eng::md5Hex("46812");
  const std::string proof{digest[3], digest[11], digest[19], digest[27]};
  EXPECT_EQ(token.substr(32), proof);
  EXPECT_FALSE(doUrl("{broken", now));
}

}  // namespace app
