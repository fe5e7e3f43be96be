#pragma once
// The scaffolding rental feature's state for one run: the element list and
// the section kinds, the order store, the calculator's last sizes, the
// editors' selection and the feature's settings. The composition root makes
// one per run; screens and layers are handed it.
#include <memory>
#include <string>

#include "main/Value.h"
#include "model/rental/RentalStore.h"
#include "model/rental/Tables.h"
#include "model/rental/Vocabulary.h"

namespace app {
class App;
}

namespace app::rental {

// The feature's deployment settings, read from the --settings object.
struct RentalSettings {
  std::string dialPrefix = "+7";  // fills an empty telephone on the contact card

  static RentalSettings fromSettings(const nlohmann::json& raw);
};

class Rental {
 public:
  explicit Rental(App& app);
  ~Rental();

  App& app;
  RentalSettings settings;
  Dimensions dimensions;
  Value curArrayId = 0;  // the kind key or element position the editors work on

  // Made on first use, once the start-up has made the run's `saver`.
  RentalTables& tables();
  RentalStore& RENTAL_ORDERS();
  Lesa& LESA() { return tables().LESA(); }
  Sections& sections() { return tables().sections(); }
  bool saveLesa() { return tables().saveLesa(); }
  bool saveSections() { return tables().saveSections(); }

 private:
  std::unique_ptr<LoadSave> ownSaver_;  // when the run has none (bare tests)
  std::unique_ptr<RentalTables> tables_;
  std::unique_ptr<RentalStore> store_;
  const LoadSave& saver();
};

}  // namespace app::rental
