#include "view/screens/leisure/Kibla.h"

#include <cmath>

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "main/Value.h"
#include "view/ui/UiKit.h"
#include "view/ui/text/Text.h"

namespace app {

Kibla::Kibla(App& app, double diameter, double pointRadius) : app_(app), diameter_(diameter) {
  auto& zero = insert(std::make_unique<eng::Circle>(pointRadius), "kiblaZero");
  zero.fill = uikit::colorPaint(app, "black");
  zero.alpha = 0.1;
  zero.x = diameter / 2;
  zero.y = pointRadius;
  zero_ = &zero;

  auto& dial = insert(std::make_unique<eng::Group>(), "kiblaG");
  dial.x = diameter / 2;
  // With diameter 400 and a marker 20 high the centre is at 24 + 200 = 224, so the dial's top edge
  // lies at 24, just under the marker.
  dial.y = 1.2 * zero.height() + diameter / 2;
  dial_ = &dial;
  auto& bg = dial.insert(std::make_unique<eng::Circle>(diameter / 2), "kiblaBg");
  bg.fill = uikit::colorPaint(app, "greyLight");
  auto& pointG = dial.insert(std::make_unique<eng::Group>(), "kiblaPointG");
  pointG_ = &pointG;
  auto& point = pointG.insert(std::make_unique<eng::Circle>(pointRadius), "kiblaPoint");
  point.fill = uikit::colorPaint(app, "green");
  // The point sits on the rim right above the origin of its group, so rotating the group carries
  // it round the dial.
  point.y = -diameter / 2;
  point_ = &point;

  grad_ = &insert(std::make_unique<Text>(app, Value(""), diameter / 2, "kiblaText", HAlign::Center), "grad");
  grad_->x = diameter / 2 - diameter / 4;
  grad_->y = dial.y - grad_->height() / 2;
  run();
}

Kibla::~Kibla() = default;

void Kibla::setAngle(double degrees, std::optional<double> km) {
  // This angle adds to the dial's own: bearing 90 on a dial at -30 shows at 60.
  pointG_->rotation = degrees;
  std::string text = numberText(degrees) + "°";
  if (km) text += "\n" + numberText(*km) + " км";
  grad_->updateTxt(Value(text));
  // The optional second line changes the text height, so the label is centred again.
  grad_->y = dial_->y - grad_->height() / 2;
  eng::DisplayObject::markDirty();
}

void Kibla::setRotation(double degrees) {
  dial_->rotation = degrees;
  eng::DisplayObject::markDirty();
}

void Kibla::setOn(bool on) {
  zero_->isVisible = true;
  point_->isVisible = on;
  eng::DisplayObject::markDirty();
}

void Kibla::hideText() {
  grad_->isVisible = false;
  eng::DisplayObject::markDirty();
}

void Kibla::run() {
  // Both end with the compass: removing it ends its life token.
  heading_ = app_.rt.plugins.sensors().onHeading([this](const eng::HeadingEvent& e) { target_ = -e.magnetic; },
                                                  lifeToken());
  frames_ = app_.rt.timers.onFrame([this](double) { frame(); }, lifeToken());
}

void Kibla::destroy() {
  heading_.cancel();
  frames_.cancel();
}

double Kibla::dialRotation() const { return dial_->rotation; }

void Kibla::frame() {
  // The short way round however many turns lie between: the gap into -180..180.
  double gap = std::remainder(target_ - dial_->rotation, 360.0);
  if (std::abs(gap) < 1e-9) return;
  // Each frame covers a tenth of the gap, which slows the dial as it arrives. From 350 with target
  // -5 the gap is 5, not -355, and the dial goes to 350.5.
  dial_->rotation += 0.1 * gap;
  eng::DisplayObject::markDirty();
}

}  // namespace app
