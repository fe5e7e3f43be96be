#pragma once
// An on-screen number pad: the display strip `tablo` with the digits typed
// so far (`outTxt`) and twelve keys in four rows (1-9, "del", 0, "ok"),
// stored in `buttons` as "but<key>". "ok" hands the number to the creator
// and clears the strip. Numbers are kept as their digits, so any length is
// read without overflow.
#include <functional>
#include <optional>
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace app {

class App;
class Button;
class Text;

class DigitKeyboard : public eng::Group {
 public:
  // number: the digits without leading zeros ("007" gives "7", "000" gives
  // "0"); nothing when "ok" found the strip empty.
  using Done = std::function<void(const std::optional<std::string>& number)>;

  DigitKeyboard(App& app, double width, Done onDone = nullptr, const std::string& fontId = "tabloFont",
                double gap = 10);

  // The number the strip shows, "0" when it shows none.
  std::string getValue() const;
  // A key's action ("0".."9", "del", "ok"); a creator may type by program.
  void addDigit(const std::string& key);
  // Calls back with the number of the text; with no text at all, with 0.
  void done(const std::optional<std::string>& text = std::nullopt);
  void disableOK();
  void enableOK();

  eng::Rect& tablo() const { return *tablo_; }
  Text& outTxt() const { return *out_; }
  eng::Group& buttons() const { return *buttons_; }
  Button* key(const std::string& k) const;

 private:
  void centre();
  App& app_;
  double w_;
  Done onDone_;
  eng::Rect* tablo_;
  Text* out_;
  eng::Group* buttons_;
};

}  // namespace app
