/*
 * Builds the booking form from top to bottom and reacts to taps on it. The constructor makes the
 * calendar first, because the stepper's position is derived from it and the button row's from the
 * stepper. The pointers stored on the way, calendar_, count_, pay_ and book_, refer to children
 * owned by the display tree. A tapped day enables book_, and the stepper changes persons_ and
 * redraws count_; neither value is passed on when the form closes.
 */
#include "view/screens/leisure/TourCheckout.h"

#include "main/Layout.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/cont/Calendar.h"
#include "view/ui/text/Text.h"

namespace app {

namespace {

std::string countText(int n) { return std::to_string(n) + " чел."; }

}  // namespace

TourCheckout::TourCheckout(App& app, Value, double bgAlpha, const std::string& gradId, bool closeAtOnce)
    : LeisureLayer(app, "TourCheckout", bgAlpha, gradId, closeAtOnce) {
  app.console("@ Checkout");
  const auto L = uikit::layoutOf(app);
  // Made in their places first, then stacked bottom to top: stepper, calendar, back, pay, book.
  auto calBlock = makeCalendarBlock();
  // 600 is the calendar block's height and 120 below is the stepper's, with gaps of 40. A block at
  // y 100 puts the stepper at 740 and the button row at 900; change these together with the
  // heights in the two make methods.
  auto stepper = makeStepper(calBlock->y + 600 + 40);
  const double rowY = stepper->y + 120 + 40;
  insert(std::move(stepper), "stepper");
  insert(std::move(calBlock), "calBlock");
  // Half the content width less 10 leaves a gap of 20 between the buttons: a width of 620 gives
  // 300 + 20 + 300.
  addButtons(L.getContentX(), L.getContentW() / 2 - 10, rowY);
}

std::unique_ptr<eng::Group> TourCheckout::makeCalendarBlock() {
  const auto L = uikit::layoutOf(app_);
  const double cw = L.getContentW();
  auto calBlock = std::make_unique<eng::Group>();
  calBlock->x = L.getContentX();
  calBlock->y = L.getContentTopY();
  auto& calBg = uikit::add(*calBlock, std::make_unique<eng::Rect>(cw, 600, 16), "bg");
  calBg.fill = uikit::colorPaint(app_, "stepperBgColor");
  calendar_ =
      &uikit::add(*calBlock,
                  std::make_unique<Calendar>(app_, cw - 40, 540,
                                             eng::live(this,
                                                       [](TourCheckout& c, const DateTriple& d) {
                                                         c.app_.console("date day=" + std::to_string(d.day));
                                                         // book_ is null until addButtons has run, so the
                                                         // calendar must not report a day during
                                                         // construction. Later taps enable the button again,
                                                         // which changes nothing.
                                                         c.book_->enable();
                                                       }),
                                             7, 2015),
                  "calendar");
  calendar_->x = 20;
  calendar_->y = 30;
  return calBlock;
}

std::unique_ptr<eng::Group> TourCheckout::makeStepper(double y) {
  const auto L = uikit::layoutOf(app_);
  const double cw = L.getContentW();
  auto stepper = std::make_unique<eng::Group>();
  stepper->x = L.getContentX();
  stepper->y = y;
  auto& stepBg = uikit::add(*stepper, std::make_unique<eng::Rect>(cw, 120, 16), "bg");
  stepBg.fill = uikit::colorPaint(app_, "stepperBgColor");
  // Three equal cells inside a margin of 10. With cw 620, innerW is 600 and bw 200, so minus,
  // count and plus start at 10, 210 and 410.
  const double innerW = cw - 20, innerH = 100, bw = innerW / 3;
  // One action serves both buttons and tells them apart by the string they carry: "plus" adds, any
  // other string subtracts.
  auto stepAction = eng::live(
      this, [](TourCheckout& c, const Value& which) { c.step(which.get<std::string>() == "plus"); });
  auto& minus = uikit::add(
      *stepper,
      std::make_unique<Button>(app_, Value("-"), bw, innerH, "stepperBtn", stepAction, Value("minus")),
      "bMinus");
  minus.x = 10;
  minus.y = 10;
  auto& plus = uikit::add(
      *stepper,
      std::make_unique<Button>(app_, Value("+"), bw, innerH, "stepperBtn", stepAction, Value("plus")),
      "bPlus");
  plus.x = 10 + innerW - bw;
  plus.y = 10;
  count_ = &uikit::add(
      *stepper, std::make_unique<Text>(app_, Value(countText(persons_)), bw, "counterText", HAlign::Center),
      "count");
  // Reads the text's measured height, so it has to follow the creation of count_.
  count_->x = 10 + bw;
  count_->y = 10 + (innerH - count_->height()) / 2;
  return stepper;
}

void TourCheckout::addButtons(double x, double half, double rowY) {
  auto close = eng::live(this, [](TourCheckout& c, const Value&) { c.closeBox(); });
  // Shared by the pay and book buttons; which one was tapped is not recorded.
  auto checkout = eng::live(this, [](TourCheckout& c, const Value&) {
    c.app_.console("@ doCheckout");
    c.closeBox();
  });
  auto& back =
      insert(std::make_unique<Button>(app_, Value("<"), 100, 95, "bottomButtonActive", close), "bBack");
  back.x = 30;
  back.y = boxH - 30 - 95;
  pay_ = &insert(
      std::make_unique<Button>(app_, Value("Оплатить"), half, 95, "bottomButtonCheckHalf", checkout), "bPay");
  pay_->x = x;
  pay_->y = rowY;
  pay_->disable();
  book_ = &insert(
      std::make_unique<Button>(app_, Value("Забронировать"), half, 95, "bottomButtonCheckHalf", checkout),
      "bBook");
  book_->x = x + half + 20;
  book_->y = rowY;
  book_->disable();
}

void TourCheckout::step(bool plus) {
  app_.console(std::string("@ bAction: ") + (plus ? "plus" : "minus"));
  // The limits are tested before the change, so persons_ stays within 1 to 200: plus at 200 and
  // minus at 1 leave it as it is, and the text is just redrawn.
  if (plus && persons_ < kMaxPersons) ++persons_;
  if (!plus && persons_ > kMinPersons) --persons_;
  count_->updateTxt(Value(countText(persons_)));
  // The new text may differ in height, so it is centred again; 100 has to match innerH in
  // makeStepper.
  count_->y = 10 + (100 - count_->height()) / 2;
}

void TourCheckout::save() { app_.console("SAVE"); }

}  // namespace app
