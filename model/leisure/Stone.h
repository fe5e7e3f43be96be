#pragma once
// A rune card, from "data/<locale>/runes/<id>.txt": part 1 (header, position
// and motto, the first three non-empty lines), a "|", part 2 (the
// description, whose "//" lines open description blocks). An upright rune
// has a plain id; its reversed form the id "_" followed by the upright one.
#include <string>
#include <vector>

#include "main/Env.h"
#include "main/Value.h"
#include "model/string/LineSplit.h"

namespace app {

namespace leisure {
struct State;
}

struct Stone {
  std::string id;
  std::string image, imageSmall;  // "data/img/result/1runa/<id>.png"
  std::string header, position, motto;
  std::string text;
  std::vector<LineSplitHeader> recs;
  std::string color;    // the theme colour id: the id without its leading "_"
  std::string meaning;  // the layout position it fills, for a drawn card

  Stone() = default;
  // Reads the card (console "@ Stone"). A refused id gives an empty card; a
  // missing file a card with only its id, pictures and colour.
  Stone(const Env& env, const std::string& runeId);
  // The card of a rune text.
  static Stone parse(const std::string& runeId, const std::string& fileText);
};

// The whole card as the event log keeps it: every member of Stone.
Value stoneRecord(const Stone& card);

// The other form of a rune id.
std::string twinOf(const std::string& runeId);

// Reads the card and makes it the run's current one (CUR_RUNE, CUR_STONE).
const Stone& setCurrentStone(const Env& env, leisure::State& state, const std::string& runeId);

}  // namespace app
