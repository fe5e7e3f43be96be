#include "view/ui/layer/GeoCheckScreen.h"

#include "controller/tween/Effects.h"
#include "engine/host/Runtime.h"
#include "run/App.h"
#include "main/Layout.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/ButtonPic.h"
#include "view/ui/content/Pic.h"
#include "view/ui/text/Text.h"

namespace app {

GeoCheckScreen::GeoCheckScreen(App& app, OnPosition onPosition, const std::string& header,
                               const std::string& subheader)
    : ModalLayer(app, "GeoCheckScreen"), onPosition_(std::move(onPosition)) {
  const Layout l = uikit::layoutOf(app);
  const double w = l.getContentW();
  bg_ = &insert(std::make_unique<eng::Rect>(boxW, boxH), "bg");
  bg_->fill = uikit::colorPaint(app, "greyLight");
  bg_->isHitTestable = true;
  uikit::makeFoo(*bg_);

  const double side = boxW * 0.3, above = boxH - buttomBottomH;
  pic_ = &insert(std::make_unique<Pic>(app, "data/img/icons/point.png", side), "pic");
  pic_->setColor("gray");
  pic_->x = (boxW - side) / 2;
  pic_->y = above / 2 - side / 2;

  headerG_ = &insert(std::make_unique<eng::Group>(), "headerG");
  auto& h1 = headerG_->insert(
      std::make_unique<Text>(app, Value(header), w, "geoCheckHeaderText", HAlign::Center), "header");
  auto& h2 = headerG_->insert(
      std::make_unique<Text>(app, Value(subheader), w, "geoCheckHeaderText2", HAlign::Center), "header2");
  h2.y = h1.height();
  headerG_->x = (boxW - w) / 2;
  headerG_->y = pic_->y / 2 - headerG_->height() / 2;

  footer_ =
      &insert(std::make_unique<Text>(
                  app, Value("Включите определение\nвашего положения,\nвстаньте под небом\nи подождите"), w,
                  "geoCheckFooterText", HAlign::Center),
              "footer");
  const double below = pic_->y + side;
  footer_->x = (boxW - w) / 2;
  footer_->y = (below + above) / 2 - footer_->height() / 2;

  close_ = &insert(
      std::make_unique<ButtonPic>(app, "crossLightboxTransp", boxW, buttomBottomH,
                                  eng::live(this, [](GeoCheckScreen& g, const Value&) { g.remove(); })),
      "closeBut");
  close_->scale(0.8);
  close_->y = above;
  Pulse(app, *pic_, 250, 800, 1.05);
  listen();
}

void GeoCheckScreen::listen() {
  // Assigning drops the previous listener first: never two at once.
  listener_ =
      app_.rt.plugins.sensors().onLocation([this](const eng::LocationEvent& e) { located(e); }, lifeToken());
}

void GeoCheckScreen::located(const eng::LocationEvent& e) {
  if (isClosing()) return;
  listener_.cancel();
  if (e.isError()) {
    retry_ = app_.rt.timers.after(
        1000,
        [this] {
          if (!isClosing()) listen();
        },
        lifeToken());
    return;
  }
  // The position's taker may close the screen itself.
  eng::Weak<GeoCheckScreen> self(this);

  if (auto cb = onPosition_) cb(Value{{"lat", e.latitude}, {"lon", e.longitude}});
  if (auto* g = self.get()) g->remove();
}

void GeoCheckScreen::remove() {
  // Both are cancelled, since either the retry or the listener may be pending when the close bar
  // is tapped.
  retry_.cancel();
  listener_.cancel();
  if (auto* pulse = effectOn(*pic_)) pulse->remove();
  close(0, nullptr);
}

}  // namespace app
