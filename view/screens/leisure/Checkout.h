#pragma once
// The plain booking overlay of the tours: a shade, "Забронировать" (disabled,
// nothing enables it) and "<". Either closes it; it books nothing.
#include <string>

#include "view/screens/leisure/LeisureLayer.h"

namespace app {

class Button;

class Checkout : public LeisureLayer {
 public:
  Checkout(App& app, Value record = nullptr, double bgAlpha = 0.98, const std::string& gradId = "checkoutBg",
           bool closeAtOnce = false);

  void save() override;
  void finalize() {}
  Button& bookButton() const { return *book_; }

 private:
  Button* book_ = nullptr;
};

}  // namespace app
