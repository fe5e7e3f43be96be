/*
 * Percent-encodes text for forms and decodes it again, dumps bytes as hexadecimal, escapes HTML,
 * and packs requests and unpacks replies as JSON. Both blank styles share one escaping loop, which
 * works on single bytes, so a UTF-8 letter becomes several escapes. A request carries a token
 * whose end is worked out from the time sent beside it.
 */
#include "main/Encoding.h"

#include "engine/data/Crypto.h"
#include "main/Random.h"
#include "main/Texts.h"

namespace app {

namespace {

const char* kHex = "0123456789ABCDEF";

// Explicit ranges keep the C locale out, so a byte above 127 is never kept.
bool keptByForm(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ';
}

std::string encode(const std::string& text, bool plusForBlank) {
  std::string out;
  out.reserve(text.size() * 3);
  for (char ch : text) {
    // Where char is signed, a byte above 127 would be negative and the shift would index before
    // kHex. As unsigned, 0xE9 gives 14 and 9, so "%E9".
    auto c = static_cast<unsigned char>(ch);
    if (c == '\n') {
      out += "%0D%0A";
    } else if (c == ' ') {
      out += plusForBlank ? '+' : ' ';
    } else if (keptByForm(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::string> urlEncode(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return encode(*text, true);
}

std::string urlEncode(const std::string& text) { return encode(text, true); }

std::optional<std::string> strEncode(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return encode(*text, false);
}

// A percent sign without two hex digits after it is copied as it stands, so "5%" survives.
std::string urldecode(const std::string& text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+') {
      bytes += ' ';
    } else if (c == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
      bytes += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
      i += 2;
    } else {
      bytes += c;
    }
  }
  // Folded only after decoding, because CR and LF arrive as separate escapes.
  return replace(bytes, "\r\n", "\n");
}

std::string tohex(const std::string& text) {
  std::string out;
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    // A zero high digit is left out, so bytes 1 and 2 give "12", just like the single byte 0x12.
    if (c >> 4) out += kHex[c >> 4];
    out += kHex[c & 15];
  }
  return out;
}

std::string toHexSafe(const std::string& text) {
  std::string out;
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    out += kHex[c >> 4];
    out += kHex[c & 15];
  }
  return out;
}

std::optional<Value> cleanServerString(const std::string& reply) {
  auto outer = parseJson(reply);
  if (!outer || !outer->is_object() || !outer->contains("d") || !(*outer)["d"].is_string()) return std::nullopt;
  return parseJson((*outer)["d"].get<std::string>());
}

std::string urlProof(std::time_t now, const ProofPicks& picks) {
  const std::string time = std::to_string(static_cast<long long>(now));
  // For 1700012345 the text hashed is "12345".
  const std::string digest = eng::md5Hex(time.size() > 5 ? time.substr(time.size() - 5) : time);
  std::string proof;
  // A pick outside the digest yields '0', so the proof keeps its four characters.
  for (int p : picks) proof += p >= 0 && static_cast<size_t>(p) < digest.size() ? digest[p] : '0';
  return proof;
}

std::optional<std::string> doUrl(const std::string& payload, std::time_t now, const ProofPicks& picks) {
  auto body = parseJson(payload);
  if (!body) return std::nullopt;
  Value v = Value::object();
  // Proof and "time" must use the same now, or the proof could not be recomputed from the time
  // sent.
  v["token"] = randomString(32) + urlProof(now, picks);
  v["time"] = std::to_string(static_cast<long long>(now));
  v["payload"] = *body;
  return dumpJson(v);
}

std::string htmlEscape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  // One pass over the source, so the ampersand of an inserted entity is not escaped again.
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace app
