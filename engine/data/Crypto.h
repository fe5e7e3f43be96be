#pragma once
// Digests and encodings through OpenSSL libcrypto (EVP interfaces).
#include <optional>
#include <string>
#include <string_view>

namespace eng {

std::string toHex(std::string_view bytes);  // lower-case
std::optional<std::string> fromHex(std::string_view hex);

std::string md5Hex(std::string_view data);  // 32 lower-case hex characters
std::string sha256(std::string_view data);  // 32 raw bytes
std::string hmacSha256(std::string_view key, std::string_view data);  // 32 raw bytes
std::string hmacSha256Hex(std::string_view key, std::string_view data);

std::string base64Encode(std::string_view bytes);  // with "=" padding
// Strict: answers nothing on characters outside the alphabet or bad padding.
std::optional<std::string> base64Decode(std::string_view text);
// URL-safe alphabet ("-", "_"), no padding; decoding accepts it with or without.
std::string base64UrlEncode(std::string_view bytes);
// RFC 3986 percent-encoding: every byte but the unreserved characters (and
// those in `alsoKeep`) becomes "%" and two upper-case hex digits.
std::string percentEncode(std::string_view text, std::string_view alsoKeep = {});
std::optional<std::string> base64UrlDecode(std::string_view text);

// Compares two secrets without leaking where they differ through timing.
bool constantTimeEqual(std::string_view a, std::string_view b);

}  // namespace eng
