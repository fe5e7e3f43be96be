#pragma once
// The about page "about": the venue's picture, story, staff photo and card,
// "Открыть наш сайт" (the venue's site, http or https only) and "Написать нам
// сообщение" (the mail form to orderEmail) on a scrolling list, over the
// page's ground; "back" to "lobby" and "call" to the phone panel below.
#include <memory>

#include "engine/scene/Scene.h"

namespace app {
class App;
}

namespace app::screens {

class About : public eng::Scene {
 public:
  explicit About(App& app) : app_(app) {}
  void create(eng::Group& view, const nlohmann::json& params) override;

 private:
  void openSite();
  void writeUs();
  App& app_;
};

std::unique_ptr<eng::Scene> makeAbout(App& app);

}  // namespace app::screens
