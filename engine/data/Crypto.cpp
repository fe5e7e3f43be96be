/*
 * Computes digests, keyed digests and text encodings on top of OpenSSL. The raw-byte functions do
 * the work, and the hex and URL-safe forms wrap them. Failures come in two shapes: digests answer
 * an empty string, while decoders answer nullopt. A real digest is never empty, so callers can
 * tell the two apart.
 */
#include "engine/data/Crypto.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <memory>

namespace eng {

namespace {

const unsigned char* bytesOf(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

std::string digest(const EVP_MD* md, std::string_view data) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  if (EVP_Digest(data.data(), data.size(), out, &len, md, nullptr) != 1) return {};
  return std::string(reinterpret_cast<char*>(out), len);
}

bool isB64(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string toHex(std::string_view bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  // Unsigned, so that bytes above 127 shift to an index of 0 to 15; byte 0x3f gives "3f".
  for (unsigned char c : bytes) {
    out.push_back(digits[c >> 4]);
    out.push_back(digits[c & 15]);
  }
  return out;
}

std::optional<std::string> fromHex(std::string_view hex) {
  // An odd length would leave half a byte over. Empty input passes and gives an empty string.
  if (hex.size() % 2) return std::nullopt;
  auto val = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  for (size_t i = 0; i < hex.size(); i += 2) {
    int hi = val(hex[i]), lo = val(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // "4a" has hi 4 and lo 10, which makes byte 74.
    out.push_back(static_cast<char>(hi * 16 + lo));
  }
  return out;
}

// A failed digest stays recognisable here, since the hex of an empty string is empty.
std::string md5Hex(std::string_view data) { return toHex(digest(EVP_md5(), data)); }
std::string sha256(std::string_view data) { return digest(EVP_sha256(), data); }

std::string hmacSha256(std::string_view key, std::string_view data) {
  // The owning pointers free both objects on every early return, the context before the algorithm
  // it was made from.
  std::unique_ptr<EVP_MAC, decltype(&EVP_MAC_free)> mac(EVP_MAC_fetch(nullptr, "HMAC", nullptr), EVP_MAC_free);
  if (!mac) return {};
  std::unique_ptr<EVP_MAC_CTX, decltype(&EVP_MAC_CTX_free)> ctx(EVP_MAC_CTX_new(mac.get()), EVP_MAC_CTX_free);
  if (!ctx) return {};
  // The parameter constructor wants a writable char pointer, hence the array. Length 0 tells it to
  // measure the string itself.
  char name[] = "SHA256";
  OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, name, 0), OSSL_PARAM_construct_end()};
  // An empty key is legal for HMAC; hand OpenSSL a valid pointer all the same.
  static const unsigned char none = 0;
  if (EVP_MAC_init(ctx.get(), key.empty() ? &none : bytesOf(key), key.size(), params) != 1) return {};
  if (EVP_MAC_update(ctx.get(), bytesOf(data), data.size()) != 1) return {};
  unsigned char out[EVP_MAX_MD_SIZE];
  size_t len = 0;
  if (EVP_MAC_final(ctx.get(), out, &len, sizeof out) != 1) return {};
  return std::string(reinterpret_cast<char*>(out), len);
}

std::string hmacSha256Hex(std::string_view key, std::string_view data) { return toHex(hmacSha256(key, data)); }

std::string base64Encode(std::string_view bytes) {
  // Every started group of 3 bytes takes 4 characters, and EVP_EncodeBlock adds a NUL that needs
  // one more. Four bytes reserve 9 and are cut back to 8 below.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytesOf(bytes), static_cast<int>(bytes.size()));
  out.resize(n < 0 ? 0 : static_cast<size_t>(n));
  return out;
}

std::optional<std::string> base64Decode(std::string_view text) {
  // EVP_DecodeBlock skips blanks and miscounts padding; check the form first.
  if (text.size() % 4) return std::nullopt;
  // Counts at most two "=" at the end; one anywhere else fails the alphabet check below.
  size_t pad = 0;
  if (!text.empty() && text.back() == '=') pad = (text.size() >= 2 && text[text.size() - 2] == '=') ? 2 : 1;
  for (size_t i = 0; i < text.size() - pad; ++i)
    if (!isB64(text[i])) return std::nullopt;
  if (text.empty()) return std::string();
  std::string out(text.size() / 4 * 3, '\0');
  int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytesOf(text), static_cast<int>(text.size()));
  if (n < 0 || static_cast<size_t>(n) < pad) return std::nullopt;
  // EVP_DecodeBlock counts padding as zero bytes. For "TQ==" n is 3 and pad is 2, which leaves the
  // single byte "M".
  out.resize(static_cast<size_t>(n) - pad);
  return out;
}

std::string base64UrlEncode(std::string_view bytes) {
  std::string s = base64Encode(bytes);
  while (!s.empty() && s.back() == '=') s.pop_back();
  for (char& c : s) {
    if (c == '+') c = '-';
    else if (c == '/') c = '_';
  }
  return s;
}

std::optional<std::string> base64UrlDecode(std::string_view text) {
  std::string s(text);
  // Maps back to the standard alphabet, refusing "+" and "/" so that mixed spellings do not pass.
  for (char& c : s) {
    if (c == '-') c = '+';
    else if (c == '_') c = '/';
    else if (c == '+' || c == '/') return std::nullopt;
  }
  // One leftover character carries 6 bits, too few for a byte. A remainder of 2 gains "==", one of
  // 3 gains "=", and text already padded to a multiple of 4 is left alone.
  if (s.size() % 4 == 1) return std::nullopt;
  while (s.size() % 4) s.push_back('=');
  return base64Decode(s);
}

bool constantTimeEqual(std::string_view a, std::string_view b) {
  // CRYPTO_memcmp takes one length for both sides, so the sizes must match before it runs. A
  // difference in length therefore answers early.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string percentEncode(std::string_view text, std::string_view alsoKeep) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                c == '.' || c == '_' || c == '~' || alsoKeep.find(static_cast<char>(c)) != std::string_view::npos;
    if (keep) {
      out += static_cast<char>(c);
    } else {
      // A blank is byte 32, so its halves 2 and 0 give "%20".
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

}  // namespace eng
