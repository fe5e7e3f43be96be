/*
 * Compares ids by their toText() form, so the stored types need not match; a null list holds
 * nothing and ignores a drop.
 */
#include "view/screens/booking/MenuChoice.h"

#include <algorithm>

namespace app::booking {

bool holdsId(const ChosenIds& ids, const Value& id) {
  return ids &&
         std::any_of(ids->begin(), ids->end(), [&](const Value& x) { return toText(x) == toText(id); });
}

// Removes every match, so an id listed twice is gone after one call.
void dropId(const ChosenIds& ids, const Value& id) {
  if (!ids) return;
  ids->erase(
      std::remove_if(ids->begin(), ids->end(), [&](const Value& x) { return toText(x) == toText(id); }),
      ids->end());
}

}  // namespace app::booking
