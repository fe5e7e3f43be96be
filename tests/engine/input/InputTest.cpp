/*
 * Feeds touches, taps and keys into Input and checks which listeners hear them, and in what order.
 * A touch goes to the focused object if there is one, otherwise down through the objects under its
 * point from the top until one handles it, and then to the run's own touch listeners. A short,
 * still touch also yields a tap after its end. Keys go to their listeners newest first. Listeners
 * may remove objects, replace themselves or add others while an event is being handled;
 * flushRemoved() then destroys what was removed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/Shapes.h"
#include "engine/input/Input.h"

namespace eng {
namespace {

using P = TouchEvent::Phase;

// Shared by all tests here: squares write to one log, and take() hands it over for comparison.
// Time moves only when a test moves the clock, so durations are exact.
class InputTest : public ::testing::Test {
 protected:
  // A 100 x 100 square at (x, y) in the scene layer that logs what reaches it.
  Rect& square(const std::string& name, double x, double y, bool handles = true) {
    Rect& r = stage.sceneLayer().make<Rect>(100, 100);
    r.x = x;
    r.y = y;
    r.onTouch = [this, name, handles](const TouchEvent& e) {
      // Indexed by the phase's number, so the names must stay in the order of the Phase values.
      const char* ph[] = {"began", "moved", "ended", "cancelled"};
      log.push_back(name + ":" + ph[static_cast<int>(e.phase)]);
      return handles;
    };
    r.onTap = [this, name, handles](const TapEvent&) {
      log.push_back(name + ":tap");
      return handles;
    };
    return r;
  }
  // Empties the log as it returns it, so each check sees only what arrived since the last one.
  std::vector<std::string> take() { return std::exchange(log, {}); }

  Stage stage{800, 1200};
  ManualClock clock;
  // Built from stage and clock, so it has to be declared after both.
  Input input{stage, clock};
  std::vector<std::string> log;
};

// One row of the table: the state given to the object and whether it should then receive touches.
struct Visibility {
  const char* name;
  bool visible;
  double alpha;
  // When true, the object takes touches even if it is hidden or has alpha 0.
  bool hitTestable;
  bool takes;
};

// Joins the fixture with the parameter interface, so that TEST_P bodies can use square(), take()
// and the members.
class HitVisibility : public InputTest, public ::testing::WithParamInterface<Visibility> {};

TEST_P(HitVisibility, DecidesWhetherTouchesAndTapsArrive) {
  const Visibility& v = GetParam();
  Rect& r = square("r", 0, 0);
  r.isVisible = v.visible;
  r.alpha = v.alpha;
  r.isHitTestable = v.hitTestable;
  // tap() plays a full press and release, so an object that is hit logs began, ended and tap, and
  // one that is not hit logs nothing.
  bool handled = input.tap(50, 50);
  EXPECT_EQ(handled, v.takes);
  if (v.takes)
    EXPECT_EQ(take(), (std::vector<std::string>{"r:began", "r:ended", "r:tap"}));
  else
    EXPECT_TRUE(take().empty());
}

// The alpha limit is zero itself: 0.01 still takes touches, while 0 takes them only with
// isHitTestable.
INSTANTIATE_TEST_SUITE_P(Table, HitVisibility,
                         ::testing::Values(Visibility{"shown", true, 1, false, true},
                                           Visibility{"hidden", false, 1, false, false},
                                           Visibility{"transparent", true, 0, false, false},
                                           Visibility{"almostTransparent", true, 0.01, false, true},
                                           Visibility{"hiddenButHitTestable", false, 1, true, true},
                                           Visibility{"transparentButHitTestable", true, 0, true, true}),
                         [](const auto& info) { return info.param.name; });

// The child is visible by its own settings; the hidden parent alone must keep the tap away.
TEST_F(InputTest, HiddenGroupHidesItsChildrenFromTouches) {
  Group& g = stage.sceneLayer().make<Group>();
  Rect& r = g.make<Rect>(100, 100);
  bool got = false;
  r.onTap = [&](const TapEvent&) { return got = true; };
  g.isVisible = false;
  EXPECT_FALSE(input.tap(10, 10));
  EXPECT_FALSE(got);
}

TEST_F(InputTest, FallsThroughFromTheTopUntilHandled) {
  square("bottom", 0, 0);
  square("middle", 0, 0);
  square("top", 0, 0, false);
  square("elsewhere", 500, 500);
  EXPECT_TRUE(input.tap(50, 50));
  // "top" declines each event, so it passes on to "middle", which handles it and keeps it from
  // "bottom". Both touch phases are finished before the tap is sent, and the tap makes its own way
  // down from the top.
  EXPECT_EQ(take(), (std::vector<std::string>{"top:began", "middle:began", "top:ended", "middle:ended",
                                              "top:tap", "middle:tap"}));
  // Nothing handles it: every listener under the point is asked, and the answer is false.
  square("lone", 300, 300, false);
  // Only a Began is sent, so one entry is expected, with no end and no tap.
  EXPECT_FALSE(input.touch(P::Began, 350, 350));
  EXPECT_EQ(take(), (std::vector<std::string>{"lone:began"}));
}

// A press does not bind later phases to the object it began on. The touch ends 200 units from its
// start, so no tap follows for either square.
TEST_F(InputTest, WithoutFocusEachPhaseIsHitTestedAtItsOwnPoint) {
  square("a", 0, 0);
  square("b", 200, 0);
  input.touch(P::Began, 50, 50);
  clock.advance(50);
  input.touch(P::Moved, 250, 50);
  input.touch(P::Ended, 250, 50);
  EXPECT_EQ(take(), (std::vector<std::string>{"a:began", "b:moved", "b:ended"}));
}

TEST_F(InputTest, FocusTakesEveryPhaseAndClearsWhenItsObjectDies) {
  Rect& a = square("a", 0, 0);
  square("b", 200, 0);
  a.onTouch = [&](const TouchEvent& e) {
    log.push_back("a:" + std::to_string(static_cast<int>(e.phase)));
    // Taking the focus during Began is what brings the later phases here, wherever the point goes.
    if (e.phase == P::Began) stage.setFocus(&a);
    return true;
  };
  input.touch(P::Began, 50, 50);
  input.touch(P::Moved, 250, 50);  // over b, but a holds the focus
  input.touch(P::Ended, 600, 600);
  EXPECT_EQ(take(), (std::vector<std::string>{"a:0", "a:1", "a:2"}));
  // The end of a touch does not release the focus. A listener that takes it has to give it back,
  // or the object has to be destroyed, as happens next.
  EXPECT_EQ(stage.focus(), &a);
  a.removeSelf();
  flushRemoved();
  EXPECT_EQ(stage.focus(), nullptr);
  input.tap(250, 50);
  EXPECT_EQ(take(), (std::vector<std::string>{"b:began", "b:ended", "b:tap"}));
}

// The square under the point is not asked while something else holds the focus. The event counts
// as unhandled, because the focused object has no listener to accept it.
TEST_F(InputTest, FocusOnObjectWithoutTouchListenerSwallows) {
  square("a", 0, 0);
  Rect& plain = stage.sceneLayer().make<Rect>(10, 10);
  stage.setFocus(&plain);
  EXPECT_FALSE(input.touch(P::Began, 50, 50));
  EXPECT_TRUE(take().empty());
}

// One row of the table: the route and length of a touch, and whether a tap should follow.
struct TapCase {
  const char* name;
  std::vector<std::pair<double, double>> path;  // moves after the start at 50,50
  double duration;
  bool tap;
};

class TapSynthesis : public InputTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapSynthesis, OnlyShortStillTouchesTap) {
  const TapCase& c = GetParam();
  square("r", 0, 0);
  input.touch(P::Began, 50, 50);
  for (auto [x, y] : c.path) input.touch(P::Moved, x, y);
  clock.advance(c.duration);
  // The touch is lifted where the last move left it, or at the start point if it never moved.
  auto end = c.path.empty() ? std::pair{50.0, 50.0} : c.path.back();
  input.touch(P::Ended, end.first, end.second);
  auto got = take();
  // The square logs at least the Began, so back() has an element to read. A tap, when there is
  // one, comes after the end and so is last.
  EXPECT_EQ(got.back() == "r:tap", c.tap);
}

// Time and movement are tested apart: 999 ms still taps and 1000 does not, a wobble of about 6
// units is allowed and 20 is too far. "draggedAndBack" lifts exactly where it began, so the
// farthest point reached must count, not the final distance.
INSTANTIATE_TEST_SUITE_P(Table, TapSynthesis,
                         ::testing::Values(TapCase{"still", {}, 100, true},
                                           TapCase{"smallWobble", {{55, 53}, {52, 50}}, 300, true},
                                           TapCase{"dragged", {{50, 70}}, 100, false},
                                           TapCase{"draggedAndBack", {{50, 90}, {50, 50}}, 100, false},
                                           TapCase{"tooLong", {}, 1000, false},
                                           TapCase{"justShortEnough", {}, 999, true}),
                         [](const auto& info) { return info.param.name; });

// The touch is short and still, so only its Cancelled phase can be the reason that no tap follows.
TEST_F(InputTest, CancelledTouchMakesNoTap) {
  square("r", 0, 0);
  input.touch(P::Began, 50, 50);
  input.touch(P::Cancelled, 50, 50);
  EXPECT_EQ(take(), (std::vector<std::string>{"r:began", "r:cancelled"}));
}

TEST_F(InputTest, EventsCarryStartPointAndTimes) {
  Rect& r = square("r", 0, 0);
  std::vector<TouchEvent> seen;
  r.onTouch = [&](const TouchEvent& e) {
    seen.push_back(e);
    return true;
  };
  // A start other than 0 keeps startTime apart from a field left at its default; 40 ms later, time
  // reads 1040 while startTime is still 1000.
  clock.set(1000);
  input.touch(P::Began, 10, 20);
  clock.advance(40);
  input.touch(P::Moved, 30, 60);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].xStart, 10);
  EXPECT_EQ(seen[1].yStart, 20);
  EXPECT_EQ(seen[1].x, 30);
  EXPECT_EQ(seen[1].startTime, 1000);
  EXPECT_EQ(seen[1].time, 1040);
}

// The top listener removes its own object and the one below it: dispatch goes
// on safely (ASan) and skips the removed one.
TEST_F(InputTest, TapListenerRemovingObjectsIsSafe) {
  square("bottom", 0, 0);
  Rect& middle = square("middle", 0, 0);
  Rect& top = square("top", 0, 0);
  top.onTap = [&](const TapEvent&) {
    log.push_back("top:tap");
    middle.removeSelf();
    // The object leaves the tree but lives until flushRemoved(), so the closure running here is
    // not destroyed under itself.
    top.removeSelf();
    return false;
  };
  // Without touch listeners these two let the press and release through, so only "bottom" logs
  // them.
  top.onTouch = nullptr;
  middle.onTouch = nullptr;
  input.tap(50, 50);
  flushRemoved();
  auto got = take();
  // "middle" was under the point when the tap began but was removed before its turn, so the tap
  // goes from "top" straight to "bottom".
  EXPECT_EQ(got, (std::vector<std::string>{"bottom:began", "bottom:ended", "top:tap", "bottom:tap"}));
  EXPECT_EQ(stage.sceneLayer().numChildren(), 1);
}

TEST_F(InputTest, ListenerReplacingItselfDuringDispatchIsSafe) {
  Rect& r = square("r", 0, 0);
  int calls = 0;
  r.onTap = [&](const TapEvent&) {
    ++calls;
    r.onTap = [&](const TapEvent&) { return ++calls > 0; };  // destroys the running closure's original
    return true;
  };
  input.tap(50, 50);
  input.tap(50, 50);
  // The first tap counts in the original listener and the second in its replacement, one each.
  EXPECT_EQ(calls, 2);
}

// The newest listener, c, is asked first. On "back", b accepts and a is not reached; on
// "volumeUp", b declines and a gets its turn.
TEST_F(InputTest, KeyListenersNewestFirstUntilHandled) {
  std::vector<std::string> order;
  auto a = input.addKeyListener([&](const KeyEvent&) {
    order.push_back("a");
    return true;
  });
  auto b = input.addKeyListener([&](const KeyEvent& e) {
    order.push_back("b");
    return e.keyName == "back";
  });
  auto c = input.addKeyListener([&](const KeyEvent&) {
    order.push_back("c");
    return false;
  });
  EXPECT_TRUE(input.key({"back", KeyEvent::Phase::Down}));
  EXPECT_EQ(order, (std::vector<std::string>{"c", "b"}));
  order.clear();
  EXPECT_TRUE(input.key({"volumeUp", KeyEvent::Phase::Down}));
  EXPECT_EQ(order, (std::vector<std::string>{"c", "b", "a"}));
  // Cancelling the handle unregisters the listener, so the next key finds nobody to accept it.
  a.cancel();
  order.clear();
  EXPECT_FALSE(input.key({"volumeUp", KeyEvent::Phase::Up}));
  EXPECT_EQ(order, (std::vector<std::string>{"c", "b"}));
}

TEST_F(InputTest, KeyListenerMayRemoveItselfAndItsObject) {
  // A layer's listener: on "back" it unregisters itself, removes its layer and
  // answers handled; a second back goes past it.
  Rect& layer = stage.overlayLayer().make<Rect>(800, 1200);
  int under = 0, closes = 0;
  auto base = input.addKeyListener([&](const KeyEvent&) {
    ++under;
    return false;
  });
  Handle h;
  h = input.addKeyListener(
      [&](const KeyEvent& e) {
        if (e.keyName != "back") return false;
        ++closes;
        // h is captured by reference, since it receives its value only after this closure has been
        // made.
        h.cancel();
        layer.removeSelf();
        return true;
      },
      layer.lifeToken());
  EXPECT_TRUE(input.key({"back", KeyEvent::Phase::Down}));
  flushRemoved();
  // With the layer's listener gone, this key reaches the base listener, which declines it. That is
  // its only call, because the first "back" was handled above it.
  EXPECT_FALSE(input.key({"back", KeyEvent::Phase::Down}));
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(under, 1);
  EXPECT_EQ(input.keyListeners(), 1u);
}

TEST_F(InputTest, KeyListenerOfADeadOwnerIsNeverCalled) {
  auto owner = std::make_shared<int>(0);
  bool called = false;
  // detach() gives up control through the handle, so from here the listener's life depends on the
  // owner alone.
  input.addKeyListener([&](const KeyEvent&) { return called = true; }, owner).detach();
  owner.reset();
  EXPECT_FALSE(input.key({"back", KeyEvent::Phase::Down}));
  EXPECT_FALSE(called);
  // A listener whose owner has died also stops being counted, though nobody cancelled it.
  EXPECT_EQ(input.keyListeners(), 0u);
}

TEST_F(InputTest, RunTouchListenersGetWhatNoObjectHandled) {
  square("top", 0, 0);
  square("passes", 200, 0, false);
  std::vector<std::string> run;
  auto older = input.addTouchListener([&](const TouchEvent&) {
    run.push_back("older");
    return true;
  });
  auto newer = input.addTouchListener([&](const TouchEvent&) {
    run.push_back("newer");
    return false;
  });
  EXPECT_TRUE(input.touch(P::Began, 50, 50));
  EXPECT_TRUE(run.empty()) << "the square handled it";
  // None of these presses is ended, so each has its own third argument. The square declines this
  // one, and it passes to the run's listeners, newest first.
  EXPECT_TRUE(input.touch(P::Began, 250, 50, 1));
  EXPECT_EQ(run, (std::vector<std::string>{"newer", "older"}));
  older.cancel();
  run.clear();
  EXPECT_FALSE(input.touch(P::Began, 500, 500, 2));
  EXPECT_EQ(run, (std::vector<std::string>{"newer"}));
  EXPECT_EQ(input.touchListeners(), 1u);
}

TEST_F(InputTest, KeyListenerAddedDuringDispatchWaitsForTheNextKey) {
  int late = 0;
  Handle added;
  auto first = input.addKeyListener([&](const KeyEvent&) {
    // The check on added keeps this from registering a second listener on the next key.
    if (!added.active()) added = input.addKeyListener([&](const KeyEvent&) { return ++late > 0; });
    return false;
  });
  EXPECT_FALSE(input.key({"menu", KeyEvent::Phase::Down}));
  EXPECT_EQ(late, 0);
  // The late listener is now the newest, so it is asked first and handles the key.
  EXPECT_TRUE(input.key({"menu", KeyEvent::Phase::Down}));
  EXPECT_EQ(late, 1);
}

}  // namespace
}  // namespace eng
