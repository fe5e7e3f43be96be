#pragma once
// Form encoding, hexadecimal dumps and the server's wrapped replies.
#include <array>
#include <ctime>
#include <optional>
#include <string>

#include "main/Value.h"

namespace app {

// Form encoding: LF becomes CR LF, every byte but A-Z a-z 0-9 and the blank
// becomes %XX, the blank becomes "+".
std::optional<std::string> urlEncode(const std::optional<std::string>& text);
std::string urlEncode(const std::string& text);
// As urlEncode, but blanks stay blanks.
std::optional<std::string> strEncode(const std::optional<std::string>& text);
// The inverse: "+" to blank, %XX to its byte, CR LF to LF.
std::string urldecode(const std::string& text);
std::string tohex(const std::string& text);      // 10 gives "A"
std::string toHexSafe(const std::string& text);  // 10 gives "0A"
// The text safe inside HTML text and quoted attributes: & < > " ' as entities.
std::string htmlEscape(const std::string& text);
// The reply's member `d` (a JSON text) decoded; nothing when either layer fails.
std::optional<Value> cleanServerString(const std::string& reply);

// Which four characters of the MD5 hex digest make the proof of doUrl: a
// constant of the deployment.
using ProofPicks = std::array<int, 4>;
inline constexpr ProofPicks kDefaultProofPicks{3, 11, 19, 27};
// {"token": randomString(32) + proof, "time": "<unix>", "payload": <payload>},
// the proof picked from the MD5 hex of the time's last five digits; nothing
// when the payload is no JSON.
std::optional<std::string> doUrl(const std::string& payload, std::time_t now,
                                 const ProofPicks& picks = kDefaultProofPicks);
std::string urlProof(std::time_t now, const ProofPicks& picks = kDefaultProofPicks);

}  // namespace app
