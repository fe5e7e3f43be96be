/*
 * Starts a peers::ToursPeer on the fixture folder in the source tree and checks it over loopback
 * HTTP. Login is tested for headers, body and account, pictures for their path and for failures
 * set on purpose. The requests the peer kept are then counted.
 */
#include "tools/tours-peer/ToursPeer.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace {

const std::filesystem::path kFixture = std::filesystem::path(LIVENTA_SOURCE_DIR) / "tools/tours-peer/fixture";

class ToursPeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    auto accounts = peers::ToursPeer::readAccounts(kFixture / "accounts.json", error);
    ASSERT_TRUE(accounts) << error;
    // Built here and not as a plain member, because the accounts must be read from disk first.
    peer = std::make_unique<peers::ToursPeer>(*accounts, kFixture);
    ASSERT_TRUE(peer->start()) << peer->error();
  }
  httplib::Headers plain() {
    return {{"Accept", "text/plain"}, {"Accept-Language", "ru-RU"}, {"Accept-Charset", "utf-8"}};
  }
  // A lost reply gives status 0, which no case expects.
  std::pair<int, nlohmann::json> login(const std::string& body, httplib::Headers headers) {
    httplib::Client c("127.0.0.1", peer->port());
    auto res = c.Post("/api/login", headers, body, "text/plain");
    if (!res) return {0, nullptr};
    return {res->status, nlohmann::json::parse(res->body, nullptr, false)};
  }
  std::unique_ptr<peers::ToursPeer> peer;
};

// The body must hold exactly the two known members. An unknown account is answered with status 200
// and a wrong password with 401, though both have type "auth".
TEST_F(ToursPeerTest, LoginChecksTheHeadersTheBodyAndTheAccount) {
  struct Case {
    const char* name;
    std::string body;
    bool headersOk;
    int status;
    std::string type;
  } cases[] = {
      {"the account", R"({"email":"tours@venue.ru","password":"t0urs-Secret"})", true, 200, "ok"},
      {"a wrong password", R"({"email":"tours@venue.ru","password":"nope"})", true, 401, "auth"},
      {"no such account", R"({"email":"who@venue.ru","password":"x"})", true, 200, "auth"},
      {"a missing header", R"({"email":"tours@venue.ru","password":"t0urs-Secret"})", false, 400, "request"},
      {"a body that is no JSON", "email=tours", true, 400, "request"},
      {"an extra member", R"({"email":"tours@venue.ru","password":"t0urs-Secret","x":1})", true, 400, "request"},
  };
  for (auto& c : cases) {
    auto headers = plain();
    // Removing one of the three headers is enough for a 400, even with a correct body.
    if (!c.headersOk) headers.erase("Accept-Charset");
    auto [status, reply] = login(c.body, headers);
    EXPECT_EQ(status, c.status) << c.name;
    EXPECT_EQ(reply.value("type", ""), c.type) << c.name;
    EXPECT_EQ(reply.contains("errors"), c.type != "ok") << c.name;
  }
  // Refused logins are recorded as well, so the count equals the number of cases.
  EXPECT_EQ(peer->requests("POST", "/api/login").size(), std::size(cases));
}

TEST_F(ToursPeerTest, PicturesByPathAndPathsSetToFail) {
  httplib::Client c("127.0.0.1", peer->port());
  auto ok = c.Get("/img/city/kazan_view.jpg");
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->status, 200);
  EXPECT_EQ(ok->get_header_value("Content-Type"), "image/jpeg");
  EXPECT_GT(ok->body.size(), 100u);
  EXPECT_EQ(c.Get("/img/none.jpg")->status, 404);
  // The account file does exist in the fixture folder, so neither a parent step nor its direct
  // path may reach it.
  EXPECT_EQ(c.Get("/img/../accounts.json")->status, 404);
  EXPECT_EQ(c.Get("/accounts.json")->status, 404) << "pictures only";
  peer->failPath("/img/city/kazan_view.jpg");
  EXPECT_EQ(c.Get("/img/city/kazan_view.jpg")->status, 500);
  // Both the served and the failed request count; a path set to fail is still recorded.
  EXPECT_EQ(peer->requests("GET", "/img/city/kazan_view.jpg").size(), 2u);
}

TEST(ToursPeerFixture, BadFixturesAreRefusedWithAReason) {
  std::string error;
  EXPECT_FALSE(peers::ToursPeer::readAccounts(kFixture / "none.json", error));
  EXPECT_NE(error.find("cannot read"), std::string::npos);
  EXPECT_FALSE(peers::ToursPeer::readAccounts(kFixture / "records.json", error));
  EXPECT_NE(error.find("accounts"), std::string::npos);
}

}  // namespace
