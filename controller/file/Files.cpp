/*
 * Reads, renames, removes, writes and downloads files by name, with outcomes going to the console
 * and to the return value or a callback. The functions keep no state: the Env passed in supplies
 * both file system and console. Where a name is checked here, that happens before env.fs.path
 * turns it into a path, so a refused name never reaches the disk. Deletion and the two saves hand
 * over to LFS and writeWhole.
 */
#include "controller/file/Files.h"

#include "controller/file/FileName.h"
#include "controller/file/LFS.h"
#include "controller/file/LoadSave.h"

namespace app {

std::optional<std::string> loadFile(const Env& env, const std::string& path, eng::Dir dir,
                                    const std::function<void()>& callback) {
  std::optional<std::string> text;
  // A refused name and a failed read both leave text empty, so the branch below serves both;
  // checkName has by then written its own line for the first.
  if (checkName(env, path, "loadFile")) text = env.fs.read(env.fs.path(path, dir));
  if (!text) {
    env.console("loadFile is not loaded");
    return std::nullopt;
  }
  env.console("loadFile OK: " + path);
  if (callback) callback();
  return text;
}

void loadJson(const Env& env, const std::string& path, const std::function<void(const Value&)>& callback,
              eng::Dir dir) {
  std::optional<std::string> text;
  if (checkName(env, path, "loadJson")) text = env.fs.read(env.fs.path(path, dir));
  if (!text) {
    env.console("loadFile is not loaded");
    return;
  }
  auto v = parseJson(*text);
  if (!v) {
    env.console("@ loadJson: " + path + " is no JSON");
    return;
  }
  env.console("loadJson OK: " + path);
  // The content lives only until this function returns, so a callback that needs it later must
  // copy it.
  if (callback) callback(*v);
}

bool fileExists(const Env& env, const std::string& fileName, eng::Dir dir) {
  if (!checkName(env, fileName, "fileExists")) return false;
  // Judged by a read, not by env.fs.exists as in keepAside: a file that is there but cannot be
  // read counts as absent.
  return env.fs.read(env.fs.path(fileName, dir)).has_value();
}

bool fileDelete(const Env& env, const std::string& fileName, eng::Dir dir,
                const std::function<void()>& callback) {
  return LFS(env).remove(fileName, dir, callback);
}

bool fileRename(const Env& env, const std::string& oldName, const std::string& newName, eng::Dir dir,
                const std::function<void(bool)>& callback) {
  env.console("fileRename: " + oldName + "/" + newName);
  std::string error;
  bool ok = checkName(env, oldName, "fileRename") && checkName(env, newName, "fileRename");
  if (!ok) {
    error = "fileName is missing";
  } else {
    auto r = env.fs.rename(env.fs.path(oldName, dir), env.fs.path(newName, dir));
    ok = r.ok();
    if (!ok) error = r.error();
  }
  env.console(ok ? "\t1) fileRename OK" : "\t2) fileRename FAILED: " + error);
  if (callback) callback(ok);
  return ok;
}

std::optional<std::string> keepAside(const Env& env, const std::string& fileName, const std::string& who) {
  const auto from = env.fs.path(fileName, eng::Dir::Documents);
  // For "a.json" the names tried are "a.json.bad", "a.json.bad2" and so on. A taken name moves the
  // search on, but a failed rename ends it: no further number is tried.
  for (int n = 1; n <= 100; ++n) {
    std::string name = fileName + ".bad" + (n == 1 ? "" : std::to_string(n));
    auto to = env.fs.path(name, eng::Dir::Documents);
    if (env.fs.exists(to)) continue;
    if (auto r = env.fs.rename(from, to); r) {
      env.console("@ " + who + ": " + fileName + " is kept aside as " + name);
      return name;
    } else {
      env.console("@ " + who + ": " + fileName + " could not be kept aside: " + r.error());
      return std::nullopt;
    }
  }
  env.console("@ " + who + ": " + fileName + " could not be kept aside: every name up to .bad100 is taken");
  return std::nullopt;
}

bool removeFile(const Env& env, const std::string& fileName) {
  // Empty is tested first so that checkName writes no line for it; a name with a ".." part still
  // gets one.
  if (fileName.empty() || !checkName(env, fileName, "removeFile")) return false;
  return env.fs.remove(env.fs.path(fileName, eng::Dir::Documents)).ok();
}

bool saveFile(const Env& env, const std::string& text, const std::string& fileName) {
  env.console("saveFile " + fileName);
  return writeWhole(env, "saveFile", fileName, eng::Dir::Documents, text);
}

bool saveLog(const Env& env, const std::string& text) {
  env.console("log saved");
  return writeWhole(env, "saveLog", "myfile.txt", eng::Dir::Documents, text);
}

void loadUrl(const Env& env, const Download& download, const std::string& address,
             std::function<void(const std::string&)> callback) {
  env.console("@ loadUrl: " + address);
  if (!download) {
    env.console("Network error - download failed: no downloader");
    return;
  }
  // The name comes from outside: only its safe base name reaches the disk.
  const auto dest = env.fs.path(safeBaseName(address), eng::Dir::Temporary);
  // The download may finish after this call has returned, so the closure holds its own copies of
  // env and dest, not the caller's reference.
  Env e = env;
  download(address, dest, [e, dest, callback = std::move(callback)](bool ok, const std::string& error) {
    if (!ok) {
      e.console("Network error - download failed: " + error);
      return;
    }
    auto text = e.fs.read(dest);
    if (!text) {
      e.console("Network error - download failed: the file cannot be read");
      return;
    }
    e.console("Load OK");
    if (callback) callback(*text);
  });
}

}  // namespace app
