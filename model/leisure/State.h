#pragma once
// The leisure pages' state for one run: the rune readings (the chosen layout,
// 1 for a single rune; the last drawn set; the card shown last; the layouts
// of the last draw) and the trainer results store the screens share.
#include <memory>
#include <string>
#include <vector>

#include "main/Value.h"
#include "model/leisure/Results.h"
#include "model/leisure/Stone.h"

namespace app::leisure {

struct State {
  int curRuneLayout = 1;
  std::vector<Stone> STONES;
  std::string CUR_RUNE;
  std::unique_ptr<Stone> CUR_STONE;
  Value runeLayouts = Value::array();
  std::unique_ptr<Results> resultsDB;
};

}  // namespace app::leisure
