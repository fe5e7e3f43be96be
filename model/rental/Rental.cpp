/*
 * Makes the feature's parts on demand: the tables and the order store are each built by the first
 * call that asks and are shared by later calls. Both are handed the saver that saver() picks at
 * that moment.
 */
#include "model/rental/Rental.h"

#include "main/App.h"

namespace app::rental {

RentalSettings RentalSettings::fromSettings(const nlohmann::json& raw) {
  RentalSettings s;
  if (raw.is_object())
    if (auto it = raw.find("dialPrefix"); it != raw.end() && it->is_string())
      s.dialPrefix = it->get<std::string>();
  return s;
}

Rental::Rental(App& a) : app(a), settings(RentalSettings::fromSettings(a.settings.raw)) {}
Rental::~Rental() = default;

const LoadSave& Rental::saver() {
  if (app.saver) return *app.saver;
  // Kept as a member because the tables and the store hold a reference to it for as long as they
  // live.
  if (!ownSaver_) ownSaver_ = std::make_unique<LoadSave>(app.env);
  return *ownSaver_;
}

RentalTables& Rental::tables() {
  if (!tables_) tables_ = std::make_unique<RentalTables>(app.env, saver());
  return *tables_;
}

RentalStore& Rental::RENTAL_ORDERS() {
  if (!store_) store_ = std::make_unique<RentalStore>(app.env, saver());
  return *store_;
}

}  // namespace app::rental
