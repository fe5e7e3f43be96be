#pragma once
// The city layer of the tours: the city's picture with its title panel, then
// its entries (a picture with a caption band each) one after another, over
// a footer of "<", "..." and "О городе", each of which closes the layer.
#include <string>

#include "view/screens/leisure/TourList.h"

namespace app {

class City : public TourList {
 public:
  City(App& app, double bgAlpha = 0.98, const std::string& gradId = "infoLayerBg", bool closeAtOnce = false);

  void init(const Value& city);
  void save() override;

 protected:
  void removed() override;
};

}  // namespace app
