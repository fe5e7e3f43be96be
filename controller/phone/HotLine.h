#pragma once
// The telephone caller for one number: plain calls with an extension, and the
// check-in call that passes a visit as tone digits when there is no network.
// The platform starts a call for a "tel:" address and pauses at each ",".
#include <optional>
#include <string>

namespace app {

class RunContext;

class HotLine {
 public:
  HotLine(RunContext& app, std::string number);

  // The character coding over the first 9 characters for "qr", 8 otherwise:
  // "1"-"9" as themselves, "0" as 10, "a"-"z" as 11-36, joined by "00"; the
  // text is lowered first. A shorter text is coded over what it has; nothing
  // when one of those characters is outside 0-9 and a-z.
  static std::optional<std::string> makeHash(const std::string& text, const std::string& type = "nfc");
  // A "," after every 9th character.
  static std::string makeBreaks(const std::string& digits);
  // The dialled digits of a check-in call (with pauses), without "tel:" and
  // the number: card part, 88, terminal id, 88, tariff id, 88, token part.
  // Nothing when the code or token cannot be coded or an id is not decimal.
  static std::optional<std::string> checkinDigits(const std::string& type, const std::string& code,
                                                  const std::string& terminalId, const std::string& tariffId,
                                                  const std::string& token);

  // Opens "tel:<number>,<digits>". When the visit cannot be coded it places
  // no call, shows a failure notice and answers false.
  bool checkinCall(const std::string& type, const std::string& code, const std::string& terminalId,
                   const std::string& tariffId, const std::string& token);
  // "tel:<number>,<extension>"; without an extension "tel:<number>".
  bool justCall(const std::string& extension = "");

  const std::string& number() const { return number_; }

  // The notice shown when a check-in call cannot be placed.
  static constexpr const char* kNotDialable = "Код нельзя передать звонком: недопустимые символы";

 private:
  RunContext& app_;
  std::string number_;
};

}  // namespace app
