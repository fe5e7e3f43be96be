#pragma once
// What the menu choosers hand on: the goods entry, its chosen option and
// count, and a copy of the entry whose `comm` holds the typed comment.
#include <memory>
#include <vector>

#include "main/Value.h"

namespace app::booking {

struct MenuChoice {
  Value id;
  int option = 1;
  double count = 0;
  Value obj;
};

// The goods entry ids a booking's menu holds, shared by the menu editor and its choosers.
using ChosenIds = std::shared_ptr<std::vector<Value>>;

bool holdsId(const ChosenIds& ids, const Value& id);
void dropId(const ChosenIds& ids, const Value& id);

}  // namespace app::booking
