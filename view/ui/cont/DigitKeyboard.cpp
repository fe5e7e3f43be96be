/*
 * Builds a number pad whose only record of the typed number is the text on its strip. Every key
 * tap goes through addDigit(), which edits that text, shows it again and centres it; "ok" passes
 * it to done() first. Leading zeros stay on the strip and are dropped only when the number is read
 * through digitsOf().
 */
#include "view/ui/cont/DigitKeyboard.h"

#include "main/DisplayHelpers.h"
#include "main/Value.h"
#include "view/ui/button/Button.h"
#include "view/ui/text/Text.h"

namespace app {
namespace {

// Leading zeros go; nothing for a text that is not all digits.
std::optional<std::string> digitsOf(const std::string& t) {
  // An empty text counts as no number here; getValue() turns that into "0", while done() passes it
  // on as nothing.
  if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  const size_t first = t.find_first_not_of('0');
  return first == std::string::npos ? std::string("0") : t.substr(first);
}

}  // namespace

DigitKeyboard::DigitKeyboard(App& app, double width, Done onDone, const std::string& fontId, double gap)
    : app_(app), w_(width), onDone_(std::move(onDone)) {
  tablo_ = &insert(makeRect(width, 170, 6), "tablo");
  tablo_->alpha = 0.5;
  out_ =
      &insert(std::make_unique<Text>(app, Value(""), width, fontId, HAlign::Center, "", std::nullopt, true),
              "outTxt");
  centre();

  buttons_ = &insert(std::make_unique<eng::Group>(), "buttons");
  buttons_->y = tablo_->height() + 20;
  // Three keys and two gaps fill the width: 320 with a gap of 10 gives keys 100 wide.
  const double kw = (width - 2 * gap) / 3, kh = 110;
  const char* keys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "del", "0", "ok"};
  for (int i = 0; i < 12; ++i) {
    const std::string k = keys[i];
    auto& b = buttons_->insert(
        std::make_unique<Button>(app, Value(k), kw, kh, k == "ok" ? "digitButtonOk" : "digitButton",
                                 eng::live(this, [k](DigitKeyboard& d, const Value&) { d.addDigit(k); })),
        "but" + k);

    b.x = (i % 3) * (kw + gap);
    // Rows stand half a gap apart. Key "0" has index 10, so it lands in column 1, row 3, at y 3 *
    // (110 + 5) = 345 with a gap of 10.
    b.y = (i / 3) * (kh + gap / 2);
  }
}

void DigitKeyboard::centre() {
  // The text's bounds need not start at 0, so their middle is what gets centred: in a width of
  // 300, bounds from 10 to 50 give x 150 - 30 = 120.
  const eng::Bounds b = out_->localBounds();
  out_->x = w_ / 2 - (b.xMin + b.xMax) / 2;
  out_->y = tablo_->height() / 2 - 0.4 * out_->height();
}

std::string DigitKeyboard::getValue() const { return digitsOf(out_->getText()).value_or("0"); }

void DigitKeyboard::addDigit(const std::string& key) {
  std::string t = out_->getText();
  if (key == "ok") {
    // The callback may destroy the pad, so nothing of it is touched afterwards unless the weak
    // reference still holds.
    eng::Weak<DigitKeyboard> self(this);
    done(t);
    if (!self) return;  // the creator took the pad away
    t.clear();
  } else if (key == "del") {
    if (!t.empty()) t.pop_back();
  } else if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') {
    t += key;
  } else {
    // An unknown key leaves the strip as it is.
    return;
  }
  out_->updateTxt(Value(t));
  centre();
}

void DigitKeyboard::done(const std::optional<std::string>& text) {
  if (!onDone_) return;
  auto cb = onDone_;  // a copy: the creator may remove the pad from its callback
  // No argument gives "0", but an empty string gives nothing.
  cb(text ? digitsOf(*text) : std::optional<std::string>("0"));
}

void DigitKeyboard::disableOK() {
  if (auto* b = key("ok")) b->disable();
}

void DigitKeyboard::enableOK() {
  if (auto* b = key("ok")) b->enable();
}

Button* DigitKeyboard::key(const std::string& k) const { return buttons_->findAs<Button>("but" + k); }

}  // namespace app
