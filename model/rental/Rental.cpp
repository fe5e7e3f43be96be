/*
 * Sets up the state of one run: the settings are read out at construction, while the tables and
 * the order store are created by the first call that asks for them and then reused.
 */
#include "model/rental/Rental.h"

#include "main/RunContext.h"

namespace app::rental {

RentalSettings RentalSettings::fromSettings(const nlohmann::json& raw) {
  RentalSettings s;
  // Without a text dialPrefix the default "+7" stays; an empty text is still taken over.
  if (raw.is_object())
    if (auto it = raw.find("dialPrefix"); it != raw.end() && it->is_string())
      s.dialPrefix = it->get<std::string>();
  return s;
}

Rental::Rental(RunContext& c, const LoadSave& saver)
    : ctx(c), settings(RentalSettings::fromSettings(c.settings.raw)), saver_(saver) {}
Rental::~Rental() = default;

RentalTables& Rental::tables() {
  if (!tables_) tables_ = std::make_unique<RentalTables>(ctx.env, saver_);
  return *tables_;
}

RentalStore& Rental::RENTAL_ORDERS() {
  if (!store_) store_ = std::make_unique<RentalStore>(ctx.env, saver_);
  return *store_;
}

}  // namespace app::rental
