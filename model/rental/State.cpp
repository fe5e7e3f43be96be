/*
 * Holds one run's rental state around a borrowed context and file store. Both must outlive it,
 * because the tables and the order store are made later, on demand, from these same references.
 */
#include "model/rental/State.h"

#include "main/RunContext.h"

namespace app::rental {

RentalSettings RentalSettings::fromSettings(const nlohmann::json& raw) {
  RentalSettings s;
  if (raw.is_object())
    if (auto it = raw.find("dialPrefix"); it != raw.end() && it->is_string())
      s.dialPrefix = it->get<std::string>();
  return s;
}

State::State(RunContext& c, const LoadSave& saver)
    : ctx(c), settings(RentalSettings::fromSettings(c.settings.raw)), saver_(saver) {}
State::~State() = default;

RentalTables& State::tables() {
  // Later calls return the same object, so edits made through the reference are seen by the next
  // caller.
  if (!tables_) tables_ = std::make_unique<RentalTables>(ctx.env, saver_);
  return *tables_;
}

RentalStore& State::RENTAL_ORDERS() {
  if (!store_) store_ = std::make_unique<RentalStore>(ctx.env, saver_);
  return *store_;
}

}  // namespace app::rental
