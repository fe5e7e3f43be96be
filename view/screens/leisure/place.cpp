/*
 * Shows the venue on a native map and lets the user switch between the venue and their own
 * position. The position asker drives the map through callbacks: it requests a fix, centres the
 * map on it, or reports that it gave up. The map is a native view over the scene, so its
 * visibility has to be handled by hand when the page comes, when it leaves and while the phone
 * panel is open. The weak map reference is therefore tested at each use.
 */
#include "view/screens/leisure/place.h"

#include "controller/info/Flurry.h"
#include "engine/anim/Easing.h"
#include "engine/host/Runtime.h"
#include "run/App.h"
#include "main/Layout.h"
#include "view/screens/leisure/InfoBottom.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/ButtonPic.h"
#include "view/ui/layer/ModalLayer.h"
#include "view/ui/layer/PhonePanel.h"
#include "view/ui/panel/TextBar.h"

namespace app::screens {

std::unique_ptr<eng::Scene> makePlace(App& app) { return std::make_unique<Place>(app); }

// The asker's callbacks look the map up when they run and not here, because create makes the map
// later. map_ is declared after asker_ and is not even constructed at this point, so the callbacks
// must not run during construction.
Place::Place(App& app)
    : app_(app),
      venue_(leisure::Venue::from(app.settings.raw)),
      asker_(
          app.rt.timers,
          [this](std::function<void(const leisure::PositionFix&)> answer) {
            auto* m = map_.get();
            // Without a map the request ends here and answer is not called.
            if (!m) return;
            m->requestLocation([answer = std::move(answer)](const eng::MapLocation& loc) {
              answer({loc.latitude, loc.longitude, loc.isError()});
            });
          },
          [this](double lat, double lon) {
            if (auto* m = map_.get()) m->setCenter(lat, lon);
          },
          [this] { giveUp(); }) {}

void Place::create(eng::Group& view, const nlohmann::json&) {
  const auto L = uikit::layoutOf(app_);
  const double W = L.getScreenW(), H = L.getScreenH();

  auto& bg = uikit::add(view, std::make_unique<eng::Rect>(W, H), "bg");
  bg.fill = uikit::gradientPaint(app_, "vineScreenBgRoom");

  // The map fills exactly the band between the header and the bottom bar, so it covers neither of
  // them.
  auto& map = app_.rt.native.createMapView(0, kHeaderH, W, H - kHeaderH - buttomBottomH, this);
  map.mapType = "hybrid";
  map.setRegion(venue_.latitude, venue_.longitude, kVenueSpan, kVenueSpan, false);
  map.addMarker({venue_.latitude, venue_.longitude, venue_.name, venue_.street, "data/img/icons/home.png"});
  map_ = eng::Weak<eng::MapView>(&map);

  // White on the header's violet: the page's header font is violet itself.
  uikit::add(view,
             std::make_unique<TextBar>(app_, W, kHeaderH, Value("Как добраться"), "mainHeaderWhite",
                                       "mainHeaderBgColor"),
             "header");
  if (app_.Stat) app_.Stat->add("placeView");

  const double side = 0.8 * kHeaderH;
  dir_ = &uikit::add(view,
                     std::make_unique<ButtonPic>(app_, "dir", side, side,
                                                 eng::live(this, [](Place& s, const Value&) { s.toDir(); })),
                     "dir");
  home_ =
      &uikit::add(view,
                  std::make_unique<ButtonPic>(app_, "home", side, side,
                                              eng::live(this, [](Place& s, const Value&) { s.toHome(); })),
                  "home");
  // Both buttons take the same place at the right of the header. For kHeaderH = 180 the side is
  // 144 and y is 18, which centres them. They overlap, so one must be hidden whenever the other
  // shows.
  for (auto* b : {dir_, home_}) {
    b->x = W - side;
    b->y = (kHeaderH - side) / 2;
  }
  home_->isVisible = false;

  auto& nav =
      buildInfoBottom(app_, view, W / 2, 0, eng::live(this, [](Place& s, const Value&) { s.call(); }));
  nav.y = H - buttomBottomH;
}

void Place::show(eng::ScenePhase phase) {
  auto* m = map_.get();
  if (!m) return;
  // The map stays hidden while the page is still coming in, as it would otherwise float over the
  // change of screens.
  if (phase == eng::ScenePhase::Will) {
    m->isVisible = false;
    return;
  }
  m->isVisible = true;
  m->alpha = 0;
  eng::TweenSpec s;
  s.set(eng::Prop::Alpha, 1);
  s.time = 800;
  s.easing = eng::easing::outCubic;
  s.owner = lifeToken();
  // The handle is kept so that hide can stop the fade if the user leaves before it ends.
  mapFade_ = app_.rt.tweens.to(*m, std::move(s));
}

void Place::hide(eng::ScenePhase phase) {
  if (phase != eng::ScenePhase::Will) return;
  // Leaving the page ends the asking; the map, which floats above every
  // screen, goes before the next page comes in.
  asker_.stop();
  mapFade_.cancel();
  if (auto* m = map_.get()) m->isVisible = false;
}

// Swaps the buttons first, so asking can be ended with "home" even before a position has come.
void Place::toDir() {
  dir_->isVisible = false;
  home_->isVisible = true;
  asker_.start();
}

void Place::toHome() {
  home_->isVisible = false;
  dir_->isVisible = true;
  asker_.stop();
  // Brings the view back to the venue after the asker has moved the centre, at a span four times
  // that of the first view, 0.08 against 0.02.
  if (auto* m = map_.get()) m->setRegion(venue_.latitude, venue_.longitude, kHomeSpan, kHomeSpan, false);
}

// Runs when the asker gives up. The buttons stay as toDir left them, so "home" has to be tapped
// before asking again.
void Place::giveUp() {
  app_.rt.native.alerts().show("Нет сигнала GPS", "Включите определение координат.", {"OK"}, nullptr,
                               lifeToken());
}

void Place::call() {
  // Hidden before the panel opens, because the map would lie over it. The callback given to the
  // panel shows it again, and looks it up anew because the view may have gone by then.
  if (auto* m = map_.get()) m->isVisible = false;
  openLayer<PhonePanel>(app_, app_.settings.callNumbers, eng::live(this, [](Place& s) {
                          s.app_.console("@ showMapBack");
                          if (auto* m = s.map_.get()) m->isVisible = true;
                        }));
}

}  // namespace app::screens
