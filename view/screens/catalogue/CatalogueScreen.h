#pragma once
// The restaurant catalogue's screens "catalog" and "pizza": each opening
// loads the catalogue into a new data set (downloaded when online, else the
// local copy, else after the first-run veil), shows it in the browser and
// offers the bottom bar: back, the basket and the phone list for customers;
// back and add (and, inside a section, its edit button) in administrator
// mode. The two differ only in their dressing. A tap on a good opens the good
// card (ObjectInfo), the section's edit button the section card (CategoryInfo).
#include <memory>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/scene/Scene.h"
#include "main/Value.h"
#include "model/catalogue/JsonData.h"

namespace app {
class App;
class DataBrowser;
}  // namespace app

namespace app::screens {

class CatalogueScreen : public eng::Scene {
 public:
  enum class Dressing { Catalog, Pizza };
  CatalogueScreen(App& app, Dressing dressing) : app_(app), dressing_(dressing) {}
  void create(eng::Group& view, const nlohmann::json& params) override;

  // The card opener and the controls switch the browser and the cards call.
  void showObjectInfo(const RecordPtr& entry, bool section, bool isNew);
  void updateControls_callback(const std::string& state);
  // What a card reports on the copy of an entry: "ok", "clone", "update" or "del".
  void editWin_cb(const std::string& action, const Value& entry, bool section);

  void back_action();
  void add_action();
  DataBrowser* browser() const;

 private:
  void loadCatalogue();
  void loaded(const std::shared_ptr<JsonData>& data);
  void bottomBar(eng::Group& view);

  App& app_;
  Dressing dressing_;
  double browserY_ = 0, browserH_ = 0;
  eng::Weak<eng::Group> view_, mainRow_, sectionRow_;
};

std::unique_ptr<eng::Scene> makeCatalog(App& app);
std::unique_ptr<eng::Scene> makePizza(App& app);

}  // namespace app::screens
