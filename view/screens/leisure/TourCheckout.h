#pragma once
// The tour booking form: a month calendar (July 2015) in its block, the
// persons stepper (1 to 200, "<n> чел."), "<", "Оплатить" (never enabled) and
// "Забронировать" (enabled once a day is tapped). Every button only closes
// it: it books and pays nothing.
#include <memory>
#include <string>

#include "view/screens/leisure/LeisureLayer.h"

namespace app {

class Button;
class Calendar;
class Text;

class TourCheckout : public LeisureLayer {
 public:
  static constexpr int kMinPersons = 1, kMaxPersons = 200;

  TourCheckout(App& app, Value tour = nullptr, double bgAlpha = 0.98,
               const std::string& gradId = "checkoutBg", bool closeAtOnce = false);

  void save() override;
  void finalize() {}

  int persons() const { return persons_; }
  Button& payButton() const { return *pay_; }
  Button& bookButton() const { return *book_; }
  Calendar& calendar() const { return *calendar_; }

 private:
  // The calendar on its rounded block, at the top of the content.
  std::unique_ptr<eng::Group> makeCalendarBlock();
  // The persons stepper: "-", the count, "+".
  std::unique_ptr<eng::Group> makeStepper(double y);
  // "<" in the corner, then "Оплатить" and "Забронировать" side by side.
  void addButtons(double x, double half, double rowY);
  void step(bool plus);

  int persons_ = kMinPersons;
  Calendar* calendar_ = nullptr;
  Text* count_ = nullptr;
  Button* pay_ = nullptr;
  Button* book_ = nullptr;
};

}  // namespace app
