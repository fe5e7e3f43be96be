/*
 * Codes a visit as tone digits and dials them through a "tel:" address. checkinCall gets the
 * digits from checkinDigits, which codes card and token with makeHash, joins them to the two ids
 * and lets makeBreaks add the pauses. A part that cannot be coded ends the chain with nothing, and
 * then no address is opened.
 */
#include "controller/phone/HotLine.h"

#include "engine/host/Runtime.h"
#include "main/RunContext.h"

namespace app {

HotLine::HotLine(RunContext& app, std::string number) : app_(app), number_(std::move(number)) {}

std::optional<std::string> HotLine::makeHash(const std::string& text, const std::string& type) {
  const size_t n = type == "qr" ? 9 : 8;
  std::string out;
  for (size_t i = 0; i < text.size() && i < n; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
    int number;
    if (c >= '1' && c <= '9') {
      number = c - '0';
    } else if (c == '0') {
      number = 10;
    } else if (c >= 'a' && c <= 'z') {
      number = c - 'a' + 11;
    } else {
      // Any other byte (also the first byte of a non-Latin letter) has no tone code.
      return std::nullopt;
    }
    // The separator goes before each code but the first: "a0" gives 11, "00", 10, that is
    // "110010".
    if (i > 0) out += "00";
    out += std::to_string(number);
  }
  return out;
}

std::string HotLine::makeBreaks(const std::string& digits) {
  std::string out;
  out.reserve(digits.size() + digits.size() / 9);
  for (size_t i = 0; i < digits.size(); ++i) {
    out += digits[i];
    // Nine digits end in a comma, and ten become nine, a comma and one.
    if ((i + 1) % 9 == 0) out += ',';
  }
  return out;
}

namespace {

bool isDecimal(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

std::optional<std::string> HotLine::checkinDigits(const std::string& type, const std::string& code,
                                                  const std::string& terminalId, const std::string& tariffId,
                                                  const std::string& token) {
  auto card = makeHash(code, type);
  // The token is coded as "nfc", thus over 8 characters, whatever the card's type is.
  auto user = makeHash(token, "nfc");
  // An empty part would make the call carry no visit at all.
  if (!card || !user || card->empty() || user->empty()) return std::nullopt;
  if (!isDecimal(terminalId) || !isDecimal(tariffId)) return std::nullopt;
  // Breaks are counted over the joined text, not per part: card "1", terminal "5", tariff "7" and
  // token "2" give "188588788,2".
  return makeBreaks(*card + "88" + terminalId + "88" + tariffId + "88" + *user);
}

bool HotLine::checkinCall(const std::string& type, const std::string& code, const std::string& terminalId,
                          const std::string& tariffId, const std::string& token) {
  auto digits = checkinDigits(type, code, terminalId, tariffId, token);
  if (!digits) {
    // The line names no code and no token: both are the guest's and the user's secrets.
    app_.console("@ HotLine.checkinCall: the visit cannot be coded as tone digits");
    if (app_.Inf) app_.Inf->say(kNotDialable, "critic");
    return false;
  }
  return app_.rt.system.openURL("tel:" + number_ + "," + *digits);
}

bool HotLine::justCall(const std::string& extension) {
  std::string url = "tel:" + number_;
  if (!extension.empty()) url += "," + extension;
  return app_.rt.system.openURL(url);
}

}  // namespace app
