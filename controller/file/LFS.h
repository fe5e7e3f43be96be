#pragma once
// File and folder utilities, all in the documents directory unless said.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "main/Env.h"
#include "main/Value.h"

namespace app {

class LFS {
 public:
  explicit LFS(const Env& env) : env_(env) {}

  // True when the documents file opens for reading; false (and a console
  // line) for an empty name.
  bool is(const std::string& fileName) const;
  bool save(const Value& record, const std::string& fileName, eng::Dir dir = eng::Dir::Documents) const;
  // Console "# load table", and "LFS.load: <name>" when it was read.
  std::optional<Value> load(const std::string& fileName, bool fromResources = false) const;
  // The file's `delete`: always the documents file, whatever `dir` says.
  // "File removed" and the callback, or "File does not exist" and the error.
  bool remove(const std::string& fileName, eng::Dir dir = eng::Dir::Documents,
              const std::function<void()>& callback = {}) const;
  // Console "fileRename: old/new"; the callback gets the outcome.
  bool rename(const std::string& oldName, const std::string& newName, eng::Dir dir = eng::Dir::Documents,
              const std::function<void(bool)>& callback = {}) const;
  // True when the folder exists afterwards (also when it already did).
  bool makeDir(const std::string& folder) const;
  // Removes the folder and everything in it, writing "remove file <path>" and
  // "dir <path>" as it goes. Refuses the documents directory itself.
  bool deleteDir(const std::string& folder) const;
  // Entry names of the folder (the documents directory for ""), never "." or "..".
  std::vector<std::string> list(const std::string& folder = "") const;

 private:
  bool removeTree(const std::string& folder) const;
  Env env_;
};

}  // namespace app
