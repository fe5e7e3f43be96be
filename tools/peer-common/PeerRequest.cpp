/*
 * Looks up, exports and codes the parts of a recorded request. parseForm splits a body first and
 * decodes each name and value afterwards, and formEncode does the reverse when toJson has to write
 * a masked body. The lookups scan their lists in order, so the first of several equal names wins.
 * Nothing here keeps state between calls.
 */
#include "tools/peer-common/PeerRequest.h"

#include <cctype>

namespace peers {

namespace {

bool sameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  // The casts matter because tolower is undefined for negative values, which a plain char above
  // 127 can be.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool isSecretField(const std::string& name) { return sameName(name, "password"); }

}  // namespace

std::optional<std::string> Request::header(const std::string& name) const {
  for (const auto& [k, v] : headers)
    if (sameName(k, name)) return v;
  return std::nullopt;
}

std::optional<std::string> Request::field(const std::string& name) const {
  for (const auto& [k, v] : form)
    if (k == name) return v;
  return std::nullopt;
}

nlohmann::json Request::toJson(bool maskSecrets) const {
  nlohmann::ordered_json j;
  j["method"] = method;
  j["path"] = path;
  j["query"] = query;
  auto h = nlohmann::ordered_json::array();
  for (const auto& [k, v] : headers) h.push_back({k, v});
  j["headers"] = h;
  bool masked = false;
  auto f = nlohmann::ordered_json::array();
  for (const auto& [k, v] : form) {
    const bool secret = maskSecrets && isSecretField(k);
    masked = masked || secret;
    f.push_back({k, secret ? std::string("***") : v});
  }
  // The raw body is replaced only if a form field was masked. Fields "user" = "a b" and "password"
  // = "x" give "user=a+b&password=%2A%2A%2A", since formEncode escapes the asterisks too.
  if (masked) {
    // Rebuild the body from the masked fields so the password is nowhere.
    std::string b;
    for (const auto& pair : f) {
      if (!b.empty()) b += '&';
      b += formEncode(pair[0].get<std::string>()) + "=" + formEncode(pair[1].get<std::string>());
    }
    j["body"] = b;
  } else {
    j["body"] = body;
  }
  j["form"] = f;
  // Ordered and default JSON are different types; going through text converts one to the other.
  return nlohmann::json::parse(j.dump());
}

std::string formDecode(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      out += ' ';
    } else if (s[i] == '%' && i + 2 < s.size() && hexValue(s[i + 1]) >= 0 && hexValue(s[i + 2]) >= 0) {
      out += static_cast<char>(hexValue(s[i + 1]) * 16 + hexValue(s[i + 2]));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

std::string formEncode(const std::string& s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    if (std::isalnum(c)) {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

Fields parseForm(const std::string& body) {
  Fields out;
  size_t start = 0;
  // The last piece sets start to size + 1, which ends the loop; an empty body makes one pass and
  // adds nothing.
  while (start <= body.size()) {
    size_t end = body.find('&', start);
    if (end == std::string::npos) end = body.size();
    std::string piece = body.substr(start, end - start);
    if (!piece.empty()) {
      // Only the first "=" separates, so "a=1=2" gives "a" and "1=2". Decoding after the split
      // keeps an escaped "%26" or "%3D" inside its value.
      size_t eq = piece.find('=');
      if (eq == std::string::npos)
        out.emplace_back(formDecode(piece), "");
      else
        out.emplace_back(formDecode(piece.substr(0, eq)), formDecode(piece.substr(eq + 1)));
    }
    start = end + 1;
  }
  return out;
}

Reply jsonReply(int status, const nlohmann::json& j) { return Reply{status, j.dump(), "application/json; charset=utf-8"}; }

}  // namespace peers
