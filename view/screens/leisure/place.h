#pragma once
// The directions page "place": the header "Как добраться" with "dir" (ask
// for the user's position and centre the map on it) and "home" (the venue at
// the wider span), one shown at a time; the hybrid map at the venue with its
// marker; "back" to "lobby" and "call" to the phone panel (the map, which
// floats above everything, hides while the panel is open). Sends "placeView".
#include <memory>

#include "engine/anim/Tweens.h"
#include "engine/scene/Scene.h"
#include "model/leisure/PositionAsker.h"
#include "model/leisure/Venue.h"

namespace eng {
class MapView;
}

namespace app {
class App;
class ButtonPic;
}  // namespace app

namespace app::screens {

class Place : public eng::Scene {
 public:
  static constexpr double kHeaderH = 180;
  static constexpr double kVenueSpan = 0.02, kHomeSpan = 0.08;

  explicit Place(App& app);
  void create(eng::Group& view, const nlohmann::json& params) override;
  void show(eng::ScenePhase phase) override;
  void hide(eng::ScenePhase phase) override;

  eng::MapView* map() const { return map_.get(); }
  const leisure::PositionAsker& asker() const { return asker_; }

 private:
  void toDir();
  void toHome();
  void call();
  void giveUp();

  App& app_;
  leisure::Venue venue_;
  leisure::PositionAsker asker_;
  eng::Weak<eng::MapView> map_;  // in the view, which may go before the scene
  ButtonPic* dir_ = nullptr;
  ButtonPic* home_ = nullptr;
  eng::TweenHandle mapFade_;
};

std::unique_ptr<eng::Scene> makePlace(App& app);

}  // namespace app::screens
