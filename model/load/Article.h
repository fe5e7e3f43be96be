#pragma once
// An information text of the language folder, "data/<locale>/texts/<id>.txt":
// the header, a "|", the body; the body's lines that begin with "//" open
// description blocks. Texts longer than kMaxTextBytes are cut there.
#include <string>
#include <vector>

#include "main/Env.h"
#include "model/string/LineSplit.h"

namespace app {

inline constexpr size_t kMaxTextBytes = 1 << 20;

// False (with a console line) for an id that could leave its folder: empty,
// holding "/", "\" or "..", or a control character.
bool safeTextId(const Env& env, const std::string& id, const std::string& op);
// The text cut to kMaxTextBytes at a letter's start.
std::string boundedText(const Env& env, std::string text, const std::string& op);

struct Article {
  std::string header;                 // before the first "|"
  std::string text;                   // between the first and the second "|", or to the end
  std::vector<LineSplitHeader> recs;  // the description blocks of text

  Article() = default;
  // Reads the article of the id (console "@ Article. textId=<id>"); a
  // missing file or a refused id gives an empty article.
  Article(const Env& env, const std::string& textId);
  // The article of a whole file's text.
  static Article parse(const std::string& fileText);
};

}  // namespace app
