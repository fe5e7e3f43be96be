/*
 * Loads an information text by its id and splits it into header, body and description blocks. The
 * id check and the length bound are separate functions because the rune cards in Stone.cpp read
 * their texts under the same rules.
 */
#include "model/load/Article.h"

#include <algorithm>

#include "main/Texts.h"
#include "main/Utf8.h"
#include "model/load/Loaders.h"

namespace app {

bool safeTextId(const Env& env, const std::string& id, const std::string& op) {
  // Bytes are compared as unsigned, so the bytes of non-Latin letters, 0x80 and up, do not pass
  // for control characters. Two dots are refused anywhere, even inside a name such as "a..b".
  const bool bad = id.empty() || id.find('/') != std::string::npos || id.find('\\') != std::string::npos ||
                   id.find("..") != std::string::npos ||
                   std::any_of(id.begin(), id.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
  if (bad) env.console("@ " + op + ": refused id " + (id.empty() ? std::string("(none)") : trimString(id)));
  return !bad;
}

std::string boundedText(const Env& env, std::string text, const std::string& op) {
  if (text.size() <= kMaxTextBytes) return text;
  env.console("@ " + op + ": text cut at " + std::to_string(kMaxTextBytes) + " bytes");
  return cutUtf8(text, kMaxTextBytes);
}

Article Article::parse(const std::string& fileText) {
  Article a;
  auto pieces = slash(fileText, "|");
  if (!pieces || pieces->empty()) return a;
  a.header = (*pieces)[0];
  if (pieces->size() > 1) a.text = (*pieces)[1];
  a.recs = LineSplit(a.text);
  return a;
}

Article::Article(const Env& env, const std::string& textId) {
  env.console("@ Article. textId=" + textId);
  // The id is checked before it becomes part of a path; returning early leaves each member empty.
  if (!safeTextId(env, textId, "Article")) return;
  auto text = LoadFile(env, "data/" + env.locale + "/texts/" + textId + ".txt");
  if (!text) return;
  *this = parse(boundedText(env, std::move(*text), "Article"));
}

}  // namespace app
