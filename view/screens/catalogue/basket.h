#pragma once
// The basket screen "basket": the basket's lines as rows with their counts
// and sums, the total in the header, and the way on to "checkout". A row
// opens the good card on its line; the card reports "update" or "delete".
#include <memory>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/scene/Scene.h"
#include "model/catalogue/Basket.h"

namespace app {
class App;
class Button;
class ScrollBox;
class TextBar;
}  // namespace app

namespace app::screens {

class Basket : public eng::Scene {
 public:
  explicit Basket(App& app) : app_(app) {}
  void create(eng::Group& view, const nlohmann::json& params) override;
  // What the good card reports on a line: "update" (its count changed) or "delete".
  void basket_cb(const std::string& action, const BasketLine& line);

 private:
  void refresh();
  Value rowData(const BasketRecord& line) const;

  App& app_;
  eng::Weak<eng::Group> view_;
  eng::Weak<TextBar> header_;
  eng::Weak<Button> orderBtn_;
  eng::Weak<ScrollBox> list_;
};

std::unique_ptr<eng::Scene> makeBasket(App& app);

}  // namespace app::screens
