/*
 * Gives each test its own folders for resources and writable files, an Fs over both and an Env
 * that ties it to a Trace. Helpers write through env(), and the test reads the outcome back
 * through document() and consoleCount(). The folders go when the object does.
 */
#pragma once
// A throw-away resource folder and sandbox with the Env the helpers take.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "main/Env.h"

namespace app::test {

class HelperSandbox {
 public:
  HelperSandbox() {
    static std::atomic<int> n{0};
    // Process id and counter together keep parallel test processes, and several boxes within one,
    // apart.
    root_ = std::filesystem::temp_directory_path() /
            ("liventa-helpers-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    // A process with the same id may have left files behind.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "res");
    fs_ = std::make_unique<eng::Fs>(root_ / "res", root_ / "box");
    // Env works on the Fs and Trace held here, so it is declared after them and destroyed before
    // them.
    env_ = std::make_unique<Env>(Env{*fs_, trace_});
  }
  ~HelperSandbox() {
    std::error_code ec;
    // The error_code form does not throw on a file system error, which a destructor must not let
    // out.
    std::filesystem::remove_all(root_, ec);
  }

  Env& env() { return *env_; }
  eng::Fs& fs() { return *fs_; }
  eng::Trace& trace() { return trace_; }

  void putResource(const std::string& name, const std::string& bytes) { put(root_ / "res" / name, bytes); }
  void putDocument(const std::string& name, const std::string& bytes) { put(fs_->path(name, eng::Dir::Documents), bytes); }
  std::optional<std::string> document(const std::string& name) { return fs_->read(fs_->path(name, eng::Dir::Documents)); }

  std::vector<std::string> console() const {
    std::vector<std::string> out;
    for (const auto& e : trace_.eventsOf("console")) out.push_back(e["line"].get<std::string>());
    return out;
  }
  int consoleCount(const std::string& part) const {
    int n = 0;
    for (const auto& l : console()) n += l.find(part) != std::string::npos;
    return n;
  }

 private:
  static void put(const std::filesystem::path& p, const std::string& bytes) {
    std::filesystem::create_directories(p.parent_path());
    // Binary mode writes the bytes as given, without newline conversion.
    std::ofstream(p, std::ios::binary) << bytes;
  }
  std::filesystem::path root_;
  eng::Trace trace_;
  std::unique_ptr<eng::Fs> fs_;
  std::unique_ptr<Env> env_;
};

}  // namespace app::test
