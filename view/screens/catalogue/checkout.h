#pragma once
// The checkout screen "checkout": the customer's name, telephone and address
// (kept in "settings.db" and filled in again next time), the order table and
// the total; "ЗАКАЗАТЬ" saves the basket and sends the order as an HTML mail
// through the mail relay. A sent order ends on the thank-you veil; a lost one
// on the no-connection veil with an alert. The mail is the run's: when the
// relay answers after the screen was left, the answer is told by a notice or
// the alert instead of a veil. The basket keeps its lines.
#include <memory>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/scene/Scene.h"

namespace app {
class App;
class Button;
class FormField;
class InputFieldController;
}  // namespace app

namespace app::screens {

class CheckoutScreen : public eng::Scene {
 public:
  explicit CheckoutScreen(App& app);
  ~CheckoutScreen() override;
  void create(eng::Group& view, const nlohmann::json& params) override;
  void show(eng::ScenePhase phase) override;
  void hide(eng::ScenePhase phase) override;

  // The order button is on when all three details pass, the basket holds a
  // line and no mail is on its way.
  void checkFields();
  void send();
  // The relay's answer to the order mail while the screen is shown.
  void sent(const std::string& reply);
  // The answer once the screen is gone or going: what the user must still hear.
  static void sentAway(App& app, const std::string& reply);

  // Subject and body of the order mail from the details as typed.
  static std::string mailSubject(const std::string& name, const std::string& address, double total);
  static std::string mailBody(const std::string& name, const std::string& phone, const std::string& address,
                              double total, const std::string& table);

 private:
  void showFields(bool on);
  std::string text(const eng::Weak<FormField>& f) const;

  App& app_;
  std::unique_ptr<InputFieldController> lift_;
  bool sending_ = false;
  bool leaving_ = false;  // from the back tap or the start of its hide on
  eng::Weak<eng::Group> view_;
  eng::Weak<FormField> name_, phone_, address_;
  eng::Weak<Button> orderBtn_;
};

std::unique_ptr<eng::Scene> makeCheckout(App& app);

}  // namespace app::screens
