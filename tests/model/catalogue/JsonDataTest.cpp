#include <gtest/gtest.h>

#include <set>

#include "model/catalogue/BoundedJson.h"
#include "model/catalogue/JsonData.h"
#include "tests/model/catalogue/CatalogueRun.h"

namespace app::test {
namespace {

// Keeps the catalogue's order, so comparing the result checks the order of the sections as well as
// their ids.
std::vector<std::string> sectionIds(const JsonData& d) {
  std::vector<std::string> out;
  for (auto& s : d.content()) out.push_back(s->id());
  return out;
}

// Both the server's catalogue and the one in the resources must hold these five sections in this
// order, because an online test and a resource test compare against the same list.
const std::vector<std::string> kFixtureSections = {"rec1", "rec2", "rec3", "rec4", "rec5"};

TEST(JsonDataLoad, OnlineDownloadsAndKeepsALocalCopy) {
  CatalogueRun run;
  auto& d = run.load(run.remote());
  EXPECT_EQ(run.loadedCount, 1);
  EXPECT_EQ(sectionIds(d), kFixtureSections);
  // The exact sequence matters: the busy sign goes up once and comes down once, with no repeated
  // calls.
  EXPECT_EQ(run.busy.calls, (std::vector<bool>{true, false}));
  auto local = parseJson(*run.document("config.json"));
  ASSERT_TRUE(local);
  // Compared as parsed JSON, so spacing in the saved file does not matter but every member does,
  // including ones the model has no use for.
  EXPECT_EQ(*local, run.server.catalogue());
}

TEST(JsonDataLoad, OfflineReadsTheLocalCopyAtOnce) {
  CatalogueRun run;
  run.putDocument("config.json", R"({"content":[{"id":"recL","name":"Локальный","content":[]}]})");
  auto& d = run.load("config.json");
  EXPECT_EQ(run.loadedCount, 1);
  EXPECT_EQ(sectionIds(d), std::vector<std::string>{"recL"});
  // Loading by plain file name leaves the busy sign alone; only the remote load raises it.
  EXPECT_TRUE(run.busy.calls.empty());
}

TEST(JsonDataLoad, WithoutALocalCopyReadsTheResources) {
  CatalogueRun run;
  auto& d = run.load("config.json");
  EXPECT_EQ(run.loadedCount, 1);
  EXPECT_EQ(sectionIds(d), kFixtureSections);
}

TEST(JsonDataLoad, ADownloadWithFewerSectionsReplacesTheLocalCopy) {
  CatalogueRun run;
  // The local copy starts with the full fixture catalogue, so the single section checked below
  // proves replacement. A merge would leave six sections.
  run.putDocument("config.json", run.server.catalogue().dump());
  run.server.setCatalogue(R"({"content":[{"id":"only","content":[]}]})");
  auto& d = run.load(run.remote());
  EXPECT_EQ(sectionIds(d), std::vector<std::string>{"only"});
  EXPECT_EQ(parseJson(*run.document("config.json"))->at("content").size(), 1u);
}

// One way to break a download. The name becomes the suffix of the test's name, so it must be
// unique and hold only letters, digits or underscores.
struct FailedDownload {
  const char* name;
  std::function<void(peers::CataloguePeer&)> spoil;
};

class JsonDataFailedDownload : public ::testing::TestWithParam<FailedDownload> {};

TEST_P(JsonDataFailedDownload, KeepsTheLocalCopyWithTheNotice) {
  CatalogueRun run;
  // Kept as text so that the file can be compared byte for byte afterwards. A failed download must
  // not even rewrite the local copy in another layout.
  const std::string local = R"({"content":[{"id":"recL","content":[]}]})";
  run.putDocument("config.json", local);
  // The server has to be spoiled before load, because creating the JsonData already starts the
  // request.
  GetParam().spoil(run.server);
  auto& d = run.load(run.remote());
  EXPECT_EQ(run.loadedCount, 1);
  EXPECT_EQ(sectionIds(d), std::vector<std::string>{"recL"});
  EXPECT_EQ(*run.document("config.json"), local);
  // An ASSERT, since the next lines index the first notice and would read past the end of an empty
  // list.
  ASSERT_EQ(run.notices.said.size(), 1u);
  EXPECT_EQ(run.notices.said[0].text, "Нет интернета, проверьте соединение");
  EXPECT_EQ(run.notices.said[0].kind, "");
  EXPECT_FALSE(run.busy.up);
}

// The first two cases spoil the transfer itself. The other three deliver a whole body that must
// still be refused: JSON without a content member, text that is not JSON, and JSON nested too
// deeply. All five must end in the same notice and the same kept file.
INSTANTIATE_TEST_SUITE_P(
    Spoiled, JsonDataFailedDownload,
    ::testing::Values(FailedDownload{"missing", [](peers::CataloguePeer& p) { p.setMissing(true); }},
                      FailedDownload{"cut", [](peers::CataloguePeer& p) { p.setCutDownloads(true); }},
                      FailedDownload{"noContent",
                                     [](peers::CataloguePeer& p) { p.setCatalogue(R"({"c":[]})"); }},
                      FailedDownload{"notJson", [](peers::CataloguePeer& p) { p.setCatalogue("<html>"); }},
                      FailedDownload{"tooDeep",
                                     [](peers::CataloguePeer& p) {
                                       // The brackets balance, so this is well-formed JSON with a
                                       // content array. Depth is what sets it apart: 100 arrays
                                       // inside the content array inside the object make 102
                                       // levels.
                                       p.setCatalogue(R"({"content":[)" + std::string(100, '[') +
                                                      std::string(100, ']') + "]}");
                                     }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonDataLoad, FailedDownloadWithoutLocalCopyCallsNothing) {
  CatalogueRun run;
  run.server.setMissing(true);
  run.load(run.remote());
  run.run(500);
  EXPECT_EQ(run.loadedCount, 0);
  EXPECT_TRUE(run.noticed("Нет интернета, проверьте соединение"));
  EXPECT_FALSE(run.busy.up);
  EXPECT_FALSE(run.document("config.json"));
  EXPECT_EQ(run.consoleCount("loadFile is not loaded"), 1);
}

TEST(JsonDataLoad, TransportErrorReadsTheLocalCopy) {
  CatalogueRun run;
  // An empty content array is still a valid catalogue, so the loaded callback is expected once.
  run.putDocument("config.json", R"({"content":[]})");
  run.rt->http.setNetworkOn(false);
  run.load(run.remote());
  run.run(200);
  EXPECT_EQ(run.loadedCount, 1);
  EXPECT_EQ(run.consoleCount("Network error - download failed"), 1);
}

TEST(JsonDataLoad, UndecodableLocalFileCallsNothing) {
  CatalogueRun run;
  run.putDocument("config.json", "{not json");
  run.load("config.json");
  EXPECT_EQ(run.loadedCount, 0);
  EXPECT_FALSE(run.app->catalogue->dataController->loaded());
}

TEST(JsonDataLoad, DestroyedWhileDownloadingRunsNothing) {
  CatalogueRun run;
  int called = 0;
  auto d = std::make_shared<JsonData>(*run.app, run.app->catalogue->connector.get(), run.remote(), [&](JsonData&) { ++called; });
  EXPECT_TRUE(run.busy.up);
  d.reset();
  EXPECT_FALSE(run.busy.up);
  run.run(1000);
  EXPECT_EQ(called, 0);
  EXPECT_FALSE(run.document("config.json"));
}

// Starts each test from a catalogue downloaded from the server, with the request log emptied. The
// pointer d does not own the catalogue.
struct LoadedCatalogue : ::testing::Test {
  CatalogueRun run{true};
  JsonData* d = nullptr;
  void SetUp() override {
    d = &run.load(run.remote());
    // A fatal failure in SetUp skips the test body, so the tests can use d without checking it.
    ASSERT_TRUE(d->loaded());
    // Forgets the requests made by the load, so that the tests count only those caused by their
    // own edits.
    run.server.clearRequests();
  }
  std::vector<peers::CatalogueCall> uploads() { return run.server.calls("uploadFile"); }
  // Lists picture ids in the order of the delPic calls and keeps repeats, so a picture deleted
  // twice would show.
  std::vector<std::string> deleted() {
    std::vector<std::string> out;
    for (auto& c : run.server.calls("delPic")) out.push_back(c.id);
    return out;
  }
};

TEST_F(LoadedCatalogue, FindsSectionsAndGoods) {
  EXPECT_EQ(d->find("rec2")->name(), "Салаты");
  EXPECT_EQ(d->find("rec21")->name(), "Цезарь");
  EXPECT_EQ(d->sectionOf("rec21")->id(), "rec2");
  EXPECT_EQ(d->find("rec99"), nullptr);
}

TEST_F(LoadedCatalogue, UpdateWritesTheWholeCatalogueAndSendsOneUpload) {
  // A copy taken before the edit. Changing one field in it gives the full expected catalogue, so
  // any other member that moved, vanished or changed type fails the comparison.
  auto before = d->data();
  d->update("rec11", {{"isActive", "0"}});
  run.settle();
  auto expected = before;
  expected["content"][0]["content"][0]["isActive"] = "0";
  auto local = parseJson(*run.document("config.json"));
  EXPECT_EQ(*local, expected);
  // Members we do not know and the text price stay as they were.
  EXPECT_EQ((*local)["title"], "Кафе «Ливента»");
  EXPECT_EQ((*local)["content"][0]["content"][0]["chef"]["name"], "Анна");
  EXPECT_EQ((*local)["content"][0]["content"][0]["price"], "250");
  auto up = uploads();
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(up[0].role, "editor");
  EXPECT_EQ(up[0].catalogue, expected);
  EXPECT_EQ(run.server.catalogue(), expected);
}

TEST_F(LoadedCatalogue, UnknownIdWritesAndSendsNothing) {
  auto before = run.document("config.json");
  d->update("rec99", {{"name", "x"}});
  // The third argument asks for deletion, so both the edit path and the delete path are tried with
  // an id that does not exist.
  d->update("rec99", {}, true);
  run.settle();
  EXPECT_EQ(run.document("config.json"), before);
  // Without a name, calls covers every kind of request, so a stray picture deletion would be
  // caught too.
  EXPECT_TRUE(run.server.calls().empty());
}

TEST_F(LoadedCatalogue, TwoQuickEditsLeaveTheNewerOnTheServer) {
  // No settle between the edits: the second and third must arrive while the first upload is still
  // running. The second is then overtaken by the third and never sent.
  d->update("rec11", {{"name", "Первый"}});
  d->update("rec11", {{"name", "Второй"}});
  d->update("rec11", {{"name", "Третий"}});
  run.settle();
  auto up = uploads();
  ASSERT_EQ(up.size(), 2u);  // the one in flight, then only the newest
  EXPECT_EQ(up[1].catalogue["content"][0]["content"][0]["name"], "Третий");
  EXPECT_EQ(run.server.catalogue()["content"][0]["content"][0]["name"], "Третий");
}

// A picture file may be used by several goods. It goes from the device and the server only when
// the last record using it is deleted, here the clone.
TEST_F(LoadedCatalogue, ASharedPictureStaysUntilTheCloneGoes) {
  run.putDocument("rec5.jpg", "jpeg");
  auto section = d->find("rec5");
  auto clone = CatalogRecord::good(d->find("rec51")->toJson());
  // The clone needs its own id, or find and update could not tell it from rec51. Its picture is
  // left untouched, which makes the two records share rec5.jpg.
  clone->set({{"id", d->uniqueId(9999999999LL)}, {"oldId", "rec51"}, {"isActive", "0"}});
  section->content.push_back(clone);
  d->store();
  d->update("rec51", {}, true);
  run.settle();
  EXPECT_TRUE(deleted().empty());
  EXPECT_TRUE(run.document("rec5.jpg"));
  EXPECT_TRUE(run.server.hasPicture("rec5.jpg"));
  d->update(clone->id(), {}, true);
  run.settle();
  EXPECT_EQ(deleted(), std::vector<std::string>{"rec5"});
  EXPECT_FALSE(run.document("rec5.jpg"));
  EXPECT_FALSE(run.server.hasPicture("rec5.jpg"));
}

TEST_F(LoadedCatalogue, DeletingASectionKeepsAPictureAGoodElsewhereUses) {
  d->update("rec3", {}, true);
  run.settle();
  auto ids = deleted();
  // A set, because the order in which the pictures are deleted is not part of the rule.
  std::set<std::string> gone(ids.begin(), ids.end());
  EXPECT_EQ(gone, (std::set<std::string>{"rec3", "rec31", "rec32"}));
  EXPECT_TRUE(run.server.hasPicture("rec52.jpg"));
  EXPECT_EQ(sectionIds(*d), (std::vector<std::string>{"rec1", "rec2", "rec4", "rec5"}));
  EXPECT_EQ(run.server.catalogue()["content"].size(), 4u);
}

// The blank picture is a shared placeholder from the source tree. A record that shows it must not
// cause a delete request or the loss of the file when that record goes.
TEST_F(LoadedCatalogue, TheBlankPictureIsNeverSentNorDeleted) {
  d->content().push_back(CatalogRecord::section({{"id", "recN"},
                                                 {"icon", {"data/img/recs/blank.png"}},
                                                 {"isActive", "0"},
                                                 {"content", Value::array()}}));
  d->store();
  d->update("recN", {}, true);
  run.settle();
  EXPECT_TRUE(deleted().empty());
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(LIVENTA_SOURCE_DIR) / "data/img/recs/blank.png"));
}

// The server's delete call takes the picture's name without its extension, so rec12.jpg would be
// sent as rec12.
TEST_F(LoadedCatalogue, PictureIdDropsItsExtension) {
  d->update("rec12", {}, true);
  run.settle();
  EXPECT_EQ(deleted(), std::vector<std::string>{"rec12"});
}

TEST_F(LoadedCatalogue, InsertionsNeverMoveHeldEntries) {
  auto held = d->find("rec21");
  // Records are held by shared pointers, so growing the vector moves the pointers and not the
  // records. An address taken earlier has to stay valid.
  auto* address = held.get();
  auto section = d->find("rec2");
  for (int i = 0; i < 100; ++i)
    section->content.insert(section->content.begin(), CatalogRecord::good({{"id", d->uniqueId(90000000)}}));
  EXPECT_EQ(d->find("rec21").get(), address);
  held->set({{"name", "Цезарь с креветками"}});
  // After 100 insertions at the front, rec21 has moved from index 0 to index 100. The edit made
  // through the held pointer must appear there.
  EXPECT_EQ(d->data()["content"][1]["content"][100]["name"], "Цезарь с креветками");
}

TEST_F(LoadedCatalogue, UniqueIdsAreNewAndInRange) {
  std::set<std::string> ids;
  for (int i = 0; i < 200; ++i) {
    auto id = d->uniqueId(9999999999LL);
    // With a start position of 0, rfind can only match at the front, so this checks the prefix.
    ASSERT_EQ(id.rfind("rec", 0), 0u);
    auto n = std::stoll(id.substr(3));
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 9999999999LL);
    ids.insert(id);
  }
  // The ids are not added to the catalogue, so a few repeats among the 200 are allowed. A
  // generator that kept giving the same ids would still fail.
  EXPECT_GT(ids.size(), 195u);
  // A crowded range still gives a free id.
  EXPECT_EQ(d->uniqueId(1), "rec2");
}

// del leaves the record in place. Deleting goes through update with its third argument set.
TEST_F(LoadedCatalogue, DelOnlyPrints) {
  d->del("rec11");
  EXPECT_EQ(run.consoleCount("DELETE: rec11"), 1);
  EXPECT_TRUE(d->find("rec11"));
}

TEST(JsonDataWrite, AFailedLocalWriteStillUploads) {
  CatalogueRun run(true);
  auto& d = run.load(run.remote());
  auto docs = run.rt->fs.path("config.json", eng::Dir::Documents);
  // The file must go first, because a directory cannot be created under a name that is in use. The
  // directory then makes the next write of config.json fail.
  std::filesystem::remove(docs);
  std::filesystem::create_directory(docs);  // a folder where the file should be
  d.update("rec11", {{"name", "Новый"}});
  run.settle();
  EXPECT_EQ(run.server.calls("uploadFile").size(), 1u);
  EXPECT_EQ(run.consoleCount("@ JsonData: config.json not written; the upload still goes"), 1);
}

TEST(ParseCatalogue, Bounds) {
  EXPECT_FALSE(parseCatalogue("[]"));
  EXPECT_FALSE(parseCatalogue(R"({"content":{}})"));
  EXPECT_FALSE(parseCatalogue(std::string(kMaxCatalogueBytes + 1, ' ')));
  // Three entries, two kept: the number 1 is dropped because it is not a record. Entry a has
  // content that is not an array, so it counts as having none but keeps its raw value. Entry b
  // must not gain a content member when written back.
  auto c = parseCatalogue(R"({"content":[1,{"id":"a","content":"x"},{"id":"b"}]})");
  ASSERT_TRUE(c);
  ASSERT_EQ(c->content.size(), 2u);
  EXPECT_FALSE(c->content[0]->hasContent);
  EXPECT_EQ(c->toJson()["content"][0]["content"], "x");  // kept as it was
  EXPECT_FALSE(c->toJson()["content"][1].contains("content"));
}

}  // namespace
}  // namespace app::test
