#include "view/screens/terminal/point.h"

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "main/Narrow.h"
#include "run/Navigation.h"
#include "run/Startup.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/ButtonPic.h"
#include "view/ui/panel/TextBar.h"

namespace app::screens {

namespace {

// Accepts an object with a name, or a bare string or number; any other entry, or an object without
// a name, gives an empty string.
std::string nameOf(const Value& entry) {
  if (entry.is_object()) return entry.contains("name") ? toText(entry["name"]) : "";
  if (entry.is_string() || entry.is_number()) return toText(entry);
  return "";
}

}  // namespace

std::unique_ptr<eng::Scene> makePoint(App& app) { return std::make_unique<Point>(app); }

std::string Point::placeName(const App& app) {
  const Value& places = app.terminal->points;
  const std::string& id = app.terminal->userPlaceId;
  if (!id.empty()) {
    if (places.is_object() && places.contains(id)) return nameOf(places[id]);
    if (places.is_array()) {
      auto n = parseNumber(id);
      // Places are numbered from 1, as the service numbers them.
      if (auto i = n && *n == std::trunc(*n) ? narrow<size_t>(*n, 1, places.size()) : std::nullopt)
        return nameOf(places[*i - 1]);
    }
  }
  return nameOf(app.terminal->point);
}

void Point::create(eng::Group& view, const nlohmann::json&) {
  auto L = uikit::layoutOf(app_);
  double W = L.getScreenW(), H = L.getScreenH();
  App* a = &app_;

  uikit::add(view,
             std::make_unique<TextBar>(app_, W, 400, "Локация:\n\n" + placeName(app_), "mainHeaderWhite",
                                       "mainHeaderBgColorBlue"),
             "header");

  double space = H - 400 - buttomBottomH;
  auto& bScan = uikit::add(
      view,
      std::make_unique<ButtonPic>(app_, "scan", W, space * 0.6,
                                  eng::live(this, [](Point& s, const Value&) { s.bScan_action(); })),
      "bScan");
  bScan.y = 400 + (space - space * 0.6) / 2;

  auto& bBack = uikit::add(view,
                           std::make_unique<ButtonPic>(app_, "back", W, buttomBottomH,
                                                       [a](const Value&) { gotoScreen(*a, "points"); }),
                           "bBack");
  bBack.scale(0.8);
  bBack.y = H - buttomBottomH;
}

void Point::bScan_action() {
  App* a = &app_;
  if (isSimulator(app_)) {
    app_.terminal->scanId = app_.settings.simulatorTestCode;
    gotoScreen(app_, "options");
    return;
  }
  app_.rt.plugins.scanner().show(
      eng::ScanOptions{},
      [a](const eng::ScanResult& r) {
        if (r.isError) return;
        if (r.text.size() == 32) {
          a->playSound("check");
          a->terminal->scanId = r.text;
          gotoScreen(*a, "options");
        } else {
          a->playSound("fail");
          if (a->Inf) a->Inf->say("Неверный код", "critic");
        }
      },
      lifeToken());
}

}  // namespace app::screens
