/*
 * Polls a reachability watcher by hand against a peer on the loopback address and records what its
 * callbacks report. step() adds to a plain number and passes it to poll(), so the tests decide how
 * much time has gone by. A watch ends with its handle, or, once detached, with the owner whose
 * token it was given.
 */
#include "engine/net/Reachability.h"

#include <gtest/gtest.h>

#include "tests/support/HttpPeer.h"

namespace {

struct Owner : eng::Tracked {};

class ReachabilityTest : public ::testing::Test {
 protected:
  void step(double dtMs) {
    now += dtMs;
    reach.poll(now, 2000);
  }
  eng::Trace trace;
  eng::Http http{trace};
  eng::Reachability reach{http, 1000, 500};
  testsup::HttpPeer peer;
  double now = 0;
  std::vector<bool> seen;
};

TEST_F(ReachabilityTest, ReportsTheFirstStateAndEachChange) {
  auto h = reach.watch("127.0.0.1", peer.port(), [&](const eng::ReachEvent& e) {
    EXPECT_FALSE(e.isReachableViaCellular);
    seen.push_back(e.isReachable);
  });
  step(0);
  EXPECT_EQ(seen, std::vector<bool>{true});
  step(1000);
  step(1000);
  EXPECT_EQ(seen, std::vector<bool>{true}) << "no event without a change";
  http.setNetworkOn(false);
  // Just 16 ms pass here, against 1000 in the steps above, so the event has to come from the
  // switch and not from a long wait.
  step(16);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  http.setNetworkOn(true);
  step(16);
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true})) << "the switch is noticed at once";
}

TEST_F(ReachabilityTest, AHostThatRefusesIsUnreachable) {
  auto h = reach.watch("127.0.0.1", testsup::closedPort(), [&](const eng::ReachEvent& e) { seen.push_back(e.isReachable); });
  step(0);
  EXPECT_EQ(seen, std::vector<bool>{false});
}

TEST_F(ReachabilityTest, NothingReachesADeadOwnerOrACancelledWatch) {
  auto owner = std::make_unique<Owner>();
  Owner* raw = owner.get();
  reach.watch("127.0.0.1", peer.port(), [raw, this](const eng::ReachEvent&) { seen.push_back(raw != nullptr); },
              owner->lifeToken())
      .detach();
  // A detached watch has no handle left to cancel it, so the owner's token is what must end it.
  // The callback compares raw with null and doesn't dereference it.
  owner.reset();
  {
    auto h = reach.watch("127.0.0.1", peer.port(), [&](const eng::ReachEvent&) { seen.push_back(true); });
  }
  step(0);
  http.setNetworkOn(false);
  step(1000);
  EXPECT_TRUE(seen.empty());
  EXPECT_FALSE(reach.busy());
}

}  // namespace
