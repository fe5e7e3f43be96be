/*
 * Joins the encoded header, the encoded payload and an encoded signature with dots; the signature
 * covers the first two parts.
 */
#include "model/crypto/JWT.h"

#include "engine/data/Crypto.h"

namespace app {

std::string JWT::make(const Value& payload) const {
  std::string text = payload.is_object() ? dumpJson(payload) : toText(payload);
  std::string input = eng::base64UrlEncode(kHeader) + "." + eng::base64UrlEncode(text);
  return input + "." + eng::base64UrlEncode(eng::hmacSha256(key_, input));
}

}  // namespace app
