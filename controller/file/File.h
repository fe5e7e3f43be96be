#pragma once
// One JSON file of the documents directory with a default in the resources:
// the first load copies the default in, later loads read the documents copy.
#include <functional>
#include <optional>
#include <string>

#include "main/Env.h"
#include "main/Value.h"

namespace app {

class File {
 public:
  File(const Env& env, std::string fileName) : env_(env), name_(std::move(fileName)) {}

  // Compact JSON, replacing the documents file atomically; false on failure.
  bool save(const Value& record) const;
  // The documents copy, else the resource default ("data/<locale>/_interface/"
  // + name), written back to the documents file and handed to the callback.
  // A documents copy that is no JSON is kept aside under the first free
  // name + ".bad", ".bad2", … before the default replaces it; while it cannot
  // be moved, the default is handed on but not written over it. Nothing (and
  // no callback) when neither can be read.
  std::optional<Value> load(const std::function<void(const Value&)>& callback = {}) const;

  const std::string& name() const { return name_; }

 private:
  Env env_;
  std::string name_;
};

}  // namespace app
