/*
 * Writes and reads JSON records as whole files. Saving goes through writeWhole, which first checks
 * the name, then refuses the resource directory, and only then writes atomically; op merely labels
 * the console lines. Loading checks the name, reads the bytes and parses them.
 */
#include "controller/file/LoadSave.h"

#include "controller/file/FileName.h"

namespace app {

bool writeWhole(const Env& env, const std::string& op, const std::string& fileName, eng::Dir dir,
                const std::string& bytes) {
  if (!checkName(env, fileName, op)) return false;
  if (dir == eng::Dir::Resource) {
    env.console("@ " + op + ": the resources are read-only: " + fileName);
    return false;
  }
  auto r = env.fs.writeAtomic(env.fs.path(fileName, dir), bytes);
  if (!r) {
    env.console("@ " + op + ": " + r.error());
    return false;
  }
  return true;
}

bool LoadSave::saveTable(const Value& record, const std::string& fileName, eng::Dir dir) const {
  env_.console("# save table");
  return writeWhole(env_, "saveTable", fileName, dir, dumpJson(record, 2));
}

std::optional<Value> LoadSave::loadTable(const std::string& fileName, eng::Dir dir) const {
  env_.console("# load table");
  if (!checkName(env_, fileName, "loadTable")) return std::nullopt;
  auto bytes = env_.fs.read(env_.fs.path(fileName, dir));
  // An unreadable file ends quietly here; only content that fails to parse gets a console line.
  if (!bytes) return std::nullopt;
  auto v = parseJson(*bytes);
  if (!v) env_.console("@ loadTable: " + fileName + " is no JSON");
  return v;
}

}  // namespace app
