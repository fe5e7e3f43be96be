#include "controller/file/File.h"

#include "controller/file/FileName.h"
#include "controller/file/LoadSave.h"
#include "controller/file/Files.h"

namespace app {

bool File::save(const Value& record) const {
  return writeWhole(env_, "File.save", name_, eng::Dir::Documents, dumpJson(record));
}

std::optional<Value> File::load(const std::function<void(const Value&)>& callback) const {
  if (!checkName(env_, name_, "File.load")) return std::nullopt;
  const auto docPath = env_.fs.path(name_, eng::Dir::Documents);
  bool brokenInPlace = false;
  if (auto bytes = env_.fs.read(docPath)) {
    // A readable documents copy is the file; only a first or replaced copy is written.
    if (auto content = parseJson(*bytes)) {
      if (callback) callback(*content);
      return content;
    }
    // Keep what the user had: a broken copy may still be recovered by hand,
    // and an earlier one kept aside stays too.
    env_.console("@ File.load: " + name_ + " is no JSON");
    brokenInPlace = !keepAside(env_, name_, "File.load");
  }
  std::optional<Value> content;
  if (auto bytes = env_.fs.read(env_.fs.path(env_.interfaceDir() + name_, eng::Dir::Resource))) {
    content = parseJson(*bytes);
    if (!content) env_.console("@ File.load: the default " + name_ + " is no JSON");
  }
  if (!content) {
    env_.console("loadFile is not loaded");
    return std::nullopt;
  }
  if (!brokenInPlace) save(*content);
  if (callback) callback(*content);
  return content;
}

}  // namespace app
