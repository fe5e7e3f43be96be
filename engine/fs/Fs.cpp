#include "engine/fs/Fs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

void syncDir(const fs::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

Result<void> makePrivateDir(const fs::path& p) {
  std::error_code ec;
  fs::create_directories(p, ec);
  if (ec) return fsError("cannot create", p, ec);
  if (::chmod(p.c_str(), 0700) != 0) return sysError("cannot protect", p, errno);
  return {};
}

Result<void> writeFileAtomic(const fs::path& p, const std::string& bytes, unsigned mode, bool stopBeforeRename) {
  fs::path dir = p.parent_path();
  std::string tmpl = (dir / ("." + p.filename().string() + ".tmp-XXXXXX")).string();
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) return sysError("cannot write", p, errno);
  const fs::path tmp(name.data());
  auto fail = [&](const char* what) {
    int err = errno;
    ::close(fd);
    ::unlink(tmp.c_str());
    return sysError(what, p, err);
  };
  if (::fchmod(fd, static_cast<mode_t>(mode)) != 0) return fail("cannot write");
  if (!writeAll(fd, bytes)) return fail("cannot write");
  if (::fsync(fd) != 0) return fail("cannot flush");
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

Fs::Fs(fs::path resources, fs::path sandboxRoot) {
  roots_[static_cast<int>(Dir::Resource)] = std::move(resources);
  roots_[static_cast<int>(Dir::Documents)] = sandboxRoot / "documents";
  roots_[static_cast<int>(Dir::Temporary)] = sandboxRoot / "tmp";
  roots_[static_cast<int>(Dir::Caches)] = sandboxRoot / "caches";
  made_[static_cast<int>(Dir::Resource)] = true;  // never created nor touched
}

fs::path Fs::defaultSandboxRoot() {
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return fs::path(x) / "liventa";
  if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h) / ".local" / "share" / "liventa";
  return fs::temp_directory_path() / "liventa";
}

void Fs::ensure(Dir dir) const {
  int i = static_cast<int>(dir);
  if (made_[i]) return;
  // The sandbox root holds every directory; it is owner-only as well.
  if (makePrivateDir(roots_[i].parent_path()) && makePrivateDir(roots_[i])) made_[i] = true;
}

const fs::path& Fs::root(Dir dir) const {
  ensure(dir);
  return roots_[static_cast<int>(dir)];
}

fs::path Fs::path(const std::string& name, Dir dir) const {
  // Names come from data and callers; "..", "." and a leading "/" are dropped
  // so that a name can never point outside its directory.
  fs::path out = root(dir);
  for (const auto& part : fs::path(name)) {
    const std::string s = part.string();
    if (s.empty() || s == "/" || s == "." || s == "..") continue;
    out /= part;
  }
  return out;
}

std::optional<std::string> Fs::read(const fs::path& p) const {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(ss).str();
}

Result<void> Fs::writeAtomic(const fs::path& p, const std::string& bytes) const {
  return writeFileAtomic(p, bytes, 0600, failBeforeRename_);
}

bool Fs::exists(const fs::path& p) const {
  std::error_code ec;
  return fs::exists(p, ec);
}

Result<void> Fs::rename(const fs::path& from, const fs::path& to) const {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) return fsError("cannot rename", from, ec);
  return {};
}

Result<void> Fs::remove(const fs::path& p) const {
  std::error_code ec;
  if (!fs::remove(p, ec)) return ec ? fsError("cannot remove", p, ec) : Error{"cannot remove " + p.string() + ": no such file"};
  return {};
}

Result<void> Fs::removeAll(const fs::path& p) const {
  std::error_code ec;
  fs::remove_all(p, ec);
  if (ec) return fsError("cannot remove", p, ec);
  return {};
}

Result<void> Fs::mkdir(const fs::path& p) const {
  std::error_code ec;
  fs::create_directories(p, ec);
  if (ec) return fsError("cannot create", p, ec);
  return {};
}

std::optional<std::vector<DirEntry>> Fs::list(const fs::path& dir) const {
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  if (ec) return std::nullopt;
  std::vector<DirEntry> out;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) return std::nullopt;
    std::error_code kindEc;
    out.push_back({it->path().filename().string(), it->is_directory(kindEc)});
  }
  std::sort(out.begin(), out.end(), [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
  return out;
}

}  // namespace eng
