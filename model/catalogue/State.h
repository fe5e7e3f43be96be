#pragma once
// The restaurant catalogue's state for one run: the basket, the unit words,
// the upload client (its role fixed by `admin` when the start-up makes it)
// and the data set of the catalogue screen opened last (empty until one
// loads).
#include <memory>
#include <string>
#include <vector>

#include "model/catalogue/Basket.h"
#include "model/catalogue/Connector.h"
#include "model/catalogue/JsonData.h"

namespace app::catalogue {

struct State {
  std::unique_ptr<Basket> orders;
  std::vector<std::string> itemObjects;
  std::unique_ptr<Connector> connector;
  std::shared_ptr<JsonData> dataController;
};

}  // namespace app::catalogue
