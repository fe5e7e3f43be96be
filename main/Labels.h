#pragma once
// The interface labels: "key|value" lines, one label a line, CR LF ended.
#include <map>
#include <optional>
#include <string>

#include "main/Env.h"
#include "main/Value.h"

namespace app {

using Labels = std::map<std::string, std::string>;

// Every line that ends in a line feed, CR LF or a lone LF; the key is before
// the first "|". Lines without "|" and bytes after the last line feed are no
// label. A later key wins.
Labels slash_cfg(const std::string& text);
// Reads and parses the resource file; nothing when it cannot be read.
std::optional<Labels> loadVars(const Env& env, const std::string& path);
// The value with backslash-n pairs turned into line feeds; "Nonamed" when absent.
std::string getLabel(const Labels& labels, const std::string& key);
std::string bolt(const Value& value);

}  // namespace app
