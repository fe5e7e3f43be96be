#pragma once
// Loaders of the read-only resource data: whole texts, the language's
// interface JSON files, listings and texts.
#include <optional>
#include <string>
#include <vector>

#include "main/Env.h"
#include "main/Value.h"

namespace app {

// The whole text; console "LoadFile OK: <path>" or "LoadFile is not loaded".
std::optional<std::string> LoadFile(const Env& env, const std::string& path, eng::Dir dir = eng::Dir::Resource);
// The decoded object of "data/<locale>/_interface/<name>.json"; nothing for no name.
std::optional<Value> LoadCfg(const Env& env, const std::string& name);
// The member of that object named like the file.
std::optional<Value> loadCfg(const Env& env, const std::string& name);
// The member `data` of the decoded file.
std::optional<Value> LoadJson(const Env& env, const std::string& path, eng::Dir dir = eng::Dir::Resource);
// "data/<locale>/_interface/<name>.txt" cut at every "---" into blocks of non-empty lines.
std::optional<std::vector<std::vector<std::string>>> LoadListing(const Env& env, const std::string& name);
// The undecoded text of "data/<locale>/_interface/texts/<name>.json".
std::optional<std::string> LoadTxt(const Env& env, const std::string& name);

}  // namespace app
