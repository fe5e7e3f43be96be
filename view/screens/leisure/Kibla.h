#pragma once
// The prayer-direction compass of the leisure features: a dial that turns
// with the device's magnetic heading, a point on it turned to the direction
// the caller gives (kiblaDirection of model/leisure), and the angle and
// distance as text. Children: kiblaZero, kiblaG (kiblaBg, kiblaPointG with
// kiblaPoint) and grad.
#include <optional>

#include "engine/core/Lifetime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace app {

class App;
class Text;

class Kibla : public eng::Group {
 public:
  // Listens to the heading and to every frame at once (run()).
  Kibla(App& app, double diameter, double pointRadius);
  ~Kibla() override;

  // The point to the bearing; the text "45°", with "\n1200 км" when a distance is given.
  void setAngle(double degrees, std::optional<double> km = std::nullopt);
  // The dial's rotation at once; the frames then pull it on towards the heading.
  void setRotation(double degrees);
  void setOn(bool on);  // marker always shown; the point only when on
  void hideText();
  void run();
  void destroy();  // stops both listeners

  double dialRotation() const;
  double targetRotation() const { return target_; }

 private:
  void frame();

  App& app_;
  eng::Circle* zero_ = nullptr;
  eng::Group* dial_ = nullptr;
  eng::Group* pointG_ = nullptr;
  eng::Circle* point_ = nullptr;
  Text* grad_ = nullptr;
  double diameter_;
  double target_ = 0;  // minus the last magnetic heading
  eng::Handle heading_, frames_;
};

}  // namespace app
