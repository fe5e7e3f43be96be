/*
 * Checks how reachability events for a host become an on/off state, a notice to the user or a
 * callback. The fixture's Reachability object reports to NetworkStatus and Ping when it is polled,
 * so nothing is heard until step() runs. One peer listens on a local port and another port is
 * closed, which gives a host that answers and one that does not.
 */
#include "controller/net/NetworkStatus.h"

#include <gtest/gtest.h>

#include "tests/support/HttpPeer.h"

namespace app {
namespace {

// Keeps each notice as a text and kind pair, in the order they were said.
struct Notices : NoticeBoard {
  std::vector<std::pair<std::string, std::string>> said;
  void say(const std::string& text, const std::string& kind) override { said.emplace_back(text, kind); }
};

struct ReachTest : ::testing::Test {
  eng::Trace trace;
  eng::Http http{trace};
  // Built on http, so http must be declared above it.
  eng::Reachability reach{http, 1000, 2000};
  testsup::HttpPeer peer;
  std::string up = "127.0.0.1:" + std::to_string(peer.port());
  std::string down = "127.0.0.1:" + std::to_string(testsup::closedPort());
  Labels labels{{"connectionOK", "Связь есть"}, {"noConnection", "Нет связи"}};
  Notices inf;
  double now = 0;

  // Time adds up over the calls, so each poll sees a later moment than the one before.
  void step(double ms = 1000) {
    now += ms;
    reach.poll(now, 3000);
  }
};

TEST_F(ReachTest, NetworkStatusFollowsTheWatchedHost) {
  NetworkStatus ns(&reach, trace, up);
  EXPECT_EQ(ns.url, up);
  EXPECT_FALSE(ns.isOn());  // no event yet
  step();
  EXPECT_TRUE(ns.isOn());
  http.setNetworkOn(false);
  step();
  EXPECT_FALSE(ns.isOn());
  EXPECT_FALSE(ns.getStatus());

  // Moves the watch to the closed port. The network is switched on again afterwards, so a listener
  // left on the old host would turn the state on and fail the last check.
  ns.init(down);
  http.setNetworkOn(true);
  step();
  EXPECT_EQ(ns.url, down);
  EXPECT_FALSE(ns.isOn());
}

TEST_F(ReachTest, CellularOnlyCountsAsOn) {
  NetworkStatus ns(nullptr, trace, up);
  EXPECT_EQ(trace.eventsOf("console").back()["line"], "Network reachability not supported on this platform.");
  // Events are fed in by hand, since a null Reachability sends none. The second flag alone is
  // enough for on; with both false the state is off.
  ns.onEvent({false, true});
  EXPECT_TRUE(ns.isOn());
  ns.onEvent({false, false});
  EXPECT_FALSE(ns.isOn());
}

TEST_F(ReachTest, EachChangeAfterCheckShowsOneNotice) {
  Ping pinger(&reach, trace, &inf, labels, up, down);
  pinger.check();
  pinger.check();  // asked again: still one listener for the host
  step();
  step();  // no change, no notice
  http.setNetworkOn(false);
  step();
  http.setNetworkOn(true);
  step();
  using N = std::pair<std::string, std::string>;
  // The first poll counts as a change, so it gives a notice. The second step adds none, and
  // switching off and on adds one each: three in all.
  EXPECT_EQ(inf.said, (std::vector<N>{{"Связь есть", ""}, {"Нет связи", ""}, {"Связь есть", ""}}));
}

TEST_F(ReachTest, PingTellsTheCallerAboutTheSecondHost) {
  Ping pinger(&reach, trace, &inf, labels, up, down);
  std::vector<bool> heard;
  pinger.ping([&](bool on) { heard.push_back(on); });
  step();
  // ping() watches the last host passed to Ping, here the closed port, and answers through the
  // callback without a notice.
  EXPECT_EQ(heard, std::vector<bool>{false});
  EXPECT_TRUE(inf.said.empty());
}

TEST_F(ReachTest, WithoutReachabilityNothingIsWatched) {
  Ping pinger(nullptr, trace, &inf, labels, up, down);
  pinger.check();
  EXPECT_EQ(trace.eventsOf("console").back()["line"], "Network reachability not supported.");
  pinger.ping([](bool) { FAIL(); });
  step();
  EXPECT_TRUE(inf.said.empty());
}

TEST_F(ReachTest, NoHostConfiguredWatchesNothing) {
  NetworkStatus ns(&reach, trace, "");
  Ping pinger(&reach, trace, &inf, labels, "", "");
  pinger.check();
  step();
  EXPECT_FALSE(ns.isOn());
  EXPECT_TRUE(inf.said.empty());
}

// Both watchers die before the first poll. Their listeners must go with them, or the poll would
// call into freed objects.
TEST_F(ReachTest, DestroyedWatcherHearsNothing) {
  auto pinger = std::make_unique<Ping>(&reach, trace, &inf, labels, up, down);
  pinger->check();
  auto ns = std::make_unique<NetworkStatus>(&reach, trace, up);
  pinger.reset();
  ns.reset();
  step();
  EXPECT_TRUE(inf.said.empty());
}

}  // namespace
}  // namespace app
