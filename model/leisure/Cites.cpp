/*
 * Reads a quotes file once, at construction, and then draws from the lines in memory. A refused id
 * or a missing file leaves recs empty, which next() answers with an empty text.
 */
#include "model/leisure/Cites.h"

#include "main/Random.h"
#include "main/Texts.h"
#include "model/load/Article.h"
#include "model/load/Loaders.h"

namespace app {

Cites::Cites(const Env& env, const std::string& textId) {
  if (textId.empty() || !safeTextId(env, textId, "Cites")) return;
  auto text = LoadFile(env, "data/" + env.locale + "/texts/" + textId + ".txt");
  if (!text) return;
  recs = splitLines(boundedText(env, std::move(*text), "Cites"));
  env.console("recs=" + std::to_string(recs.size()));
}

std::string Cites::next() const {
  // Must come before the draw: an empty list has no index to pick.
  if (recs.empty()) return "";
  return recs[rand(static_cast<int>(recs.size())) - 1];
}

}  // namespace app
