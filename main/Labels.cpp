/*
 * Parses label lines into a map from key to raw text and looks labels up by key. Escaped line
 * breaks stay as written in the map and are expanded at each lookup, so code reading the map
 * directly sees the backslash pairs.
 */
#include "main/Labels.h"

#include "main/Texts.h"

namespace app {

Labels slash_cfg(const std::string& text) {
  Labels out;
  size_t start = 0;
  while (true) {
    size_t lf = text.find('\n', start);
    if (lf == std::string::npos) break;  // what follows the last LF is no line
    size_t end = lf;
    // The guard keeps an empty first line from reading before the start of the text.
    if (end > start && text[end - 1] == '\r') --end;
    const std::string line = text.substr(start, end - start);
    start = lf + 1;
    // Only the first bar splits: "a|b|c" gives key "a" and value "b|c".
    size_t bar = line.find('|');
    if (bar == std::string::npos) continue;
    out[line.substr(0, bar)] = line.substr(bar + 1);
  }
  return out;
}

std::optional<Labels> loadVars(const Env& env, const std::string& path) {
  env.console("@ loadVars. url=" + path);
  auto bytes = env.fs.read(env.fs.path(path, eng::Dir::Resource));
  if (!bytes) {
    env.console("\t[!] file in not loaded");
    return std::nullopt;
  }
  Labels labels = slash_cfg(*bytes);
  size_t tail = bytes->rfind('\n');
  // Without any line feed the whole text is the tail, and the labels are empty.
  tail = tail == std::string::npos ? 0 : tail + 1;
  if (bytes->find_first_not_of("\r\n", tail) != std::string::npos)
    env.console("@ loadVars: the last line has no line end and is not read");
  env.console("--vars loaded ok.");
  return labels;
}

std::string bolt(const Value& value) { return replace(toText(value), "\\n", "\n"); }

std::string getLabel(const Labels& labels, const std::string& key) {
  auto it = labels.find(key);
  if (it == labels.end()) return "Nonamed";
  return bolt(it->second);
}

}  // namespace app
