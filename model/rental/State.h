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
class RunContext;
}

namespace app::rental {

// The feature's deployment settings, read from the --settings object.
struct RentalSettings {
  std::string dialPrefix = "+7";  // fills an empty telephone on the contact card

  static RentalSettings fromSettings(const nlohmann::json& raw);
};

class State {
 public:
  // `saver` is the run's file store; it outlives the state.
  State(RunContext& ctx, const LoadSave& saver);
  ~State();

  RunContext& ctx;
  RentalSettings settings;
  Dimensions dimensions;
  Value curArrayId = 0;  // the kind key or element position the editors work on

  // Made on first use.
  RentalTables& tables();
  RentalStore& RENTAL_ORDERS();
  Lesa& LESA() { return tables().LESA(); }
  Sections& sections() { return tables().sections(); }
  bool saveLesa() { return tables().saveLesa(); }
  bool saveSections() { return tables().saveSections(); }

 private:
  const LoadSave& saver_;
  std::unique_ptr<RentalTables> tables_;
  std::unique_ptr<RentalStore> store_;
};

}  // namespace app::rental
