/*
 * Hands all callers of one file the same connection, found by its normalised path. Work registered
 * as running beside is waited for before a lookup or a close, so neither overtakes it. After
 * closeAll the registry stays closed.
 */
#include "controller/db/DbRegistry.h"

namespace app {

std::shared_ptr<eng::Db> DbRegistry::open(const std::filesystem::path& file) {
  if (closed_) {
    trace_.console("@ DbRegistry.open: the databases are closed");
    return nullptr;
  }
  // One key per file, however the caller spelled its path.
  std::error_code ec;
  // Unlike canonical, this accepts a file that does not exist yet.
  std::filesystem::path key = std::filesystem::weakly_canonical(file, ec);
  if (ec) key = file.lexically_normal();
  settle();
  if (auto it = dbs_.find(key); it != dbs_.end()) return it->second;
  auto db = eng::Db::open(key);
  if (!db) {
    trace_.console("@ DbRegistry.open: " + db.error());
    return nullptr;
  }
  auto shared = std::make_shared<eng::Db>(std::move(db.value()));
  dbs_.emplace(key, shared);
  return shared;
}

void DbRegistry::settle() {
  for (auto& w : beside_) w.wait();
  beside_.clear();
}

void DbRegistry::closeAll() {
  settle();
  for (auto& [path, db] : dbs_) db->close();
  dbs_.clear();
  closed_ = true;
}

}  // namespace app
