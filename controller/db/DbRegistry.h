#pragma once
// One SQLite connection per database file for the whole run. Every store that
// opens a file (the basket's and the checkout's settings, the trainer results)
// asks here, so two owners never race each other on separate connections.
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Trace.h"
#include "engine/data/Db.h"

namespace app {

class DbRegistry {
 public:
  explicit DbRegistry(eng::Trace& trace) : trace_(trace) {}
  ~DbRegistry() { closeAll(); }
  DbRegistry(const DbRegistry&) = delete;
  DbRegistry& operator=(const DbRegistry&) = delete;

  // The run's connection to the file, opened (and the file created) on first
  // use; null when it cannot be opened, or after closeAll.
  std::shared_ptr<eng::Db> open(const std::filesystem::path& file);
  // Work begun on a connection on a worker thread (schema statements whose
  // syncs need not hold the event thread): every later `open` and `closeAll`
  // waits for it first. The owner waits on `work` before its own next use.
  void beside(std::shared_future<void> work) { beside_.push_back(std::move(work)); }
  // Closes every connection; called on the application-exit event. Stores that
  // still hold one then answer nothing.
  void closeAll();
  bool closed() const { return closed_; }
  size_t connectionCount() const { return dbs_.size(); }

 private:
  void settle();

  eng::Trace& trace_;
  std::map<std::filesystem::path, std::shared_ptr<eng::Db>> dbs_;
  std::vector<std::shared_future<void>> beside_;
  bool closed_ = false;
};

}  // namespace app
