/*
 * Supplies the unit words and looks one up by its index, checking the index before it touches the
 * list.
 */
#include "model/catalogue/itemObjects.h"

#include <cmath>

namespace app {

// Goods hold positions in this list, so a new word belongs at the end; reordering would change
// their units.
const std::vector<std::string>& itemObjects() {
  static const std::vector<std::string> words = {"шт.",   "пак",   "м",     "м2",    "м3",
                                                 "рул.",  "лист",  "200гр", "220гр", "230гр",
                                                 "240гр", "250гр", "280гр", "300гр"};
  return words;
}

std::string itemWord(const std::vector<std::string>& words, double index) {
  // NaN, 1.5 and 0 stop here, before the cast; 1 reads words[0].
  if (!std::isfinite(index) || index != std::floor(index) || index < 1 ||
      index > static_cast<double>(words.size()))
    return "";
  return words[static_cast<size_t>(index) - 1];
}

}  // namespace app
