/*
 * Runs a peers::GuestcardPeer inside the test process and talks to it over loopback HTTP, then
 * checks the replies against what the peer object itself kept. The fixture class starts a new peer
 * for each of its tests, and its post and get helpers send a request with an access token and
 * decode the JSON reply. The tests go from login through companies and tariffs to visits, then to
 * the user list and the request record. The last ones check fixture validation, the demo fixture
 * and the stand-alone program, which runs as a child process.
 */
#include "tools/guestcard-peer/GuestcardPeer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>

#include "tests/tools/support/PeerProcess.h"

using nlohmann::json;

namespace {

// Two accounts sharing nothing, so a token of one must not reach the other's terminals.
json smallFixture() {
  // Tests reach these entries by position and by id, so order matters: tariffs[1] must stay 102,
  // the one with a discount of 15. Terminal 12 belongs to the first account's company and 30 to
  // the second's. Only the first account has a fixed token; the second has none, so its login must
  // issue one.
  return json::parse(R"({
    "accounts": [
      {"email": "kassa@test.ru", "password": "pw1", "token": "tok-kassa", "name": "Касса",
       "companies": [1], "users": [{"name": "Зал", "login": "hall@test.ru"}]},
      {"email": "other@test.ru", "password": "pw2", "companies": [2]}
    ],
    "companies": [
      {"id": 1, "name": "Кафе", "terminals": [{"id": 12, "name": "Зал", "tariffs": [101, 102, 103]}]},
      {"id": 2, "name": "Чужая", "terminals": [{"id": 30, "name": "Чужой", "tariffs": [101]}]}
    ],
    "tariffs": [
      {"id": 101, "name": "Проход", "price": 0, "type": "", "pass": "1", "discount": 0, "discountType": ""},
      {"id": 102, "name": "Скидка", "price": 0, "type": "", "pass": "0", "discount": 15, "discountType": "discount"},
      {"id": 103, "name": "Обед", "price": 450, "type": "", "pass": "0", "discount": 0, "discountType": ""}
    ],
    "cards": [
      {"nfc": "04A10F3B", "qr": "QR-1", "holder": "Анна", "status": "active"},
      {"nfc": "0A0B", "qr": "QR-2", "holder": "Блок", "status": "blocked"}
    ]
  })");
}

const httplib::Headers kNoHeaders;

// GoogleTest builds a new object for each test, so visits, requests and blocked devices of one
// test do not reach the next.
class GuestcardPeerTest : public ::testing::Test {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so no test talks to a peer that did
  // not start.
  void SetUp() override { ASSERT_TRUE(peer.start()) << peer.error(); }

  // The port is known only once the peer has started, so the client is built on demand and not
  // kept as a member.
  httplib::Client client() { return httplib::Client("127.0.0.1", peer.port()); }

  // The reply of a request, decoded; a null JSON when no reply came.
  json post(const std::string& path, const std::string& form, const std::string& token = "tok-kassa",
            int* status = nullptr) {
    // The form goes out as given, so callers write it already percent-encoded. The token header is
    // sent even when the token is empty.
    auto c = client();
    httplib::Headers h = {{"x-access-token", token}};
    auto res = c.Post(path.c_str(), h, form, "application/x-www-form-urlencoded");
    if (!res) return json();
    if (status) *status = res->status;
    // With exceptions off, a body that is no JSON gives a discarded value instead of a throw;
    // is_object() is false for it and for the null of a lost reply.
    return json::parse(res->body, nullptr, false);
  }
  // Unlike post, this can leave the header out: nullopt sends none, while an empty string sends an
  // empty one.
  json get(const std::string& path, const std::optional<std::string>& token = std::string("tok-kassa"),
           int* status = nullptr) {
    auto c = client();
    httplib::Headers h;
    if (token) h.emplace("x-access-token", *token);
    auto res = c.Get(path.c_str(), h);
    if (!res) return json();
    if (status) *status = res->status;
    return json::parse(res->body, nullptr, false);
  }

  peers::GuestcardPeer peer{smallFixture()};
};

struct AuthCase {
  const char* name;
  std::string form;
  bool success;
  std::string message;
};

// The wrong password in the table is the other account's valid one, so a password must match
// within the account that the email names. An empty form counts as an unknown user, not as a
// malformed request.
TEST_F(GuestcardPeerTest, AuthAnswersTokenOrTheDocumentedRefusal) {
  const AuthCase cases[] = {
      {"good login", "email=kassa%40test.ru&password=pw1", true, ""},
      {"login in other case", "email=KASSA%40test.ru&password=pw1", true, ""},
      {"unknown login", "email=nobody%40test.ru&password=pw1", false, "User not found"},
      {"wrong password", "email=kassa%40test.ru&password=pw2", false, "Invalid password"},
      {"no fields", "", false, "User not found"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    json r = post("/auth", c.form, "");
    ASSERT_TRUE(r.is_object());
    // Indexing a non-const object adds a null for a missing member, so an incomplete reply fails
    // the comparison instead of breaking the access.
    EXPECT_EQ(r["success"], c.success);
    if (c.success)
      EXPECT_EQ(r["token"], "tok-kassa");
    else
      EXPECT_EQ(r["message"], c.message);
  }
  // The path answers POST only; a GET is refused for its method, not for its empty token.
  json r = get("/auth", std::string(""));
  EXPECT_EQ(r["success"], false);
  EXPECT_EQ(r["message"], "Method not allowed");
}

TEST_F(GuestcardPeerTest, LoginWithoutFixedTokenIssuesOneThatOpensOnlyThatAccount) {
  json login = post("/auth", "email=other%40test.ru&password=pw2", "");
  ASSERT_EQ(login["success"], true);
  // The token differs from a fixture value and must be read from the reply; the conversion throws
  // if the member is no string.
  const std::string token = login["token"];
  EXPECT_GE(token.size(), 32u);

  json companies = get("/process/companies", token);
  ASSERT_EQ(companies["success"], true);
  // The one company must be the second account's own, which shows that the issued token is tied to
  // the account that logged in.
  ASSERT_EQ(companies["companies"].size(), 1u);
  EXPECT_EQ(companies["companies"][0]["name"], "Чужая");
  EXPECT_EQ(companies["user"]["email"], "other@test.ru");

  // The other account's terminal stays closed to this token.
  EXPECT_EQ(get("/process/tariffs/12", token)["message"], "Not found");
}

// Both GET paths and the visit POST must refuse alike. A missing and an empty header give the same
// message; an unknown token gives another.
TEST_F(GuestcardPeerTest, ProcessRequestsCheckTheAccessToken) {
  struct Case {
    const char* name;
    std::optional<std::string> token;
    std::string message;
  } cases[] = {
      {"no header", std::nullopt, "Token missed"},
      {"empty header", std::string(""), "Token missed"},
      {"unknown token", std::string("forged"), "Неверный токен"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* path : {"/process/companies", "/process/tariffs/12"}) {
      json r = get(path, c.token);
      EXPECT_EQ(r["success"], false) << path;
      EXPECT_EQ(r["message"], c.message) << path;
    }
    // The post helper cannot omit the header, so the "no header" case sends an empty one here, and
    // the expected message is the same.
    json v = post("/process/visit", "tariff_id=101&terminal_id=12&nfs_code=04A10F3B", c.token.value_or(""));
    EXPECT_EQ(v["message"], c.message);
  }
  // Tariff, terminal and card in that form are all valid, so only the token check keeps the visits
  // from being recorded.
  EXPECT_TRUE(peer.visits().empty());
}

TEST_F(GuestcardPeerTest, CompaniesCarryTheirTerminalsAndTheUser) {
  json r = get("/process/companies");
  ASSERT_EQ(r["success"], true);
  ASSERT_EQ(r["companies"].size(), 1u);
  const json& c = r["companies"][0];
  EXPECT_EQ(c["name"], "Кафе");
  ASSERT_EQ(c["terminals"].size(), 1u);
  EXPECT_EQ(c["terminals"][0]["id"], 12);
  EXPECT_EQ(c["terminals"][0]["name"], "Зал");
  EXPECT_EQ(r["user"]["email"], "kassa@test.ru");
  EXPECT_EQ(post("/process/companies", "")["message"], "Method not allowed");
}

// Terminal 30 exists but belongs to the other account, 99 exists nowhere, "12x" must not be read
// as 12, and the last path has no id. All get one message, so the reply does not tell a foreign
// terminal from an absent one.
TEST_F(GuestcardPeerTest, TariffsOfOwnTerminalOnly) {
  json r = get("/process/tariffs/12");
  ASSERT_EQ(r["success"], true);
  ASSERT_EQ(r["tariffs"].size(), 3u);
  const json& discount = r["tariffs"][1];
  EXPECT_EQ(discount["id"], 102);
  EXPECT_EQ(discount["pass"], "0");
  EXPECT_EQ(discount["discount"], 15);
  EXPECT_EQ(discount["discountType"], "discount");
  EXPECT_EQ(r["tariffs"][0]["pass"], "1");

  for (const char* path : {"/process/tariffs/30", "/process/tariffs/99", "/process/tariffs/12x", "/process/tariffs/"}) {
    json bad = get(path);
    EXPECT_EQ(bad["success"], false) << path;
    EXPECT_EQ(bad["message"], "Not found") << path;
  }
}

struct VisitCase {
  const char* name;
  std::string form;
  bool success;
  std::string message;
};

// Exactly one code must be sent, and it is looked up among codes of its own kind: 04A10F3B is
// found as nfs_code, in either letter case, but not as qr_code. Terminal 30 does offer tariff 101,
// so that refusal comes from ownership. The bad sum "1%2B5" decodes to "1+5", which is no number.
TEST_F(GuestcardPeerTest, VisitFindsTheCardOrSaysWhy) {
  const VisitCase cases[] = {
      {"nfc card", "tariff_id=101&terminal_id=12&nfs_code=04A10F3B", true, "Визит зарегистрирован"},
      {"nfc in lower case", "tariff_id=101&terminal_id=12&nfs_code=04a10f3b", true, "Визит зарегистрирован"},
      {"qr card", "tariff_id=103&terminal_id=12&qr_code=QR-1", true, "Визит зарегистрирован"},
      {"discount with sum", "tariff_id=102&terminal_id=12&sum=999&qr_code=QR-1", true, "Визит зарегистрирован"},
      {"unknown card", "tariff_id=101&terminal_id=12&nfs_code=DEADBEEF", false, "Not found"},
      {"qr text of an nfc id", "tariff_id=101&terminal_id=12&qr_code=04A10F3B", false, "Not found"},
      {"blocked card", "tariff_id=101&terminal_id=12&qr_code=QR-2", false, "Карта заблокирована"},
      {"no code", "tariff_id=101&terminal_id=12", false, "Нет кода карты"},
      {"both codes", "tariff_id=101&terminal_id=12&qr_code=QR-1&nfs_code=04A10F3B", false, "Нет кода карты"},
      {"discount without sum", "tariff_id=102&terminal_id=12&qr_code=QR-1", false, "Не указана сумма"},
      {"discount with bad sum", "tariff_id=102&terminal_id=12&sum=1%2B5&qr_code=QR-1", false, "Неверная сумма"},
      {"tariff of no terminal", "tariff_id=999&terminal_id=12&qr_code=QR-1", false, "Тариф не найден"},
      {"someone else's terminal", "tariff_id=101&terminal_id=30&qr_code=QR-1", false, "Терминал не найден"},
  };
  size_t accepted = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    json r = post("/process/visit", c.form);
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r["success"], c.success);
    EXPECT_EQ(r["message"], c.message);
    // A bool adds 0 or 1; the four accepted cases make 4, so the check after the loop proves that
    // refused visits leave no record.
    accepted += c.success;
  }
  EXPECT_EQ(peer.visits().size(), accepted);
}

// Tariff 102 takes 15 off each hundred: 999 * 0.85 = 849.15 to pay, while the sum is kept
// undiscounted as 999.
TEST_F(GuestcardPeerTest, AcceptedVisitKeepsTheSumAndWhatIsPaid) {
  json r = post("/process/visit", "tariff_id=102&terminal_id=12&sum=999&nfs_code=04A10F3B");
  ASSERT_EQ(r["success"], true);
  auto visits = peer.visits();
  ASSERT_EQ(visits.size(), 1u);
  EXPECT_EQ(visits[0]["sum"], 999);
  EXPECT_DOUBLE_EQ(visits[0]["toPay"].get<double>(), 849.15);
  EXPECT_EQ(visits[0]["codeType"], "nfc");
  EXPECT_EQ(visits[0]["holder"], "Анна");

  // A tariff that takes no sum ignores one sent anyway.
  post("/process/visit", "tariff_id=101&terminal_id=12&sum=5&qr_code=QR-1");
  // The variable holds a copy, so it is fetched again to see the second visit.
  visits = peer.visits();
  ASSERT_EQ(visits.size(), 2u);
  EXPECT_FALSE(visits[1].contains("sum"));

  // The test endpoint needs no access token and must list the same two visits as the peer object.
  auto res = client().Get("/__visits");
  ASSERT_TRUE(res);
  EXPECT_EQ(json::parse(res->body).size(), 2u);
}

TEST_F(GuestcardPeerTest, UserListAnswersInsideMemberD) {
  // The reply is JSON within JSON: the outer object's "d" is a string that has to be parsed a
  // second time. When either layer is not as expected, the result is null or discarded and never
  // equals a wanted status.
  auto userList = [&](const std::string& body, int* status = nullptr) {
    auto res = client().Post("/", body, "application/json; charset=utf-8");
    if (!res) return json();
    if (status) *status = res->status;
    json outer = json::parse(res->body, nullptr, false);
    if (!outer.is_object() || !outer["d"].is_string()) return json();
    return json::parse(outer["d"].get<std::string>(), nullptr, false);
  };
  json ok = userList(R"({"par":{"action":"userList","token":"tok-kassa"}})");
  EXPECT_EQ(ok["status"], "ok");
  ASSERT_EQ(ok["list"].size(), 1u);
  EXPECT_EQ(ok["list"][0]["login"], "hall@test.ru");

  // Blocking goes by the account's email while its token stays known, hence "fail"; a token that
  // no account has gives "error" below.
  peer.setDeviceBlocked("kassa@test.ru", true);
  EXPECT_EQ(userList(R"({"par":{"action":"userList","token":"tok-kassa"}})")["status"], "fail");

  EXPECT_EQ(userList(R"({"par":{"action":"userList","token":"forged"}})")["status"], "error");
  int status = 0;
  // A body that cannot be parsed still gets a reply wrapped in "d", now with HTTP status 400.
  EXPECT_EQ(userList("not json", &status)["status"], "error");
  EXPECT_EQ(status, 400);
}

TEST_F(GuestcardPeerTest, RecordsEveryRequestWithoutLeakingThePassword) {
  // The port in the name keeps peers running at the same time from sharing a file; a leftover from
  // an earlier run is removed first, as it would spoil the line count.
  const auto recordFile = std::filesystem::temp_directory_path() / ("guestcard-record-" + std::to_string(peer.port()));
  std::filesystem::remove(recordFile);
  ASSERT_TRUE(peer.setRecordFile(recordFile.string()));

  // This is not the account's password, so the login is refused, yet the request must be recorded
  // all the same. The value decodes to "p&w 1", which makes both the raw and the decoded form
  // searchable below.
  post("/auth", "email=kassa%40test.ru&password=p%26w+1", "");
  get("/process/tariffs/12");
  // Waits until both requests are in the record before the list is read by index.
  ASSERT_TRUE(peer.waitForRequests(2));

  auto all = peer.requests();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].method, "POST");
  EXPECT_EQ(all[0].path, "/auth");
  EXPECT_EQ(all[0].field("email"), "kassa@test.ru");
  EXPECT_EQ(all[0].field("password"), "p&w 1");  // decoded, for the tests in process
  EXPECT_EQ(all[0].header("X-Access-Token"), "");
  EXPECT_EQ(all[1].header("x-access-token"), "tok-kassa");
  EXPECT_EQ(peer.requests("GET", "/process/tariffs/12").size(), 1u);

  // What leaves the process shows no password.
  auto res = client().Get("/__requests");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->body.find("p%26w"), std::string::npos);
  EXPECT_EQ(res->body.find("p&w"), std::string::npos);
  json exported = json::parse(res->body);
  ASSERT_EQ(exported.size(), 2u);  // the test endpoint itself is not recorded
  // A form is exported as name and value pairs in the order sent, so [1][1] is the value of the
  // second field, the password.
  EXPECT_EQ(exported[0]["form"][1][1], "***");

  // The record holds one JSON object per line. It is read while the peer still runs, so records
  // have to reach the file as requests come in, not at shutdown.
  std::ifstream in(recordFile);
  std::string line;
  int lines = 0;
  while (std::getline(in, line)) {
    ++lines;
    EXPECT_EQ(line.find("p%26w"), std::string::npos);
    EXPECT_TRUE(json::parse(line, nullptr, false).is_object());
  }
  EXPECT_EQ(lines, 2);
  std::filesystem::remove(recordFile);

  // DELETE on the same endpoint empties the list kept in the peer.
  client().Delete("/__requests");
  EXPECT_TRUE(peer.requests().empty());
}

TEST(GuestcardFixture, BadFixturesAreRefusedWithAReason) {
  struct Case {
    const char* name;
    // Damages a fresh copy of the small fixture, so one case does not carry over into the next.
    std::function<void(json&)> spoil;
  } cases[] = {
      {"no cards", [](json& f) { f.erase("cards"); }},
      {"account without password", [](json& f) { f["accounts"][0].erase("password"); }},
      {"terminal id twice", [](json& f) { f["companies"][1]["terminals"][0]["id"] = 12; }},
      {"terminal id no number", [](json& f) { f["companies"][0]["terminals"][0]["id"] = "a1"; }},
      {"card without code", [](json& f) { f["cards"][0] = {{"holder", "x"}}; }},
  };
  // An empty string means the fixture is valid. The unspoilt one is checked first, or the cases
  // below would prove nothing about the damage they do.
  EXPECT_EQ(peers::GuestcardPeer::checkFixture(smallFixture()), "");
  for (const auto& c : cases) {
    json f = smallFixture();
    c.spoil(f);
    EXPECT_NE(peers::GuestcardPeer::checkFixture(f), "") << c.name;
    // The constructor takes a bad fixture without complaint; the refusal comes from start(), with
    // the reason in error().
    peers::GuestcardPeer peer(f);
    EXPECT_FALSE(peer.start()) << c.name;
    EXPECT_NE(peer.error(), "") << c.name;
  }
}

TEST(GuestcardFixture, DemoFixtureLogsInAndRegistersAVisit) {
  std::string error;
  auto demo = peers::GuestcardPeer::readFixture(peers::GuestcardPeer::demoFixturePath(), error);
  ASSERT_TRUE(demo) << error;
  peers::GuestcardPeer peer(*demo);
  ASSERT_TRUE(peer.start()) << peer.error();
  httplib::Client c("127.0.0.1", peer.port());
  auto login = c.Post("/auth", "email=demo%40liventa.ru&password=demo1234", "application/x-www-form-urlencoded");
  ASSERT_TRUE(login);
  json auth = json::parse(login->body);
  ASSERT_EQ(auth["success"], true);
  httplib::Headers h = {{"x-access-token", auth["token"].get<std::string>()}};
  json companies = json::parse(c.Get("/process/companies", h)->body);
  ASSERT_EQ(companies["companies"].size(), 2u);
  const json terminal = companies["companies"][0]["terminals"][0];
  json tariffs = json::parse(c.Get(("/process/tariffs/" + std::to_string(terminal["id"].get<int>())).c_str(), h)->body);
  // The first demo terminal must offer at least one pass tariff and at least one percentage-like
  // discount tariff without a pass, in any order.
  bool pass = false, discount = false;
  for (const auto& t : tariffs["tariffs"]) {
    pass = pass || t["pass"] == "1";
    discount = discount || (t["pass"] != "1" && t["discount"].get<double>() > 0 && t["discountType"] == "discount");
  }
  EXPECT_TRUE(pass);
  EXPECT_TRUE(discount);
  // These ids are fixed and not taken from the replies above, so the demo fixture must keep tariff
  // 101, terminal 12 and this card.
  auto visit = c.Post("/process/visit", h, "tariff_id=101&terminal_id=12&nfs_code=04A10F3B",
                      "application/x-www-form-urlencoded");
  ASSERT_TRUE(visit);
  EXPECT_EQ(json::parse(visit->body)["success"], true);
}

TEST(GuestcardProgram, PrintsItsPortAndServesUntilTerminated) {
  const std::string program = std::string(LIVENTA_BINARY_DIR) + "/tools/guestcard-peer/guestcard-peer";
  // Port 0 lets the system pick a free one, which the program then reports in its first output
  // line.
  peertest::PeerProcess p(program, {"--port", "0"});
  ASSERT_GT(p.port(), 0) << "first line: " << p.firstLine();
  httplib::Client c("127.0.0.1", p.port());
  // No fixture is named on the command line. "Invalid password" instead of "User not found" shows
  // that the demo account is loaded by default.
  auto res = c.Post("/auth", "email=demo%40liventa.ru&password=wrong", "application/x-www-form-urlencoded");
  ASSERT_TRUE(res);
  EXPECT_EQ(json::parse(res->body)["message"], "Invalid password");
  // Status 0 requires the program to handle SIGTERM and exit by itself; death by the signal would
  // give -1.
  EXPECT_EQ(p.terminate(), 0);
}

TEST(GuestcardProgram, RefusesHostsOtherThanLoopback) {
  const std::string program = std::string(LIVENTA_BINARY_DIR) + "/tools/guestcard-peer/guestcard-peer";
  // The program has to end without a port line. terminate() then only collects the status it
  // exited with, 2.
  peertest::PeerProcess p(program, {"--host", "0.0.0.0"});
  EXPECT_EQ(p.port(), 0);
  EXPECT_EQ(p.terminate(), 2);
}

}  // namespace
