#pragma once
// One run of the shell in a sandbox of its own, for the targets that read
// documents files the way the program reads them. In memory where there is a
// tmpfs: the readers' own atomic writes flush to disk, which would make each
// input cost a disk round.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/host/Runtime.h"
#include "run/App.h"

namespace fuzz {

struct SandboxRun {
  std::filesystem::path root;
  std::unique_ptr<eng::Runtime> rt;
  std::unique_ptr<app::App> app;

  explicit SandboxRun(const std::string& name) {
    std::error_code ec;
    const std::filesystem::path shm = "/dev/shm";
    const auto base = std::filesystem::is_directory(shm, ec) && ::access(shm.c_str(), W_OK) == 0
                          ? shm
                          : std::filesystem::temp_directory_path();
    root = base / ("liventa-fuzz-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(root);
    eng::Options o;
    o.headless = true;
    o.sandbox = root;
    rt = std::make_unique<eng::Runtime>(o);
    rt->trace.setKeep(false);  // a million inputs must not pile up console lines
    app = std::make_unique<app::App>(*rt, app::Settings{});
  }
  ~SandboxRun() {
    app.reset();
    rt.reset();
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  SandboxRun(const SandboxRun&) = delete;
  SandboxRun& operator=(const SandboxRun&) = delete;

  void put(const std::string& name, const std::string& bytes) {
    auto p = rt->fs.path(name, eng::Dir::Documents);
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
  }
};

}  // namespace fuzz
