#pragma once
// The tariff screen "options": the terminal's tariffs; a tap takes the
// purchase sum when the tariff gives a discount, reads the card and
// registers the visit, or hands it to the telephone fallback offline.
#include <memory>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/scene/Scene.h"
#include "main/Value.h"

namespace app {
class App;
class ScrollBox;
}  // namespace app

namespace app::screens {

class Options : public eng::Scene {
 public:
  explicit Options(App& app) : app_(app) {}
  void create(eng::Group& view, const nlohmann::json& params) override;

  // A tap on a tariff's button.
  void choose(const Value& tariff);
  // The card read by any reader: online test, then registration or the telephone fallback.
  void cardRead(const std::string& code, const std::string& type);
  // Sends the visit under the veil.
  void registerVisit(std::string code, const std::string& type);

  // The purchase sum the dialog last reported; 0 again after an accepted visit.
  double keptSum() const { return keptSum_; }

 private:
  void requestTariffs();
  void fill();
  void readCard();
  void scan(const std::string& type);
  void openSumDialog(double price, double discount);
  void openCardLayer();
  void openTelephone(const std::string& code, const std::string& type);

  App& app_;
  eng::Weak<ScrollBox> list_;  // in the view, which may go before the scene
  double keptSum_ = 0;
};

std::unique_ptr<eng::Scene> makeOptions(App& app);

}  // namespace app::screens
