/*
 * Reads resource files as text and, on top of that, as JSON values or blocks of lines. The other
 * loaders go through LoadFile(), which checks the name and reports the outcome, and decoded() adds
 * the JSON step. A failure at any stage comes back as an empty optional.
 */
#include "model/load/Loaders.h"

#include "controller/file/FileName.h"
#include "main/Texts.h"

namespace app {

std::optional<std::string> LoadFile(const Env& env, const std::string& path, eng::Dir dir) {
  std::optional<std::string> text;
  // A refused name is not read and ends like a missing file, with the same console line.
  if (checkName(env, path, "LoadFile")) text = env.fs.read(env.fs.path(path, dir));
  env.console(text ? "LoadFile OK: " + path : std::string("LoadFile is not loaded"));
  return text;
}

static std::optional<Value> decoded(const Env& env, const std::optional<std::string>& text, const std::string& path) {
  // No second console line here: LoadFile() has already reported the missing text.
  if (!text) return std::nullopt;
  auto v = parseJson(*text);
  if (!v) env.console("@ LoadCfg: " + path + " is no JSON");
  return v;
}

// The decoded value may be of any JSON type, so callers test is_object() before they look for
// members.
std::optional<Value> LoadCfg(const Env& env, const std::string& name) {
  if (name.empty()) return std::nullopt;
  const std::string path = env.interfaceDir() + name + ".json";
  return decoded(env, LoadFile(env, path), path);
}

std::optional<Value> loadCfg(const Env& env, const std::string& name) {
  auto v = LoadCfg(env, name);
  // The name serves twice: "menu" reads menu.json and answers its member "menu".
  if (!v || !v->is_object() || !v->contains(name)) return std::nullopt;
  return (*v)[name];
}

std::optional<Value> LoadJson(const Env& env, const std::string& path, eng::Dir dir) {
  auto v = decoded(env, LoadFile(env, path, dir), path);
  if (!v || !v->is_object() || !v->contains("data")) return std::nullopt;
  return (*v)["data"];
}

std::optional<std::vector<std::vector<std::string>>> LoadListing(const Env& env, const std::string& name) {
  if (name.empty()) return std::nullopt;
  auto text = LoadFile(env, env.interfaceDir() + name + ".txt");
  if (!text) return std::nullopt;
  std::vector<std::vector<std::string>> blocks;
  // The lines a, b, ---, c give {{a, b}, {c}}. A file that yields no blocks answers an empty list,
  // unlike a missing file, which answers nothing.
  for (const auto& block : slash(*text, "---").value_or(std::vector<std::string>{})) blocks.push_back(splitLines(block));
  return blocks;
}

std::optional<std::string> LoadTxt(const Env& env, const std::string& name) {
  if (name.empty()) return std::nullopt;
  return LoadFile(env, env.interfaceDir() + "texts/" + name + ".json");
}

}  // namespace app
