// The JSON documents of the documents directory, each read the way the
// program reads it: the saved login "id", the goods list "items.json", the
// first-run marker "first.json", the installation id "id.json" and a log
// entry. One run of the shell in a sandbox of its own serves every input.
#include "controller/file/File.h"
#include "controller/file/LoadSave.h"
#include "controller/log/Log.h"
#include "engine/host/Runtime.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/SandboxRun.h"
#include "run/App.h"
#include "run/SavedLogin.h"
#include "model/info/DevId.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace app;
  static fuzz::SandboxRun run("documents");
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
