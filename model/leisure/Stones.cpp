/*
 * Turns a layout number into cards. Stones loads the dictionary and the layouts, dictionaryIds
 * reduces the first to rune ids, and drawStones pairs them with the layout's meanings; the last
 * card then goes into the state. Randomness enters drawStones only through StoneDraws, so fixed
 * functions give a repeatable draw. A bad layout ends in a console line and a shorter or empty
 * list.
 */
#include "model/leisure/Stones.h"

#include <algorithm>

#include "model/leisure/State.h"
#include "main/Random.h"
#include "model/load/Loaders.h"

namespace app {

StoneDraws StoneDraws::random() {
  // pick has to answer a position from 0, so one is taken off rand's number: 1 becomes position 0.
  return {[](std::vector<std::string>& list) { shuffleTable(list); },
          [](size_t count) { return static_cast<size_t>(rand(static_cast<int>(count)) - 1); }};
}

std::vector<std::string> dictionaryIds(const Env& env, const Value& dictionary) {
  std::vector<std::string> ids;
  if (!dictionary.is_object() || !dictionary.contains("runes") || !dictionary["runes"].is_array()) return ids;
  for (const auto& r : dictionary["runes"]) {
    // The limit counts the ids kept, not the records read: 1000 good records alone pass silently,
    // and one more record of whatever kind brings the console line.
    if (ids.size() == kMaxRunes) {
      env.console("@ Stones: the dictionary is cut at " + std::to_string(kMaxRunes) + " runes");
      break;
    }
    if (r.is_object() && r.contains("id") && (r["id"].is_string() || r["id"].is_number()))
      ids.push_back(toText(r["id"]));
  }
  return ids;
}

std::vector<Stone> drawStones(const Env& env, const std::vector<std::string>& runes, const Value& layouts,
                              int n, const StoneDraws& draws) {
  std::vector<Stone> out;
  if (n == 0) {
    for (const auto& id : runes) out.emplace_back(env, id);
    return out;
  }
  // n counts from 1, so layout 3 is layouts[2]; the range tests come first to keep that index
  // inside the list.
  if (n < 0 || !layouts.is_array() || static_cast<size_t>(n) > layouts.size() ||
      !layouts[n - 1].is_object() || !layouts[n - 1].contains("meanings") ||
      !layouts[n - 1]["meanings"].is_array()) {
    env.console("@ Stones: no layout " + std::to_string(n));
    return out;
  }
  const Value& meanings = layouts[n - 1]["meanings"];
  std::vector<std::string> left = runes;
  for (const auto& m : meanings) {
    if (out.size() == kMaxMeanings) {
      env.console("@ Stones: layout " + std::to_string(n) + " is cut at " + std::to_string(kMaxMeanings));
      break;
    }
    if (left.empty()) {
      env.console("@ Stones: layout " + std::to_string(n) + " ran out of runes after " +
                  std::to_string(out.size()));
      break;
    }
    draws.shuffle(left);
    // left is not empty here, so size() - 1 cannot wrap. A pick beyond the end takes the last
    // rune: 7 among 3 gives position 2.
    const size_t at = std::min(draws.pick(left.size()), left.size() - 1);
    // A copy, because the erase below shifts the elements of left. The rune goes before its twin,
    // since removing the twin first could make `at` point to another rune.
    const std::string id = left[at];
    Stone card(env, id);
    card.meaning = m.is_object() && m.contains("text") ? toText(m["text"]) : "";
    out.push_back(std::move(card));
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    std::erase(left, twinOf(id));
  }
  return out;
}

Value layoutsOf(const Value& file) {
  return file.is_object() && file.contains("layouts") ? file["layouts"] : Value::array();
}

std::vector<Stone> Stones(const Env& env, leisure::State& state, int n) {
  env.console("@ Stone. " + std::to_string(n));
  const Value dictionary = LoadCfg(env, "dictionary").value_or(Value::object());
  state.runeLayouts = layoutsOf(LoadCfg(env, "layouts").value_or(Value::object()));
  auto drawn = drawStones(env, dictionaryIds(env, dictionary), state.runeLayouts, n);
  // Every card made becomes the current one, so the last drawn is; a draw
  // that draws nothing leaves no card, never the one of an earlier throw.
  state.CUR_RUNE = drawn.empty() ? "" : drawn.back().id;
  state.CUR_STONE = drawn.empty() ? nullptr : std::make_unique<Stone>(drawn.back());
  return drawn;
}

}  // namespace app
