#pragma once
// Waits for the device's position: a pulsing point over the screen and a
// plea to go outside. The first fix goes to the callback (a record with
// `lat` and `lon`) and the layer goes at once; an error only retries the
// listener 1000 ms later, as often as it takes. The close bar closes it
// without a report. It never holds two location listeners.
#include <functional>
#include <string>

#include "engine/anim/Timers.h"
#include "engine/core/Lifetime.h"
#include "engine/plugins/Sensors.h"
#include "main/Value.h"
#include "view/ui/layer/ModalLayer.h"

namespace app {

class ButtonPic;
class Pic;
class Text;

class GeoCheckScreen : public ModalLayer {
 public:
  using OnPosition = std::function<void(const Value& position)>;

  GeoCheckScreen(App& app, OnPosition onPosition = nullptr,
                 const std::string& header = "Определение положения",
                 const std::string& subheader = "Спутниковые координаты");

  // Goes at once: retry, pulse and listener stop; no report.
  void remove();
  bool listening() const { return listener_.active(); }

  eng::Rect& bg() const { return *bg_; }
  Pic& pic() const { return *pic_; }
  eng::Group& headerG() const { return *headerG_; }
  Text& footer() const { return *footer_; }
  ButtonPic& closeBut() const { return *close_; }

 private:
  void listen();
  void located(const eng::LocationEvent& e);
  OnPosition onPosition_;
  eng::Rect* bg_;
  Pic* pic_;
  eng::Group* headerG_;
  Text* footer_;
  ButtonPic* close_;
  eng::Handle listener_;
  eng::TimerHandle retry_;
};

}  // namespace app
