/*
 * Turns a rune's text file into a card and keeps the current card in the shared state. The
 * constructor checks the id, loads the text and hands it to parse(), which fills what the text
 * offers and leaves the rest empty.
 */
#include "model/leisure/Stone.h"

#include "model/leisure/State.h"
#include "main/Texts.h"
#include "model/load/Article.h"
#include "model/load/Loaders.h"

namespace app {

std::string twinOf(const std::string& runeId) {
  // Applying it twice gives the id back: "x" becomes "_x", and "_x" becomes "x". An empty id
  // becomes "_".
  return !runeId.empty() && runeId[0] == '_' ? runeId.substr(1) : "_" + runeId;
}

Value stoneRecord(const Stone& card) {
  Value recs = Value::array();
  for (const auto& r : card.recs) recs.push_back(r.toValue());
  return Value{{"id", card.id},       {"image", card.image}, {"imageSmall", card.imageSmall},
               {"header", card.header}, {"position", card.position}, {"motto", card.motto},
               {"text", card.text},   {"recs", recs},        {"color", card.color},
               {"meaning", card.meaning}};
}

Stone Stone::parse(const std::string& runeId, const std::string& fileText) {
  Stone s;
  s.id = runeId;
  s.image = s.imageSmall = "data/img/result/1runa/" + runeId + ".png";
  s.color = !runeId.empty() && runeId[0] == '_' ? runeId.substr(1) : runeId;
  auto pieces = slash(fileText, "|");
  // Id, pictures and colour are already set here, so a card without text can still be shown.
  if (!pieces || pieces->empty()) return s;
  const auto lines = splitLines((*pieces)[0]);
  if (lines.size() > 0) s.header = lines[0];
  if (lines.size() > 1) s.position = lines[1];
  if (lines.size() > 2) s.motto = lines[2];
  if (pieces->size() > 1) s.text = (*pieces)[1];
  s.recs = LineSplit(s.text);
  return s;
}

Stone::Stone(const Env& env, const std::string& runeId) {
  env.console("@ Stone");
  if (!safeTextId(env, runeId, "Stone")) return;
  auto text = LoadFile(env, "data/" + env.locale + "/runes/" + runeId + ".txt");
  *this = parse(runeId, text ? boundedText(env, std::move(*text), "Stone") : std::string());
}

const Stone& setCurrentStone(const Env& env, leisure::State& state, const std::string& runeId) {
  state.CUR_RUNE = runeId;
  state.CUR_STONE = std::make_unique<Stone>(env, runeId);
  // The state owns the card; the next call replaces it, and references returned earlier then
  // dangle.
  return *state.CUR_STONE;
}

}  // namespace app
