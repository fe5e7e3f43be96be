/*
 * Reads whole files and builds a resource folder out of symbolic links, starting with a single
 * link for "data". Taking out or replacing a file first goes through own(), which turns the linked
 * folders on the way into real ones, so the change lands in the sandbox.
 */
#include "tests/support/Files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace testsup {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

LinkedResources::LinkedResources(fs::path source) : source_(std::move(source)) {
  std::error_code ec;
  fs::create_directory_symlink(source_ / "data", path() / "data", ec);
  if (ec) ADD_FAILURE() << "LinkedResources: " << ec.message();
}

LinkedResources::~LinkedResources() {
  // The links go first, so the sandbox's clean-up never walks into the source.
  std::vector<fs::path> links;
  std::error_code ec;
  // The iterator does not follow directory links by default. Links are gathered first and removed
  // afterwards, so the tree does not change during the walk.
  for (auto it = fs::recursive_directory_iterator(path(), ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    if (it->is_symlink(ec)) links.push_back(it->path());
  for (const auto& l : links) fs::remove(l, ec);
}

// For "data/ru/a.json", "data" and then "data/ru" become real folders filled with links, while
// "a.json" is left as it is, link or missing.
fs::path LinkedResources::own(const std::string& rel) {
  fs::path at = path(), from = source_;
  const fs::path r(rel);
  std::error_code ec;
  for (auto part = r.begin(); part != r.end(); ++part) {
    at /= *part;
    from /= *part;
    if (std::next(part) == r.end()) break;
    if (!fs::is_symlink(fs::symlink_status(at, ec))) continue;
    fs::remove(at, ec);
    fs::create_directory(at, ec);
    for (const auto& e : fs::directory_iterator(from, ec)) {
      const fs::path link = at / e.path().filename();
      if (e.is_directory(ec))
        fs::create_directory_symlink(e.path(), link, ec);
      else
        fs::create_symlink(e.path(), link, ec);
    }
  }
  return at;
}

void LinkedResources::remove(const std::string& rel) {
  std::error_code ec;
  fs::remove(own(rel), ec);
}

void LinkedResources::put(const std::string& rel, const std::string& bytes) {
  const fs::path p = own(rel);
  std::error_code ec;
  // Writing through a link that is still in place would overwrite the source's file, so the link
  // has to go before the stream opens.
  fs::remove(p, ec);
  fs::create_directories(p.parent_path(), ec);
  std::ofstream(p, std::ios::binary) << bytes;
}

}  // namespace testsup
