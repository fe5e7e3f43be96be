// The JSON documents of the documents directory, each read the way the
// program reads it: the saved login "id", the goods list "items.json", the
// first-run marker "first.json", the installation id "id.json" and a log
// entry. One run of the shell in a sandbox of its own serves every input.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "controller/file/File.h"
#include "controller/file/LoadSave.h"
#include "controller/log/Log.h"
#include "engine/host/Runtime.h"
#include "fuzz/FuzzInput.h"
#include "main/App.h"
#include "main/SavedLogin.h"
#include "model/info/DevId.h"

namespace {

struct Run {
  std::filesystem::path root;
  std::unique_ptr<eng::Runtime> rt;
  std::unique_ptr<app::App> app;

  Run() {
    // In memory where there is a tmpfs: the readers' own atomic writes flush
    // to disk, which would make each input cost a disk round.
    std::error_code ec;
    const std::filesystem::path shm = "/dev/shm";
    const auto base = std::filesystem::is_directory(shm, ec) && ::access(shm.c_str(), W_OK) == 0
                          ? shm
                          : std::filesystem::temp_directory_path();
    root = base / ("liventa-fuzz-documents-" + std::to_string(getpid()));
    std::filesystem::remove_all(root);
    eng::Options o;
    o.headless = true;
    o.sandbox = root;
    rt = std::make_unique<eng::Runtime>(o);
    rt->trace.setKeep(false);  // a million inputs must not pile up console lines
    app = std::make_unique<app::App>(*rt, app::Settings{});
  }
  ~Run() {
    app.reset();
    rt.reset();
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  void put(const std::string& name, const std::string& bytes) {
    auto p = rt->fs.path(name, eng::Dir::Documents);
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace app;
  static Run run;
  const std::string text = fuzz::text(data, size);
  App& a = *run.app;

  run.put("id", text);
  (void)SavedLogin::load(a);

  run.put("items.json", text);
  if (auto items = File(a.env, "items.json").load()) (void)dumpJson(*items);

  run.put("first.json", text);
  (void)a.saver->loadTable("first.json");

  run.put(DevId::kFile, text);
  (void)DevId(run.rt->fs, run.rt->trace).get();

  run.put("Logs/20260101/090000.txt", text);
  (void)a.saver->loadTable("Logs/20260101/090000.txt");
  return 0;
}
