/*
 * Walks the lines once with at most one open header in cur. A line starting with two slashes
 * closes that header and opens the next; other lines go to the open one.
 */
#include "model/string/LineSplit.h"

#include <optional>

#include "main/Texts.h"

namespace app {

Value LineSplitHeader::toValue() const {
  Value v = Value::object();
  v["type"] = "header";
  v["text"] = text;
  v["textFull"] = textFull;
  v["recs"] = Value::array();
  for (const auto& r : recs) v["recs"].push_back({{"type", "text"}, {"text", r}});
  return v;
}

std::vector<LineSplitHeader> LineSplit(const std::string& text) {
  std::vector<LineSplitHeader> out;
  std::optional<LineSplitHeader> cur;
  for (const auto& line : splitLines(text)) {
    // Searching back from position 0 matches only at the start, so slashes further along a line
    // open no header.
    if (line.rfind("//", 0) == 0) {
      if (cur) out.push_back(std::move(*cur));
      cur = LineSplitHeader{line.substr(2), "", {}};
    } else if (cur) {
      cur->recs.push_back(line);
      cur->textFull += "\n" + line;
    }
  }
  // The last header joins only once a line has been added to it.
  if (cur && !cur->recs.empty()) out.push_back(std::move(*cur));
  return out;
}

}  // namespace app
