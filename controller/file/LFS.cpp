/*
 * Gives the app file operations by name: test, save, load, remove, rename, and making, listing and
 * deleting folders. Names are checked before the file system is touched, and failures come back as
 * false or an empty result, mostly with a console line. deleteDir does the checks for a whole tree
 * once and then leaves the recursion to removeTree.
 */
#include "controller/file/LFS.h"

#include <filesystem>

#include "controller/file/FileName.h"
#include "controller/file/LoadSave.h"

namespace app {

bool LFS::is(const std::string& fileName) const {
  if (!checkName(env_, fileName, "LFS.is")) return false;
  // Tests by reading the file, so one that exists but cannot be read also counts as absent.
  return env_.fs.read(env_.fs.path(fileName, eng::Dir::Documents)).has_value();
}

bool LFS::save(const Value& record, const std::string& fileName, eng::Dir dir) const {
  return LoadSave(env_).saveTable(record, fileName, dir);
}

std::optional<Value> LFS::load(const std::string& fileName, bool fromResources) const {
  env_.console("# load table");
  if (!checkName(env_, fileName, "LFS.load")) return std::nullopt;
  auto bytes = env_.fs.read(env_.fs.path(fileName, fromResources ? eng::Dir::Resource : eng::Dir::Documents));
  if (!bytes) return std::nullopt;
  auto v = parseJson(*bytes);
  if (v) env_.console("LFS.load: " + fileName);
  else env_.console("@ LFS.load: " + fileName + " is no JSON");
  return v;
}

bool LFS::remove(const std::string& fileName, eng::Dir, const std::function<void()>& callback) const {
  if (!checkName(env_, fileName, "LFS.delete")) return false;
  auto r = env_.fs.remove(env_.fs.path(fileName, eng::Dir::Documents));
  if (!r) {
    env_.console("File does not exist " + r.error());
    return false;
  }
  env_.console("File removed");
  // Runs only after a successful removal, unlike the callback of rename, which is called on
  // failure too and is told the outcome.
  if (callback) callback();
  return true;
}

bool LFS::rename(const std::string& oldName, const std::string& newName, eng::Dir dir,
                 const std::function<void(bool)>& callback) const {
  env_.console("fileRename: " + oldName + "/" + newName);
  // The second name is checked only if the first one passes, so at most one bad name is logged.
  bool ok = checkName(env_, oldName, "LFS.rename") && checkName(env_, newName, "LFS.rename");
  if (ok) {
    auto r = env_.fs.rename(env_.fs.path(oldName, dir), env_.fs.path(newName, dir));
    if (!r) env_.console("File not renamed " + r.error());
    ok = r.ok();
  }
  if (callback) callback(ok);
  return ok;
}

bool LFS::makeDir(const std::string& folder) const {
  if (!checkName(env_, folder, "LFS.makeDir")) return false;
  auto r = env_.fs.mkdir(env_.fs.path(folder, eng::Dir::Documents));
  if (!r) env_.console("@ LFS.makeDir: " + r.error());
  return r.ok();
}

bool LFS::removeTree(const std::string& folder) const {
  bool ok = true;
  // A folder that cannot be listed counts as empty here; the removal of the folder itself, after
  // the loop, then decides the result.
  for (const auto& e : env_.fs.list(env_.fs.path(folder, eng::Dir::Documents)).value_or(std::vector<eng::DirEntry>{})) {
    const std::string child = folder + "/" + e.name;
    // A link is removed as a link: following it could reach files outside.
    std::error_code ec;
    const bool link = std::filesystem::is_symlink(env_.fs.path(child, eng::Dir::Documents), ec);
    if (e.isDirectory && !link) {
      env_.console("dir " + child);
      // The recursive call stands before `&& ok` on purpose: the other way round, one earlier
      // failure would short-circuit it and leave the remaining subfolders untouched.
      ok = removeTree(child) && ok;
    } else {
      env_.console("remove file " + child);
      auto r = env_.fs.remove(env_.fs.path(child, eng::Dir::Documents));
      if (!r) env_.console("@ LFS.deleteDir: " + r.error());
      ok = r.ok() && ok;
    }
  }
  // The folder goes last, because a directory must be empty before it can be removed. The result
  // is true only if this and each removal below it worked.
  auto r = env_.fs.remove(env_.fs.path(folder, eng::Dir::Documents));
  if (!r) env_.console("@ LFS.deleteDir: " + r.error());
  return r.ok() && ok;
}

bool LFS::deleteDir(const std::string& folder) const {
  if (!checkName(env_, folder, "LFS.deleteDir")) return false;
  // A name of only "/" and "." would mean the documents directory itself.
  if (env_.fs.path(folder, eng::Dir::Documents) == env_.fs.root(eng::Dir::Documents)) {
    env_.console("@ LFS.deleteDir: will not remove the documents directory");
    return false;
  }
  return removeTree(folder);
}

std::vector<std::string> LFS::list(const std::string& folder) const {
  // The check runs only for names containing "..", which lets an empty name through without an
  // error: it lists the documents directory itself.
  if (folder.find("..") != std::string::npos && !checkName(env_, folder, "LFS.list")) return {};
  std::vector<std::string> out;
  // A folder that cannot be listed gives the same empty result as one with no entries.
  for (const auto& e : env_.fs.list(env_.fs.path(folder, eng::Dir::Documents)).value_or(std::vector<eng::DirEntry>{}))
    if (e.name != "." && e.name != "..") out.push_back(e.name);
  return out;
}

}  // namespace app
