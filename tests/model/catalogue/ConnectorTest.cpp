#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/data/Crypto.h"
#include "model/catalogue/Connector.h"
#include "tests/model/catalogue/CatalogueRun.h"

namespace app::test {
namespace {

struct ConnectorTest : ::testing::Test {
  CatalogueRun run{true};
  Connector& c() { return *run.app->catalogue->connector; }
  std::optional<Value> body(const peers::Request& r) { return parseJson(r.body); }
};

TEST_F(ConnectorTest, EveryCallIsSignedAfresh) {
  c().delPic("rec12");
  c().delPic("rec13");
  run.settle();
  auto reqs = run.server.requests();
  ASSERT_EQ(reqs.size(), 2u);
  std::set<std::string> dhs, opids, agents;
  for (auto& r : reqs) {
    EXPECT_EQ(r.path, "/api.php");
    EXPECT_EQ(r.header("Content-Type"), "application/json");
    std::string dh = r.header("DH").value_or("");
    EXPECT_EQ(dh.size(), 32u);
    std::string agent = r.header("User-Agent").value_or("");
    // The hash joins this call's DH value with the role word. The server can check the word
    // without receiving it, and a new DH gives a new agent.
    EXPECT_EQ(agent, eng::md5Hex(dh + "kuhar") + "/" + run.rt->system.facts().appVersion);
    auto b = body(r);
    ASSERT_TRUE(b);
    std::string opid = (*b)["opid"];
    // Thirty-two characters and the two single quotes checked below.
    EXPECT_EQ(opid.size(), 34u);
    EXPECT_EQ(opid.front(), '\'');
    EXPECT_EQ(opid.back(), '\'');
    EXPECT_EQ((*b)["method"], "delPic");
    dhs.insert(dh), opids.insert(opid), agents.insert(agent);
  }
  // Calls do not wait for one another, so they may arrive in either order.
  std::set<std::string> ids{body(reqs[0])->at("id"), body(reqs[1])->at("id")};
  EXPECT_EQ(ids, (std::set<std::string>{"rec12", "rec13"}));
  // Two distinct values in each set mean that nothing was reused between the two calls.
  EXPECT_EQ(dhs.size(), 2u);
  EXPECT_EQ(opids.size(), 2u);
  EXPECT_EQ(agents.size(), 2u);
  for (auto& call : run.server.calls()) EXPECT_EQ(call.role, "editor");
  // The role word never reaches the trace.
  EXPECT_EQ(run.traceText().find("kuhar"), std::string::npos);
}

TEST_F(ConnectorTest, VersionOneWhenThePlatformGivesNone) {
  run.rt->system.facts().appVersion = "";
  c().delPic("x");
  run.settle();
  auto agent = run.server.requests().at(0).header("User-Agent").value_or("");
  // The MD5 hash takes the first 32 characters, so the rest is the slash and the version.
  EXPECT_EQ(agent.substr(32), "/1");
}

TEST_F(ConnectorTest, AWrongWordIsRefusedAndChangesNothing) {
  // A second client on the same app and server, differing just in its word. The server answers 403
  // with no role, and both the catalogue and a picture it already held stay as they were.
  Connector wrong(*run.app, run.server.url(), "wrong");
  auto before = run.server.catalogue();
  wrong.uploadData(Value{{"content", Value::array()}});
  wrong.delPic("rec1");
  run.settle();
  EXPECT_EQ(run.server.catalogue(), before);
  EXPECT_TRUE(run.server.hasPicture("rec1.jpg"));
  for (auto& call : run.server.calls()) {
    EXPECT_EQ(call.role, "");
    EXPECT_EQ(call.status, 403);
  }
}

TEST(ConnectorRole, UserWordWithoutAdmin) {
  CatalogueRun run(false);
  run.app->catalogue->connector->delPic("x");
  run.settle();
  EXPECT_EQ(run.server.calls().at(0).role, "user");
}

// The server lets in only the editor's word: a customer's signature does not
// reach the catalogue or its pictures.
TEST(ConnectorRole, ACustomerSignedEditorCallIsRefused) {
  CatalogueRun run(false);
  run.putDocument("photo_1.jpg", "bytes");
  const auto before = run.server.catalogue();
  const auto pictures = run.server.pictures();
  std::vector<std::optional<std::string>> got;
  run.app->catalogue->connector->uploadData(Value{{"content", Value::array()}});
  run.app->catalogue->connector->uploadPic("photo_1.jpg", [&](const std::optional<std::string>& id) { got.push_back(id); });
  run.app->catalogue->connector->delPic("rec1");
  run.settle();
  EXPECT_EQ(run.server.catalogue(), before);
  EXPECT_EQ(run.server.pictures(), pictures);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_FALSE(got[0]);
  ASSERT_EQ(run.server.calls().size(), 3u);
  for (auto& call : run.server.calls()) {
    EXPECT_EQ(call.role, "user");
    EXPECT_EQ(call.status, 403);
  }
}

TEST_F(ConnectorTest, ASignedCallSentTwiceIsRefusedTheSecondTime) {
  c().delPic("rec1");
  run.settle();
  const auto first = run.server.requests().at(0);
  ASSERT_EQ(run.server.calls().at(0).status, 200);
  // The same "DH", digest and body once more, as a replay would send them.
  eng::HttpRequest again{"POST", run.server.url() + "api.php", {}, first.body};
  for (const char* name : {"DH", "User-Agent", "Content-Type"})
    again.headers.emplace_back(name, first.header(name).value_or(""));
  run.rt->http.request(std::move(again), [](const eng::HttpReply&) {}).detach();
  run.settle();
  ASSERT_EQ(run.server.calls().size(), 2u);
  EXPECT_EQ(run.server.calls()[1].role, "editor");
  EXPECT_EQ(run.server.calls()[1].status, 403);
}

TEST_F(ConnectorTest, UploadPicAnswersTheServersId) {
  run.putDocument("photo_1.jpg", "\xff\xd8 picture bytes");
  std::vector<std::optional<std::string>> got;
  c().uploadPic("photo_1.jpg", [&](const std::optional<std::string>& id) { got.push_back(id); });
  run.settle();
  ASSERT_EQ(got.size(), 1u);
  ASSERT_TRUE(got[0]);
  EXPECT_TRUE(run.server.hasPicture(*got[0] + ".jpg"));
  EXPECT_EQ(run.veils.calls, (std::vector<std::string>{"block", "unBlock"}));
  EXPECT_TRUE(run.notices.said.empty());
  // The reply itself goes to the console, then its status.
  std::vector<std::string> lines;
  for (const auto& e : run.rt->trace.eventsOf("console")) lines.push_back(e.value("line", ""));
  auto status = std::find(lines.begin(), lines.end(), "uploadPic RESPONSE: status=200. ");
  ASSERT_NE(status, lines.end());
  ASSERT_NE(status, lines.begin());
  auto reply = parseJson(*(status - 1));
  ASSERT_TRUE(reply && reply->is_object()) << *(status - 1);
  EXPECT_EQ(toText((*reply)["status"]["id"]), *got[0]);
}

// One way for an upload to fail. The spoil function runs after the picture is in place and before
// the upload starts, so it breaks a setup that would otherwise work.
struct PicFailure {
  const char* name;
  std::function<void(CatalogueRun&)> spoil;
};

class ConnectorPicFailure : public ::testing::TestWithParam<PicFailure> {};

TEST_P(ConnectorPicFailure, EndsWithTheOverlayDownAndANotice) {
  CatalogueRun run(true);
  run.putDocument("photo_1.jpg", "bytes");
  GetParam().spoil(run);
  std::vector<std::optional<std::string>> got;
  run.app->catalogue->connector->uploadPic("photo_1.jpg",
                                [&](const std::optional<std::string>& id) { got.push_back(id); });
  run.settle();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_FALSE(got[0]);
  EXPECT_EQ(run.veils.calls, (std::vector<std::string>{"block", "unBlock"}));
  ASSERT_EQ(run.notices.said.size(), 1u);
  EXPECT_EQ(run.notices.said[0].text, Connector::kPicFailed);
  EXPECT_EQ(run.notices.said[0].kind, "critic");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectorPicFailure,
    ::testing::Values(
        PicFailure{"transport", [](CatalogueRun& r) { r.rt->http.setNetworkOn(false); }},
        PicFailure{"status500",
                   [](CatalogueRun& r) {
                     // The body holds a usable id, so the status code alone must make this fail.
                     r.server.setPicReply(peers::jsonReply(500, {{"status", {{"id", "p1"}}}}));
                   }},
        PicFailure{"noId",
                   [](CatalogueRun& r) {
                     r.server.setPicReply(peers::jsonReply(200, {{"status", "ok"}}));
                   }},
        PicFailure{"pathId",
                   [](CatalogueRun& r) {
                     // With such an id in a path, the name would climb out of its folder.
                     r.server.setPicReply(peers::jsonReply(200, {{"status", {{"id", "../id"}}}}));
                   }},
        PicFailure{
            "longId",
            [](CatalogueRun& r) {
              // The letters are all allowed, so this id is refused for its length of 65.
              r.server.setPicReply(peers::jsonReply(200, {{"status", {{"id", std::string(65, 'a')}}}}));
            }},
        PicFailure{"notJson",
                   [](CatalogueRun& r) {
                     r.server.setPicReply(peers::Reply{200, "<html>", "text/html"});
                   }},
        PicFailure{"noFile",
                   [](CatalogueRun& r) {
                     // The picture is missing on the device, yet the overlay still goes up and
                     // comes down again.
                     std::filesystem::remove(r.rt->fs.path("photo_1.jpg", eng::Dir::Documents));
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConnectorTest, AGoneOwnerHearsNothing) {
  run.putDocument("photo_1.jpg", "bytes");
  int called = 0;
  {
    // The owner dies at the end of this block while the upload is in flight, so the client must
    // not keep it alive. The callback is then skipped, but the overlay still has to come down.
    auto owner = std::make_shared<int>(0);
    c().uploadPic(
        "photo_1.jpg", [&](const std::optional<std::string>&) { ++called; }, owner);
  }
  run.settle();
  EXPECT_EQ(called, 0);
  EXPECT_EQ(run.veils.calls.back(), "unBlock");
}

TEST_F(ConnectorTest, DestroyedWithCallsInFlightRunsNothing) {
  run.putDocument("photo_1.jpg", "bytes");
  int called = 0;
  c().uploadData(Value{{"content", Value::array()}});
  c().uploadPic("photo_1.jpg", [&](const std::optional<std::string>&) { ++called; });
  run.app->catalogue->connector.reset();
  run.run(1000);
  EXPECT_EQ(called, 0);
}

TEST(PicReply, IdsFromReplies) {
  EXPECT_EQ(parsePicReply(R"({"status":{"id":"p7"}})"), "p7");
  // A numeric id is accepted and turned into text; null is not.
  EXPECT_EQ(parsePicReply(R"({"status":{"id":42}})"), "42");
  EXPECT_FALSE(parsePicReply(R"({"status":{"id":null}})"));
  EXPECT_FALSE(parsePicReply(R"({"status":[]})"));
  EXPECT_FALSE(parsePicReply("[]"));
  // Letters, digits, underscore and hyphen pass. A dot or a slash is refused, and so is an empty
  // id.
  EXPECT_TRUE(plainPictureId("rec_12-a"));
  EXPECT_FALSE(plainPictureId(""));
  EXPECT_FALSE(plainPictureId("a.b"));
  EXPECT_FALSE(plainPictureId("a/b"));
}

}  // namespace
}  // namespace app::test
