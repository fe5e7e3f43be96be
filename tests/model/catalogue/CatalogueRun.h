#pragma once
// A shell run against the loopback catalogue server: the run's settings point
// at it, the basket's settings database is open and the upload client signs
// with the role of the mode asked for.
#include <memory>
#include <string>

#include "controller/db/DbRegistry.h"
#include "run/App.h"
#include "model/catalogue/CatalogueSettings.h"
#include "model/catalogue/Connector.h"
#include "model/catalogue/JsonData.h"
#include "tests/main/AppRun.h"
#include "tests/support/Files.h"
#include "tools/catalogue-peer/CataloguePeer.h"

namespace app::test {

class RecordingBusy : public Busy {
 public:
  void setBusy(bool on) override {
    calls.push_back(on);
    up = on;
  }
  std::vector<bool> calls;
  bool up = false;
};

class CatalogueRun : public AppRun {
 public:
  explicit CatalogueRun(bool admin = false) {
    EXPECT_TRUE(server.start()) << server.error();
    app->settings.admin = admin;
    app->settings.baseUrl = server.url();
    app->settings.storageUrl = server.url() + "upload/";
    app->dbs = std::make_unique<DbRegistry>(rt->trace);
    app->busy = &busy;
    auto words = CatalogueSettings::fromSettings(app->settings.raw);
    app->catalogue->connector = std::make_unique<Connector>(*app, server.url(),
                                                 admin ? words.catalogueEditorWord : words.catalogueUserWord);
  }
  ~CatalogueRun() { app->catalogue->dataController.reset(); }

  std::string remote() const { return server.url() + "upload/config.json"; }
  // Loads from the source and runs until the data set reports (or 2 s of app time).
  JsonData& load(const std::string& source) {
    loadedCount = 0;
    app->catalogue->dataController = std::make_shared<JsonData>(*app, app->catalogue->connector.get(), source, [this](JsonData&) { ++loadedCount; });
    for (int i = 0; i < 60 && loadedCount == 0 && app->catalogue->dataController->downloading(); ++i) run(100);
    return *app->catalogue->dataController;
  }
  // Lets uploads and deletions reach the server.
  void settle() {
    for (int i = 0; i < 100 && rt->http.inFlight(); ++i) run(50);
  }
  std::optional<std::string> document(const std::string& name) {
    auto p = rt->fs.path(name, eng::Dir::Documents);
    if (!std::filesystem::exists(p)) return std::nullopt;
    return testsup::readFile(p);
  }
  void putDocument(const std::string& name, const std::string& bytes) {
    auto p = rt->fs.path(name, eng::Dir::Documents);
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }
  bool noticed(const std::string& text) const {
    for (auto& n : notices.said)
      if (n.text == text) return true;
    return false;
  }
  int consoleCount(const std::string& line) const {
    int n = 0;
    for (auto& e : rt->trace.eventsOf("console")) n += e["line"] == line;
    return n;
  }
  std::string traceText() const {
    std::string all;
    for (auto& e : rt->trace.events()) all += e.dump() + "\n";
    return all;
  }

  peers::CataloguePeer server;
  RecordingBusy busy;
  int loadedCount = 0;
};

}  // namespace app::test
