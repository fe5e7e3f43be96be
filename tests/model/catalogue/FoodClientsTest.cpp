#include <gtest/gtest.h>

#include <set>

#include "engine/net/Multipart.h"
#include "model/catalogue/DataProvider.h"
#include "model/catalogue/FoodReply.h"
#include "model/catalogue/Listing.h"
#include "model/catalogue/OrderConnector.h"
#include "tests/main/AppRun.h"
#include "tools/foodservice-peer/FoodServicePeer.h"

namespace app::test {
namespace {

struct FoodRun : AppRun {
  peers::FoodServicePeer peer;
  FoodRun() {
    EXPECT_TRUE(peer.start()) << peer.error();
    app->settings.raw["foodListingUrl"] = peer.listingUrl();
    app->settings.raw["clientListingUrl"] = peer.clientListingUrl();
    app->settings.raw["orderServiceUrl"] = peer.orderUrl();
  }
  // Stops as soon as nothing is in flight. In a chain, a reply has to start the next request
  // before this check sees the client idle. The limit of 100 rounds keeps a stuck request from
  // hanging the test.
  void settle() {
    for (int i = 0; i < 100 && rt->http.inFlight(); ++i) run(50);
  }
  // The paths in the order the service logged them, which lets a test check a whole chain of calls
  // at once.
  std::vector<std::string> paths() {
    std::vector<std::string> out;
    for (auto& r : peer.requests()) out.push_back(r.path);
    return out;
  }
  // Joins all trace events into one text, so a search for a secret covers every member of every
  // event.
  std::string traceText() const {
    std::string all;
    for (auto& e : rt->trace.events()) all += e.dump() + "\n";
    return all;
  }
};

TEST(DataProvider, LogsInAndFetchesTheListing) {
  FoodRun run;
  std::vector<Value> got;
  DataProvider dp(*run.app);
  dp.login([&](const Value& d) { got.push_back(d); });
  run.settle();
  // The callback gets the data of the listing and not the reply to the login, hence one call with
  // two entries.
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].size(), 2u);
  auto login = run.peer.requests().at(0);
  EXPECT_EQ(login.header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(login.header("Accept-Language"), "en-US");
  EXPECT_EQ(login.field("email"), "terminal@liventa.ru");
  // The account's password stays out of the trace.
  EXPECT_EQ(run.traceText().find("lvnt-food"), std::string::npos);
}

TEST(DataProvider, ARefusedLoginStillPostsTheListingEmpty) {
  FoodRun run;
  run.app->settings.raw["foodListingPassword"] = "wrong";
  int got = 0;
  DataProvider dp(*run.app);
  dp.login([&](const Value&) { ++got; });
  run.settle();
  // The provider does not stop at a refused login: the listing request follows anyway, with an
  // empty body. The callback waits for a good listing and does not run.
  EXPECT_EQ(run.paths(), (std::vector<std::string>{"/listing/login", "/listing/listing"}));
  EXPECT_EQ(run.peer.requests().at(1).body, "");
  EXPECT_EQ(got, 0);  // the service refuses the listing too
}

TEST(Listing, WithAndWithoutAParent) {
  FoodRun run;
  bool done = false;
  // A listing sends its request on construction, with no separate call to start it. An empty
  // parent gives an empty body.
  Listing top(*run.app, "", [&] { done = true; });
  Listing inner(*run.app, "g1");
  run.settle();
  EXPECT_TRUE(done);
  auto reqs = run.peer.requests();
  ASSERT_EQ(reqs.size(), 2u);
  // Both requests are open at the same time and may arrive in either order, so the bodies are
  // compared as a set.
  std::set<std::string> bodies{reqs[0].body, reqs[1].body};
  EXPECT_EQ(bodies, (std::set<std::string>{"", "parent=g1"}));
  ASSERT_EQ(top.entries().size(), 2u);
  const auto& group = top.entries()[0];
  EXPECT_EQ(group.type, "group");
  EXPECT_EQ(group.recs, Value::array({"i1", "i2"}));
  // These are optional members, and the test is for presence and not for value: a price of 0 would
  // count as set. A group has recs but no price, and the item further down is the other way round.
  EXPECT_FALSE(group.price || group.priority || group.ingridients);
  const auto& note = top.entries()[1];
  EXPECT_FALSE(note.recs || note.price);
  EXPECT_EQ(note.images, Value::array({"n1.jpg"}));
  ASSERT_EQ(inner.entries().size(), 2u);
  const auto& item = inner.entries()[0];
  EXPECT_EQ(item.id, "i1");
  EXPECT_EQ(item.parentId, "g1");
  EXPECT_EQ(item.desc, "Со сметаной");
  EXPECT_EQ(item.price, 250);
  EXPECT_EQ(item.priority, 2);
  EXPECT_EQ(item.ingridients, Value::array({"свёкла", "капуста"}));
  EXPECT_FALSE(item.recs);
}

TEST(Listing, RepliesThatAreNotOk) {
  // A type other than "ok" fails the whole reply, even with a proper data list beside it.
  EXPECT_FALSE(parseListing(R"({"type":"error","data":[]})"));
  EXPECT_FALSE(parseListing("nonsense"));
  // The first two elements have no header object and are dropped without failing the rest.
  auto some = parseListing(R"({"type":"ok","data":[1,{"header":2},{"header":{"uid":"a","type":"item"}}]})");
  ASSERT_TRUE(some);
  ASSERT_EQ(some->size(), 1u);
  // An item without ingredients gets an empty list, whereas for the group above the member stays
  // unset.
  EXPECT_EQ((*some)[0].ingridients, Value::array());
}

TEST(OrderConnector, AnUnknownDeviceRegistersOnceAndLogsInAgain) {
  FoodRun run;
  OrderConnector oc(*run.app);
  EXPECT_EQ(oc.account().size(), 32u);
  std::vector<Value> got;
  oc.login([&](const Value& d) { got.push_back(d); });
  run.settle();
  // The first login is refused because the service does not know the device. The client registers
  // the account, logs in again and then fetches the orders, all from one login call.
  EXPECT_EQ(run.paths(), (std::vector<std::string>{"/order/login", "/order/registration", "/order/login",
                                                   "/order/orders"}));
  EXPECT_EQ(run.peer.registrations(), std::vector<std::string>{oc.account()});
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].size(), 2u);
  auto login = run.peer.requests().at(0);
  EXPECT_EQ(login.field("login"), oc.account());
  EXPECT_EQ(login.field("password"), oc.account());
  // The account serves as both login and password, so it has to stay out of the trace like a
  // password.
  EXPECT_EQ(run.traceText().find(oc.account()), std::string::npos);
}

TEST(OrderConnector, AServiceThatKeepsRefusingGetsOneRegistration) {
  FoodRun run;
  run.peer.setRefuseLogins(true);
  OrderConnector oc(*run.app);
  int got = 0;
  oc.login([&](const Value&) { ++got; });
  run.settle();
  // After registering, a second refusal ends the chain. Without that stop the client would go on
  // registering and logging in for as long as the service refuses.
  EXPECT_EQ(run.paths(), (std::vector<std::string>{"/order/login", "/order/registration", "/order/login"}));
  EXPECT_EQ(got, 0);
}

TEST(OrderConnector, AlreadyLoggedInGoesToTheOrders) {
  FoodRun run;
  OrderConnector oc(*run.app);
  // The service already knows this device and holds it as logged in. The client takes its answer
  // as good enough and goes on to the orders, without registering.
  run.peer.addDevice(oc.account(), true);
  int got = 0;
  oc.login([&](const Value&) { ++got; });
  run.settle();
  EXPECT_EQ(run.paths(), (std::vector<std::string>{"/order/login", "/order/orders"}));
  EXPECT_EQ(got, 1);
}

TEST(OrderConnector, TheIndicatorComesDownOnEveryEnding) {
  FoodRun run;
  OrderConnector oc(*run.app);
  oc.login(nullptr);
  run.settle();
  auto& activity = run.rt->native.activity();
  Value item;
  oc.getItem("i1", [&](const Value& d) { item = d; });
  EXPECT_TRUE(activity.isShown());
  run.settle();
  EXPECT_FALSE(activity.isShown());
  EXPECT_EQ(item["title"], "Борщ");
  EXPECT_EQ(run.peer.requests().back().body, "uid=i1");
  oc.getItem("none", nullptr);
  run.settle();
  EXPECT_FALSE(activity.isShown());
  run.rt->http.setNetworkOn(false);
  oc.getItem("i1", nullptr);
  run.settle();
  EXPECT_FALSE(activity.isShown());
}

TEST(OrderConnector, SubmitsTheOrderAsMultipart) {
  FoodRun run;
  auto p = run.rt->fs.path("pay.jpg", eng::Dir::Documents);
  std::filesystem::create_directories(p.parent_path());
  static const char raw[] = "\xff\xd8\r\n--not a boundary\r\n\0end";
  const std::string bytes(raw, sizeof raw - 1);
  std::ofstream(p, std::ios::binary) << bytes;
  OrderConnector oc(*run.app);
  oc.login(nullptr);
  run.settle();
  oc.submitOrder("pay.jpg", "PAY-77");
  run.settle();
  auto orders = run.peer.orders();
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].paymentId, "PAY-77");
  EXPECT_EQ(orders[0].image.name, "image");
  EXPECT_EQ(orders[0].image.fileName, "pay.jpg");
  EXPECT_EQ(orders[0].image.contentType, "image/jpg");
  EXPECT_EQ(orders[0].image.bytes, bytes);
  EXPECT_EQ(run.peer.requests().back().path, "/order/order_create");
}

// The service answers only the session its login opened; the client's own
// road (login, then the calls) is what the tests above take.
TEST(OrderConnector, CallsOutsideASessionAreRefused) {
  FoodRun run;
  const auto pay = run.rt->fs.path("pay.jpg", eng::Dir::Documents);
  std::filesystem::create_directories(pay.parent_path());
  std::ofstream(pay, std::ios::binary) << "\xff\xd8 paid";
  std::ofstream(run.rt->fs.path("none.jpg", eng::Dir::Documents), std::ios::binary).flush();
  run.peer.addDevice("another-device", true);
  OrderConnector oc(*run.app);
  int got = 0;
  oc.getOrders([&](const Value&) { ++got; });
  oc.getItem("i1", [&](const Value&) { ++got; });
  oc.submitOrder("pay.jpg", "PAY-1");
  run.settle();
  EXPECT_EQ(got, 0);
  EXPECT_TRUE(run.peer.orders().empty());
  EXPECT_NE(run.traceText().find("@ getOrders: Требуется вход"), std::string::npos);

  // Logged in: an order without its picture is still refused.
  oc.login([&](const Value&) { ++got; });
  run.settle();
  EXPECT_EQ(got, 1);
  oc.submitOrder("none.jpg", "PAY-2");
  run.settle();
  EXPECT_TRUE(run.peer.orders().empty());

  // Logout ends this session only.
  EXPECT_EQ(run.peer.sessions(), 2u);
  oc.logout(nullptr);
  run.settle();
  EXPECT_EQ(run.peer.sessions(), 1u);
  oc.getOrders([&](const Value&) { ++got; });
  run.settle();
  EXPECT_EQ(got, 1);
}

TEST(OrderConnector, LogoutCallsBack) {
  FoodRun run;
  OrderConnector oc(*run.app);
  bool out = false;
  oc.logout([&] { out = true; });
  run.settle();
  EXPECT_TRUE(out);
}

TEST(OrderConnector, DestroyedWhileWaitingRunsNothing) {
  FoodRun run;
  int got = 0;
  {
    OrderConnector oc(*run.app);
    oc.login([&](const Value&) { ++got; });
    oc.getItem("i1", [&](const Value&) { ++got; });
  }
  // Destroying the client lowers the indicator at once, before the app runs on. Both callbacks
  // refer to got, and the run below gives late replies the chance to reach them, which they must
  // not.
  EXPECT_FALSE(run.rt->native.activity().isShown());
  run.run(1000);
  EXPECT_EQ(got, 0);
}

// What a reply text should parse to. An error that belongs to the password is expected in both
// fields, so a view can show it in general or beside the password.
struct ReplyCase {
  const char* text;
  std::string type;
  std::optional<std::string> error, passwordError;
};

class FoodReplies : public ::testing::TestWithParam<ReplyCase> {};

// Each text gives a reply even when its errors have an odd shape, so a caller still gets the type.
TEST_P(FoodReplies, ReadsTypeAndErrors) {
  auto r = parseFoodReply(GetParam().text);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->type, GetParam().type);
  EXPECT_EQ(r->error, GetParam().error);
  EXPECT_EQ(r->passwordError, GetParam().passwordError);
}

// The errors may be a list or an object keyed by field. An empty password list, a number in the
// list or a plain string gives no error text, and a missing type reads as empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, FoodReplies,
    ::testing::Values(ReplyCase{R"({"type":"ok","data":[]})", "ok", std::nullopt, std::nullopt},
                      ReplyCase{R"({"type":"error","errors":["Вход уже выполнен."]})", "error",
                                "Вход уже выполнен.", std::nullopt},
                      ReplyCase{R"({"type":"error","errors":{"password":["Неверный логин или пароль."]}})",
                                "error", "Неверный логин или пароль.", "Неверный логин или пароль."},
                      ReplyCase{R"({"type":"error","errors":{"password":[]}})", "error", std::nullopt,
                                std::nullopt},
                      ReplyCase{R"({"type":"error","errors":[5]})", "error", std::nullopt, std::nullopt},
                      ReplyCase{R"({"errors":"x"})", "", std::nullopt, std::nullopt}));

TEST(Multipart, BuildsWhatTheServiceParses) {
  // The fixed boundary allows a comparison byte for byte. The quote in the file name becomes %22,
  // since a bare one would end the quoted name early, while the line break in the file's bytes
  // passes unchanged.
  eng::Multipart m("XyZ");
  m.addField("paymentID", "42").addFile("image", "a\"b.jpg", "image/jpg", "ab\r\ncd");
  EXPECT_EQ(m.contentType(), "multipart/form-data; boundary=XyZ");
  EXPECT_EQ(m.body(),
            "--XyZ\r\nContent-Disposition: form-data; name=\"paymentID\"\r\n\r\n42\r\n"
            "--XyZ\r\nContent-Disposition: form-data; name=\"image\"; filename=\"a%22b.jpg\"\r\n"
            "Content-Type: image/jpg\r\n\r\nab\r\ncd\r\n--XyZ--\r\n");
  // The service's own parser reads the body back, so the builder is checked against the side that
  // has to understand it.
  auto parts = peers::parseMultipart(m.contentType(), m.body());
  ASSERT_TRUE(parts);
  ASSERT_EQ(parts->size(), 2u);
  EXPECT_EQ((*parts)[1].bytes, "ab\r\ncd");
  // Without a given boundary each body gets a new one.
  EXPECT_NE(eng::Multipart().boundary(), eng::Multipart().boundary());
}

}  // namespace
}  // namespace app::test
