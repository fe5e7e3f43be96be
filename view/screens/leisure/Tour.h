#pragma once
// The tour layer: the city's title bar, the tour's picture and title panel,
// the first three lines of its description ("Подробнее..." opens the whole
// text when there is more), "Точки маршрута" and the route points one after
// another; "<" closes it and "2500р." opens the booking form.
#include <string>

#include "view/screens/leisure/TourList.h"

namespace app {

class TextBar;

class Tour : public TourList {
 public:
  Tour(App& app, double bgAlpha = 0.98, const std::string& gradId = "infoLayerBg", bool closeAtOnce = false);

  void init(const Value& tour, const Value& city);
  void save() override;
  void test(const Value& value);

  Value obj;  // the tour

 protected:
  void closeAsked() override;
  void removed() override;

 private:
  std::unique_ptr<TextBar> makeBar(const std::string& text, const std::string& font);
  void doCheckout();
  void layDownContent(const leisure::TourRecord& tour);
};

}  // namespace app
