#pragma once
// Leisure and information features: the read-only text models of the rune
// readings (rune cards, the draw of a layout) and the quotes file. They read
// the language folder of the resources and hold no display code.
//
// Cites: the quotes of "data/<locale>/texts/<id>.txt", one a non-empty line.
#include <string>
#include <vector>

#include "main/Env.h"

namespace app {

struct Cites {
  std::vector<std::string> recs;

  Cites() = default;
  // Console "recs=<count>"; nothing for no id, a refused id or a missing file.
  Cites(const Env& env, const std::string& textId);
  // One quote drawn from the run's generator (the quotes' `new`); "" when
  // there are none. Two draws within one second may differ.
  std::string next() const;
};

}  // namespace app
