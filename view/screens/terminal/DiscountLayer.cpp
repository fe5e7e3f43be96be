/*
 * Turns what is typed into a native text field into a sum and shows the discounted amount as the
 * text changes. Each edit event goes through the parser and updates the stored sum together with
 * both texts, so the three agree. Closing first locks the field, then copies the sum and the
 * callback, fades out, and only after that puts the field away and reports.
 */
#include "view/screens/terminal/DiscountLayer.h"

#include "main/Money.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/text/Text.h"
#include "view/ui/text/TextField.h"

namespace app {

DiscountLayer::DiscountLayer(App& app, double price, double percent, std::function<void(double)> onSum)
    : ModalLayer(app, "DiscountLayer"), price_(price), percent_(percent), onSum_(std::move(onSum)) {
  const Layout l = uikit::layoutOf(app);
  const double cw = l.getContentW();
  bg_ = &makeBg(app, *this, boxW, boxH, "white", 1);

  cont_ = &insert(std::make_unique<eng::Group>(), "cont");
  discountTxt_ = &cont_->insert(std::make_unique<Text>(app, Value("Скидка 0%"), cw, "userPercentText", HAlign::Center),
                                "discountTxt");
  resultTxt_ = &cont_->insert(std::make_unique<Text>(app, Value("0,00 ₽"), cw, "userResultText", HAlign::Center),
                              "resultTxt");
  // Each text keeps the height of one line while empty, so the field does not
  // jump under the user's finger when the texts appear.
  const double gap = 20;
  const double x = (boxW - cw) / 2;
  double y = 100;
  for (Text* t : {discountTxt_, resultTxt_}) {
    t->x = x;
    t->y = y;
    // The height is taken while the sample text is still in place, so the clearing has to come
    // after it.
    y += t->height() + gap;
    t->updateTxt(Value(""));
  }

  eng::NativeField& f = TextField(app, Value(""), cw, 100, 60, "Сумма чека",
                                  {.inputType = "number", .align = "center", .name = "summText", .owner = this});
  f.x = x;
  f.y = y;
  y += f.height();
  // Only the editing phase counts; other field events leave the sum as it is.
  f.listener = eng::live(this, [](DiscountLayer& d, const eng::FieldEvent& e) {
    if (e.phase == eng::FieldEvent::Phase::Editing) d.edited(e.text);
  });
  field_ = &f;

  footer_ = &insert(std::make_unique<eng::Group>(), "footer");
  const double bw = cw / 2, bh = buttomBottomH;
  auto& bCancel = footer_->insert(
      std::make_unique<Button>(app, Value("<"), bw, bh, "buttonBottom",
                               eng::live(this, [](DiscountLayer& d, const Value&) { d.remove(false); })),
      "bCancel");
  auto& bOK = footer_->insert(
      std::make_unique<Button>(app, Value("OK"), bw, bh, "buttonBottom2",
                               eng::live(this, [](DiscountLayer& d, const Value&) { d.remove(true); })),
      "bOK");
  bCancel.x = (boxW - (2 * bw + 1)) / 2;
  bOK.x = bCancel.x + bw + 1;
  bCancel.y = bOK.y = y + 60;

  fadeIn(500);
  listenBack();
  app.rt.native.keyboard().setFocus(&f);
}

// Trims blanks at the ends only, then checks each character and turns a comma into a point for the
// number parser. " 12,5 " becomes "12.5" and gives 12.5, while "1 000" is refused for its inner
// blank and "1.2,3" for its second separator.
std::optional<double> DiscountLayer::sumFromText(const std::string& text) {
  size_t b = text.find_first_not_of(' ');
  if (b == std::string::npos) return std::nullopt;
  size_t e = text.find_last_not_of(' ');
  std::string t = text.substr(b, e - b + 1);
  int digits = 0, separators = 0;
  for (char& c : t) {
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.' || c == ',') {
      if (++separators > 1) return std::nullopt;
      c = '.';
    } else {
      return std::nullopt;
    }
  }
  // Catches a lone "." or ",", which passes the loop without holding a number.
  if (digits == 0) return std::nullopt;
  return parseNumber(t);
}

void DiscountLayer::edited(const std::string& text) {
  if (isClosing()) return;
  auto n = sumFromText(text);
  if (!n) {
    // An emptied field (or one holding no number) stands for no sum at all.
    sum_ = 0;
    discountTxt_->updateTxt(Value(""));
    resultTxt_->updateTxt(Value(""));
    return;
  }
  sum_ = *n;
  discountTxt_->updateTxt(Value("Скидка " + numberText(percent_) + "%"));
  // Only the shown amount is reduced: 1000 at 10 percent shows 1000 - 1000 / 100 * 10 = 900, while
  // the stored sum stays 1000.
  resultTxt_->updateTxt(Value(formatMoney(sum_ - sum_ / 100 * percent_) + " ₽"));
}

// The closing check lets the first call win, so a second tap or the back key during the fade
// neither reports again nor changes whether a report is made.
void DiscountLayer::remove(bool report) {
  if (isClosing()) return;
  // The sum is fixed when the dialog starts closing; typing during the fade changes nothing.
  if (auto* f = field_.get()) f->isEditable = false;
  // The closing callback works on copies and a weak handle, so it needs nothing from the layer
  // after the fade.
  eng::Weak<eng::NativeField> field = field_;
  App* a = &app_;
  auto cb = report ? onSum_ : nullptr;
  close(
      500,
      [a, field, cb, sum = sum_] {
        if (auto* f = field.get()) {
          // Focus is dropped only if this field still holds it, so another field that took it
          // meanwhile keeps the keyboard.
          if (a->rt.native.keyboard().focused() == f) a->rt.native.keyboard().setFocus(nullptr);
          f->isVisible = false;
        }
        if (cb) cb(sum);
      },
      true);
}

}  // namespace app
