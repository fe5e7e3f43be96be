#pragma once
// Reading what a test's run left behind, and resource folders with single
// files taken out or replaced.
#include <filesystem>
#include <string>

#include "tests/support/HttpPeer.h"

namespace testsup {

// The whole file as bytes; empty when it cannot be read.
std::string readFile(const std::filesystem::path& p);

// A resource folder (the folder that holds "data/") made of links to the
// source's entries, so a test can take out or replace a file while every
// other resource stays the project's own. Only the links are removed at the
// end; the source is never written.
class LinkedResources {
 public:
  explicit LinkedResources(std::filesystem::path source);
  ~LinkedResources();
  LinkedResources(const LinkedResources&) = delete;
  LinkedResources& operator=(const LinkedResources&) = delete;

  const std::filesystem::path& path() const { return box_.path(); }
  // rel: a path under the folder, such as "data/ru/_interface/items.json".
  void remove(const std::string& rel);
  void put(const std::string& rel, const std::string& bytes);

 private:
  // Turns the linked folders above rel into real ones; answers rel's place.
  std::filesystem::path own(const std::string& rel);

  TempSandbox box_{"liventa-res"};
  std::filesystem::path source_;
};

}  // namespace testsup
