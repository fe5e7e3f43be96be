/*
 * Maps the engine's directories to real folders and does file work in them, reporting failures as
 * values. A sandbox folder is created on first use through root or path, which call ensure; a
 * folder that turns out to be a link or someone else's is refused. The file operations then check
 * allowed before touching the disk. Writes go through a temporary file and a rename, so a reader
 * sees the old content or the new, not a mixture.
 */
#include "engine/fs/Fs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace eng {

namespace fs = std::filesystem;

namespace {

Error sysError(const std::string& what, const fs::path& p, int err) {
  return Error{what + " " + p.string() + ": " + std::strerror(err)};
}

Error fsError(const std::string& what, const fs::path& p, const std::error_code& ec) {
  return Error{what + " " + p.string() + ": " + ec.message()};
}

Error refusedError(const fs::path& p) {
  return Error{"refused " + p.string() + ": its folder is not a private one"};
}

// write may take fewer bytes than asked, so it loops from where the last call stopped; a signal
// interruption is retried.
bool writeAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Flushes the directory entry so that a rename survives a power loss. Best effort: the file is
// already in place, so a failure is not reported.
void syncDir(const fs::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

Result<void> checkRealDir(const fs::path& p) {
  // lstat looks at the link itself; stat would follow it and the link test below could not
  // succeed.
  struct stat st {};
  if (::lstat(p.c_str(), &st) != 0) return sysError("cannot inspect", p, errno);
  if (S_ISLNK(st.st_mode)) return Error{p.string() + " is a link, not a folder"};
  if (!S_ISDIR(st.st_mode)) return Error{p.string() + " is not a folder"};
  if (st.st_uid != ::geteuid()) return Error{p.string() + " belongs to another user"};
  return {};
}

Result<void> makePrivateDir(const fs::path& p, bool mayBeLink) {
  std::error_code ec;
  fs::create_directories(p, ec);
  if (ec) return fsError("cannot create", p, ec);
  // The check comes before chmod, which follows links and would otherwise change the permissions
  // of the link's target.
  if (!mayBeLink)
    if (auto r = checkRealDir(p); !r) return r;
  if (::chmod(p.c_str(), 0700) != 0) return sysError("cannot protect", p, errno);
  return {};
}

Result<void> writeFileAtomic(const fs::path& p, const std::string& bytes, unsigned mode, bool stopBeforeRename) {
  fs::path dir = p.parent_path();
  // The temporary file sits beside its target because rename cannot cross file systems.
  std::string tmpl = (dir / ("." + p.filename().string() + ".tmp-XXXXXX")).string();
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) return sysError("cannot write", p, errno);
  const fs::path tmp(name.data());
  auto fail = [&](const char* what) {
    // Saved first, since close and unlink may overwrite errno.
    int err = errno;
    ::close(fd);
    ::unlink(tmp.c_str());
    return sysError(what, p, err);
  };
  // mkstemp creates the file with its own permissions, so the requested mode is set explicitly,
  // unaffected by the umask.
  if (::fchmod(fd, static_cast<mode_t>(mode)) != 0) return fail("cannot write");
  if (!writeAll(fd, bytes)) return fail("cannot write");
  // The data must reach the disk before the rename, or a crash could leave the target's name on
  // incomplete content.
  if (::fsync(fd) != 0) return fail("cannot flush");
  // fail is not used from here on, as it would close the descriptor a second time.
  if (::close(fd) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    return sysError("cannot write", p, err);
  }
  // A crash here leaves the stray temporary file and the old target intact.
  if (stopBeforeRename) return Error{"interrupted before rename of " + p.string()};
  if (::rename(tmp.c_str(), p.c_str()) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    return sysError("cannot replace", p, err);
  }
  syncDir(dir);
  return {};
}

namespace {

// The name writeFileAtomic gives its temporary file: "." + name + ".tmp-" + six mkstemp letters.
bool isAtomicTemporary(const std::string& n) {
  const size_t at = n.rfind(".tmp-");
  // 11 is ".tmp-" (5) plus six letters. In ".a.tmp-Ab12Cd" the marker is at 2 and the length 13,
  // so it matches; at least one character must stand between the dot and the marker.
  if (n.size() < 2 || n[0] != '.' || at == std::string::npos || at < 2 || n.size() - at != 11) return false;
  return std::all_of(n.begin() + static_cast<long>(at) + 5, n.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

}  // namespace

// Answers how many files it deleted. Run it while no write is under way in this tree, because a
// temporary file still in use looks the same as a stale one.
int removeStaleTemporaries(const fs::path& dir) {
  std::error_code ec;
  fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end;
  int removed = 0;
  for (; !ec && it != end; it.increment(ec)) {
    // Entries directly in dir have depth 0, so files are examined down to depth 6 and nothing
    // below.
    if (it.depth() >= 6) it.disable_recursion_pending();
    std::error_code kindEc;
    // is_regular_file follows links, so links are ruled out separately.
    if (!it->is_regular_file(kindEc) || it->is_symlink(kindEc)) continue;
    if (!isAtomicTemporary(it->path().filename().string())) continue;
    if (::unlink(it->path().c_str()) == 0) ++removed;
  }
  return removed;
}

// Just records the paths; the disk is not touched until ensure runs.
Fs::Fs(fs::path resources, fs::path sandboxRoot) {
  roots_[static_cast<int>(Dir::Resource)] = std::move(resources);
  roots_[static_cast<int>(Dir::Documents)] = sandboxRoot / "documents";
  roots_[static_cast<int>(Dir::Temporary)] = sandboxRoot / "tmp";
  roots_[static_cast<int>(Dir::Caches)] = sandboxRoot / "caches";
  made_[static_cast<int>(Dir::Resource)] = true;  // never created nor touched
}

fs::path Fs::defaultSandboxRoot() {
  // A variable that is set but empty counts as unset.
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return fs::path(x) / "liventa";
  if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h) / ".local" / "share" / "liventa";
  return fs::temp_directory_path() / "liventa";
}

// Ends in one of three states: made, refused for the life of this object, or neither, in which
// case the next use tries again.
void Fs::ensure(Dir dir) const {
  int i = static_cast<int>(dir);
  if (made_[i] || refused_[i]) return;
  // The sandbox root holds every directory; it is owner-only as well. The
  // root may be a link the user chose; its folders must be its own.
  if (!makePrivateDir(roots_[i].parent_path(), true)) return;
  auto r = makePrivateDir(roots_[i]);
  if (r) {
    // symlink_status does not follow links, so a dangling link counts as present and is refused
    // rather than retried.
    made_[i] = true;
  } else if (!fs::exists(fs::symlink_status(roots_[i]))) {
    return;  // not made now (a full disk, say): tried again on the next use
  } else {
    // A link or a stranger's folder would take every file elsewhere.
    refused_[i] = true;
    if (console_) console_("@ Fs: " + r.error() + "; its files are refused");
  }
}

bool Fs::allowed(const fs::path& p) const {
  for (int i = 1; i < 4; ++i) {
    if (!refused_[i]) continue;
    // Compares whole path components: a refused "/s/tmp" covers "/s/tmp/a" but not "/s/tmpfile". A
    // path shorter than the root does not match.
    auto [a, b] = std::mismatch(roots_[i].begin(), roots_[i].end(), p.begin(), p.end());
    if (a == roots_[i].end()) return false;
  }
  return true;
}

const fs::path& Fs::root(Dir dir) const {
  ensure(dir);
  return roots_[static_cast<int>(dir)];
}

fs::path Fs::path(const std::string& name, Dir dir) const {
  // Names come from data and callers; "..", "." and a leading "/" are dropped
  // so that a name can never point outside its directory.
  fs::path out = root(dir);
  // "../a//b/" becomes a/b under the root.
  for (const auto& part : fs::path(name)) {
    const std::string s = part.string();
    if (s.empty() || s == "/" || s == "." || s == "..") continue;
    out /= part;
  }
  return out;
}

std::optional<std::string> Fs::read(const fs::path& p) const {
  if (!allowed(p)) return std::nullopt;
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  // An empty file gives an empty string; nullopt means refused, unopenable or failed while
  // reading.
  if (in.bad()) return std::nullopt;
  return std::move(ss).str();
}

Result<void> Fs::writeAtomic(const fs::path& p, const std::string& bytes) const {
  if (!allowed(p)) return refusedError(p);
  return writeFileAtomic(p, bytes, 0600, failBeforeRename_);
}

bool Fs::exists(const fs::path& p) const {
  if (!allowed(p)) return false;
  std::error_code ec;
  return fs::exists(p, ec);
}

Result<void> Fs::rename(const fs::path& from, const fs::path& to) const {
  // The error names the path that was refused, the source first if both were.
  if (!allowed(from) || !allowed(to)) return refusedError(allowed(from) ? to : from);
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) return fsError("cannot rename", from, ec);
  return {};
}

Result<void> Fs::remove(const fs::path& p) const {
  if (!allowed(p)) return refusedError(p);
  std::error_code ec;
  // fs::remove answers false without an error code when nothing was there; here that is an error
  // too, unlike in removeAll.
  if (!fs::remove(p, ec)) return ec ? fsError("cannot remove", p, ec) : Error{"cannot remove " + p.string() + ": no such file"};
  return {};
}

Result<void> Fs::removeAll(const fs::path& p) const {
  if (!allowed(p)) return refusedError(p);
  std::error_code ec;
  fs::remove_all(p, ec);
  if (ec) return fsError("cannot remove", p, ec);
  return {};
}

Result<void> Fs::mkdir(const fs::path& p) const {
  if (!allowed(p)) return refusedError(p);
  std::error_code ec;
  // A directory that already exists is a success.
  fs::create_directories(p, ec);
  if (ec) return fsError("cannot create", p, ec);
  return {};
}

std::optional<std::vector<DirEntry>> Fs::list(const fs::path& dir) const {
  if (!allowed(dir)) return std::nullopt;
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  if (ec) return std::nullopt;
  std::vector<DirEntry> out;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) return std::nullopt;
    std::error_code kindEc;
    // An entry whose kind cannot be read is listed as not a directory.
    out.push_back({it->path().filename().string(), it->is_directory(kindEc)});
  }
  // directory_iterator promises no order, so sorting makes the result repeatable.
  std::sort(out.begin(), out.end(), [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
  return out;
}

}  // namespace eng
