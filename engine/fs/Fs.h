#pragma once
// The sandbox's directories and whole-file operations. Every write is atomic:
// a temporary file beside the target is written, flushed and renamed over it,
// so a crash leaves the old or the new content, never a torn file.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace eng {

enum class Dir { Resource, Documents, Temporary, Caches };

struct DirEntry {
  std::string name;
  bool isDirectory = false;
};

class Fs {
 public:
  // resources: the read-only data folder ("data/" of the build, or --resources);
  // sandboxRoot: holds documents/, tmp/ and caches/, made owner-only on first use.
  Fs(std::filesystem::path resources, std::filesystem::path sandboxRoot);

  // The default sandbox root: $XDG_DATA_HOME/liventa or ~/.local/share/liventa.
  static std::filesystem::path defaultSandboxRoot();

  // Absolute path of a name inside one of the directories (name may hold "/").
  std::filesystem::path path(const std::string& name, Dir dir) const;
  const std::filesystem::path& root(Dir dir) const;

  std::optional<std::string> read(const std::filesystem::path& p) const;
  Result<void> writeAtomic(const std::filesystem::path& p, const std::string& bytes) const;
  bool exists(const std::filesystem::path& p) const;
  Result<void> rename(const std::filesystem::path& from, const std::filesystem::path& to) const;
  Result<void> remove(const std::filesystem::path& p) const;
  Result<void> removeAll(const std::filesystem::path& p) const;
  Result<void> mkdir(const std::filesystem::path& p) const;  // with parents
  std::optional<std::vector<DirEntry>> list(const std::filesystem::path& dir) const;

  // Test hook: when set, writeAtomic stops after writing the temporary file and
  // before the rename, as a crash there would.
  void failBeforeRenameForTest(bool on) { failBeforeRename_ = on; }
  // Where the line goes when a sandbox folder is refused (the run's console).
  void setConsole(std::function<void(const std::string&)> console) { console_ = std::move(console); }

 private:
  void ensure(Dir dir) const;
  // False inside a folder that ensure refused: every operation there fails.
  bool allowed(const std::filesystem::path& p) const;

  std::filesystem::path roots_[4];
  mutable bool made_[4] = {false, false, false, false};
  // documents/, tmp/ or caches/ found as a link or a stranger's folder.
  mutable bool refused_[4] = {false, false, false, false};
  std::function<void(const std::string&)> console_;
  bool failBeforeRename_ = false;
};

// Whole-file atomic write for anyone outside a sandbox directory (key files,
// stores): temporary file beside the target with `mode`, fsync, rename, then
// fsync of the directory so the rename itself survives a power cut.
Result<void> writeFileAtomic(const std::filesystem::path& p, const std::string& bytes, unsigned mode = 0600,
                             bool stopBeforeRename = false);
// Creates a directory (with parents) and makes it owner-only (0700). Unless
// mayBeLink, an existing link, non-folder or folder of another user is refused.
Result<void> makePrivateDir(const std::filesystem::path& p, bool mayBeLink = false);
// Removes the temporary files that interrupted atomic writes left under the
// folder (".NAME.tmp-XXXXXX", regular files only, links not followed, a few
// levels deep). Only for a start-up, when no write of this program is under
// way. Answers how many were removed.
int removeStaleTemporaries(const std::filesystem::path& dir);
// The path is a folder of this user itself, not a link to one.
Result<void> checkRealDir(const std::filesystem::path& p);

}  // namespace eng
