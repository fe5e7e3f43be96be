/*
 * Settles the identifier once, in the constructor: a usable first entry of the stored list wins,
 * and anything else leads to a fresh one that is written back.
 */
#include "model/info/DevId.h"

#include "controller/file/File.h"
#include "controller/file/LoadSave.h"
#include "main/Random.h"

namespace app {

DevId::DevId(eng::Fs& fs, eng::Trace& trace) {
  Env env{fs, trace};
  if (fs.exists(fs.path(kFile, eng::Dir::Documents))) {
    auto list = LoadSave(env).loadTable(kFile);
    if (list && list->is_array() && !list->empty() && (*list)[0].is_string() && !(*list)[0].get<std::string>().empty()) {
      id_ = (*list)[0].get<std::string>();
      return;
    }
    // A damaged file must not leave the installation without an identity.
    trace.console("@ DevId: id.json does not decode; a new identifier is made");
  }
  id_ = randomString(32);
  // id_ is already set, so a failed write still leaves this run with an identifier; it just is not
  // kept for the next start.
  if (!File(env, kFile).save(Value::array({id_}))) trace.console("@ DevId: id.json not written");
}

}  // namespace app
