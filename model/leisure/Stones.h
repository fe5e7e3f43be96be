#pragma once
// The draw of rune cards for a layout. The dictionary
// ("data/<locale>/_interface/dictionary.json", member `runes`: records with
// `id`) gives the full set in its order; the layouts
// ("data/<locale>/_interface/layouts.json", member `layouts`: records with
// `file` and `meanings`, each meaning with `text`) give one card a meaning.
// A set never holds a rune twice, in the same or in the other form.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "main/Env.h"
#include "main/Value.h"
#include "model/leisure/Stone.h"

namespace app {

namespace leisure {
struct State;
}

inline constexpr size_t kMaxRunes = 1000;    // dictionary entries read
inline constexpr size_t kMaxMeanings = 100;  // positions of one layout

// The randomness of a draw; the defaults use the run's generator.
struct StoneDraws {
  std::function<void(std::vector<std::string>&)> shuffle;
  std::function<size_t(size_t count)> pick;  // a position from 0 below count
  static StoneDraws random();
};

// The rune ids of the dictionary's `runes`, in order (at most kMaxRunes).
std::vector<std::string> dictionaryIds(const Env& env, const Value& dictionary);
// Layout n = 0: every rune of the dictionary in its order. Otherwise for each
// meaning of layout n (from 1) one card: shuffle what remains, pick a
// position, give the card the meaning, remove the rune and its twin. A
// layout that does not exist, or that runs out of runes, answers what it has
// with a console line.
std::vector<Stone> drawStones(const Env& env, const std::vector<std::string>& runes, const Value& layouts,
                              int n, const StoneDraws& draws = StoneDraws::random());

// The member `layouts` of the layouts file; an empty list when it has none.
Value layoutsOf(const Value& file);

// Loads the dictionary and the layouts (kept in runeLayouts) and draws
// (console "@ Stone. <n>"). The last card drawn becomes the run's current
// one (CUR_RUNE, CUR_STONE); an empty draw leaves none.
std::vector<Stone> Stones(const Env& env, leisure::State& state, int n);

}  // namespace app
