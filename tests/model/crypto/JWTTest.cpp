/*
 * Checks the making of HS256 tokens in two ways: against a well-known example, and against
 * signatures worked out by the openssl program. A token is split at its dots into header, payload
 * and signature. Text payloads must be signed exactly as given, and other values as their JSON
 * text.
 */
#include "model/crypto/JWT.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>

#include "engine/data/Crypto.h"
#include "tests/support/HttpPeer.h"

namespace app {
namespace {

std::vector<std::string> parts(const std::string& token) {
  // Starting with one empty part means that text without dots gives one part, and a dot at the end
  // gives an empty last part.
  std::vector<std::string> out(1);
  for (char c : token) {
    if (c == '.') out.emplace_back();
    else out.back() += c;
  }
  return out;
}

// HMAC-SHA256 by the openssl program, Base64url by hand: a second code path.
std::string opensslSignature(const std::string& key, const std::string& input) {
  testsup::TempSandbox box;
  // Key and input go through binary files, so their bytes need no shell quoting and gain no
  // newline.
  std::ofstream(box / "in", std::ios::binary) << input;
  std::ofstream(box / "key", std::ios::binary) << key;
  std::string cmd = "openssl dgst -sha256 -mac HMAC -macopt \"key:$(cat '" + (box / "key").string() + "')\" -binary '" +
                    (box / "in").string() + "' | openssl base64 -A";
  std::string out;
  // If the program cannot be started, the result stays empty and the caller's comparison fails.
  if (FILE* p = popen(cmd.c_str(), "r")) {
    std::array<char, 256> buf{};
    while (fgets(buf.data(), buf.size(), p)) out += buf.data();
    pclose(p);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == '=')) out.pop_back();
  // Base64url uses - and _ in place of + and /, and has no padding.
  for (char& c : out) c = c == '+' ? '-' : c == '/' ? '_' : c;
  return out;
}

TEST(JWTTest, MatchesThePublishedHS256Example) {
  // The example token of the JWT introduction, signed with "your-256-bit-secret".
  JWT jwt("your-256-bit-secret");
  // The payload is passed as text because its members are not in alphabetical order. Parsing and
  // writing it again could reorder them and change the signature.
  EXPECT_EQ(jwt.make(R"({"sub":"1234567890","name":"John Doe","iat":1516239022})"),
            "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9."
            "eyJzdWIiOiIxMjM0NTY3ODkwIiwibmFtZSI6IkpvaG4gRG9lIiwiaWF0IjoxNTE2MjM5MDIyfQ."
            "SflKxwRJSMeKKF2QT4fwpMeJf36POk6yJV_adQssw5c");
}

TEST(JWTTest, SignatureChecksWithOpenssl) {
  const std::vector<std::pair<std::string, Value>> cases = {
      {"secret", Value{{"user", "kassa-1"}, {"role", "admin"}, {"n", 42}}},
      {"ключ", Value{{"name", "Иван"}, {"list", {1, 2, 3}}}},
      {"k", "plain text payload"},
      {"k2", 12345},
  };
  for (auto& [key, payload] : cases) {
    std::string token = JWT(key).make(payload);
    auto p = parts(token);
    ASSERT_EQ(p.size(), 3u) << token;
    // The signature covers the encoded header and payload joined by a dot, not the raw JSON.
    EXPECT_EQ(p[2], opensslSignature(key, p[0] + "." + p[1])) << token;
    EXPECT_EQ(token.find_first_of("=+/"), std::string::npos) << token;
    EXPECT_EQ(p[0], "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9");  // the same header every time
  }
}

TEST(JWTTest, PayloadTextIsSignedAsItselfAndRecordsAsJson) {
  JWT jwt("k");
  auto text = parts(jwt.make("hello"));
  EXPECT_EQ(eng::base64UrlDecode(text[1]), "hello");  // not "\"hello\""
  auto rec = parts(jwt.make(Value{{"a", 1}, {"b", "x"}}));
  EXPECT_EQ(eng::base64UrlDecode(rec[1]), R"({"a":1,"b":"x"})");
  // Same payload, different keys: the tokens must differ, which shows that the key takes part in
  // the signature.
  EXPECT_NE(JWT("k1").make("p"), JWT("k2").make("p"));
}

}  // namespace
}  // namespace app
