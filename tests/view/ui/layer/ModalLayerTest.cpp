// The conventions every modal layer keeps, shown on the basic layers.
#include <gtest/gtest.h>

#include <set>

#include "tests/view/ui/layer/LayerRun.h"
#include "view/ui/button/ButtonPic.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/layer/BlackBox.h"
#include "view/ui/layer/Layer.h"
#include "view/ui/layer/LayerBasic.h"
#include "view/ui/layer/LayerEdit.h"
#include "view/ui/layer/TwoOptionsBox.h"
#include "view/ui/text/Text.h"

namespace app::layertest {
namespace {

// Records what a layer reports on closing. fn() captures this object's address, so a Closed must
// stay in place and outlive any callback that can still run.
struct Closed {
  int calls = 0;
  std::string status;
  Value data;
  LayerBasic::OnClose fn() {
    return [this](const std::string& s, const Value& d) {
      ++calls;
      status = s;
      data = d;
    };
  }
};

// Lays a large rectangle on the scene beneath the overlay and counts what reaches it. A counter
// still at 0 after a tap means the layer above kept the tap to itself.
class ModalLayers : public ::testing::Test {
 protected:
  void SetUp() override {
    // A scene must be current before currentView() can be used. A failed ASSERT in SetUp makes
    // gtest skip the test body.
    ASSERT_TRUE(run.rt->gotoScreen("lobby", nlohmann::json::object()));
    auto& below = run.rt->currentView()->insert(std::make_unique<eng::Rect>(800, 1400));
    below.onTap = [this](const eng::TapEvent&) { return ++screenTaps, true; };
    below.onTouch = [this](const eng::TouchEvent&) { return ++screenTouches, true; };
  }
  LayerRun run;
  int screenTaps = 0, screenTouches = 0;
};

TEST_F(ModalLayers, SwallowTouchesBelowAndCallBackOnceAfterTheFade) {
  Closed closed;
  // The weak handle turns empty when the layer is destroyed, so the test can keep asking about it
  // after the close without touching a dead object.
  eng::Weak<LayerBasic> layer = &openLayer<LayerBasic>(*run.app, 0.95, "black", closed.fn());
  EXPECT_EQ(layer->alpha, 0);  // fades in from 0
  run.line("tap 400 700");
  run.line("drag 100 100 300 300 200");
  EXPECT_EQ(screenTaps, 0);
  EXPECT_EQ(screenTouches, 0);
  run.run(600);
  EXPECT_DOUBLE_EQ(layer->alpha, 1);
  // What is put into dataObj before the close is what the callback receives as its second
  // argument.
  layer->dataObj["name"] = "Пицца";
  layer->remove("ok");
  layer->remove("ok");
  run.run(400);
  EXPECT_EQ(closed.calls, 0);
  ASSERT_TRUE(layer);
  run.line("tap 400 700");  // still covered while it fades
  EXPECT_EQ(screenTaps, 0);
  run.run(200);
  EXPECT_FALSE(layer);
  EXPECT_EQ(closed.calls, 1);
  EXPECT_EQ(closed.status, "ok");
  EXPECT_EQ(closed.data["name"], "Пицца");
  // Waits well past the fade, so that a late answer to the second remove() would still be counted.
  run.run(1000);
  EXPECT_EQ(closed.calls, 1);
  run.line("tap 400 700");
  EXPECT_EQ(screenTaps, 1);
  // Two calls of remove() must leave a single close in the trace, paired with the single open.
  EXPECT_EQ(run.events("layer", "phase"), (std::vector<std::string>{"open", "close"}));
  EXPECT_EQ(run.events("layer", "name"), (std::vector<std::string>{"LayerBasic", "LayerBasic"}));
}

// Of the three statuses only cancel drops the data. The empty status is passed on as it is and
// keeps the record, just as save does.
TEST_F(ModalLayers, CancelStatusHandsOverAnEmptyRecord) {
  for (std::string status : {"cancel", "save", ""}) {
    Closed closed;
    auto& layer = openLayer<LayerBasic>(*run.app, 0.95, "black", closed.fn());
    layer.dataObj["price"] = 250;
    // The layer is removed straight after opening, before its fade-in has run, and must still
    // close and answer within 600 ms.
    layer.remove(status);
    run.run(600);
    EXPECT_EQ(closed.calls, 1);
    EXPECT_EQ(closed.status, status);
    EXPECT_EQ(closed.data.contains("price"), status != "cancel") << status;
  }
}

TEST_F(ModalLayers, ColumnStacksCentredWithGapsAndUniqueNames) {
  auto& layer = openLayer<LayerBasic>(*run.app);
  auto& a = layer.add(std::make_unique<eng::Rect>(200, 100));
  auto& b = layer.add(std::make_unique<eng::Rect>(400, 50), 40);
  // The column is 20 + 100 + 40 + 50 = 210 high, the leading 20 being the default gap. Centring it
  // in the space above the bar puts its top 105 above that middle, so a starts at top + 20 and b
  // at top + 160.
  const double total = 20 + 100 + 40 + 50;
  const double top = (layer.bg().height() - buttomBottomH) / 2 - total / 2;
  EXPECT_DOUBLE_EQ(a.x, layer.boxW / 2 - 100);
  EXPECT_DOUBLE_EQ(a.y, top + 20);
  EXPECT_DOUBLE_EQ(b.x, layer.boxW / 2 - 200);
  EXPECT_DOUBLE_EQ(b.y, top + 20 + 100 + 40);
  // The backing covers the whole column, including the gap above the first object, and is as wide
  // as the widest object, here 400.
  EXPECT_DOUBLE_EQ(layer.subBg().y, top);
  EXPECT_DOUBLE_EQ(layer.subBg().height(), total);
  EXPECT_DOUBLE_EQ(layer.subBg().width(), 400);
  // With the two above this makes 302 children. A set drops duplicates, so its size equals 302
  // only if no name repeats, and the empty name must not occur.
  for (int i = 0; i < 300; ++i) layer.add(std::make_unique<eng::Rect>(1, 1), 0);
  std::set<std::string> names;
  for (int i = 0; i < layer.cont().numChildren(); ++i) names.insert(layer.cont().childAt(i)->name());
  EXPECT_EQ(names.size(), 302u);
  EXPECT_EQ(names.count(""), 0u);
}

TEST_F(ModalLayers, EachButtonOfTheEditBarClosesWithItsStatus) {
  // Pairs the name of each button in the bar with the status its tap must report.
  const std::pair<const char*, const char*> cases[] = {{"back", "ok"}, {"block", "active"}, {"cross", "del"}};
  for (auto& [button, status] : cases) {
    Closed closed;
    eng::Weak<LayerEdit> layer = &openLayer<LayerEdit>(*run.app, 0.95, "black", closed.fn());
    run.run(600);
    EXPECT_DOUBLE_EQ(layer->naviBar().y, layer->boxH - buttomBottomH);
    auto* b = layer->naviBar().find(button);
    ASSERT_NE(b, nullptr) << button;
    run.line(std::string("tap @overlay.LayerEdit.naviBar.") + button);
    run.run(700);
    EXPECT_FALSE(layer) << button;
    EXPECT_EQ(closed.calls, 1) << button;
    EXPECT_EQ(closed.status, status);
  }
}

// Inserted straight into the overlay, the shade does not close on a tap: two taps give two calls,
// each with the stored value. It has to be taken out by hand.
TEST_F(ModalLayers, BlackBoxCallsItsHandlerOnEveryTapOnly) {
  int calls = 0;
  Value got;
  auto& shade = run.overlay().insert(std::make_unique<BlackBox>(*run.app, 0.2, "black", [&](const Value& p) {
    ++calls;
    got = p;
  }, Value("x")));
  EXPECT_EQ(calls, 0);
  EXPECT_DOUBLE_EQ(shade.bg().alpha, 0.2);
  run.line("tap 100 100");
  run.line("tap 700 1300");
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(got, "x");
  EXPECT_EQ(screenTaps, 0);
  run.overlay().removeChild(&shade);
  // A shade without a handler must still stop taps from reaching the screen.
  run.overlay().insert(std::make_unique<BlackBox>(*run.app));
  run.line("tap 100 100");
  EXPECT_EQ(screenTaps, 0);
}

TEST_F(ModalLayers, LayerGoesAtOnceOnlyWhenInstant) {
  // Covers three ways of closing, each instant and fading, which makes six rounds. Each round
  // starts from its own count of key listeners.
  for (bool instant : {true, false}) {
    for (const char* how : {"remove", "back", "close"}) {
      SCOPED_TRACE(std::string(how) + (instant ? " instant" : " fading"));
      const size_t keys = run.rt->input.keyListeners();
      eng::Weak<Layer> layer = &openLayer<Layer>(*run.app, 1, "infoLayerBg", instant);
      EXPECT_DOUBLE_EQ(layer->alpha, 1);  // no fade-in
      EXPECT_EQ(run.rt->input.keyListeners(), keys + 1);
      layer->scrollBox.add(std::make_unique<Text>(*run.app, Value("Строка"), 600, "default"));
      layer->finalize();
      EXPECT_DOUBLE_EQ(layer->scrollBox.y, 30);
      EXPECT_DOUBLE_EQ(layer->closeBut().y, layer->boxH - buttomBottomH);
      if (std::string(how) == "remove") layer->remove();
      if (std::string(how) == "back") run.line("key back");
      if (std::string(how) == "close") {
        // Aims 75 above the layer's bottom edge, inside the close bar: a height of 1400 gives the
        // command tap 400 1325.
        run.line("tap 400 " + std::to_string(static_cast<int>(layer->boxH - 75)));
        run.run(200);  // the picture button acts after its press
      }
      run.run(10);
      // After 10 ms an instant layer is gone and a fading one is still there. The listener count
      // is back in both cases, so a fading layer no longer listens for keys.
      EXPECT_EQ(static_cast<bool>(layer), !instant);
      EXPECT_EQ(run.rt->input.keyListeners(), keys);
      run.run(600);
      EXPECT_FALSE(layer);
    }
  }
}

TEST_F(ModalLayers, OneBackPressClosesOnlyTheTopLayer) {
  // Here -1 stands for not called, because 0 is a real answer: the one the back key gives.
  int lower = -1, upper = -1;
  eng::Weak<TwoOptionsBox> a = &openLayer<TwoOptionsBox>(*run.app, std::vector<std::string>{"A?", "1", "2"},
                                                         [&](int c) { lower = c; });
  eng::Weak<TwoOptionsBox> b = &openLayer<TwoOptionsBox>(*run.app, std::vector<std::string>{"B?", "1", "2"},
                                                         [&](int c) { upper = c; });
  run.run(600);
  // Both layers listen for the key, but the one opened last must take it and leave the other
  // untouched until the next press.
  run.line("key back");
  run.run(600);
  EXPECT_FALSE(b);
  EXPECT_EQ(upper, 0);
  EXPECT_TRUE(a);
  EXPECT_EQ(lower, -1);
  run.line("key back");
  run.run(600);
  EXPECT_EQ(lower, 0);
}

TEST_F(ModalLayers, CancelClosesWithoutCallingBack) {
  int calls = 0;
  eng::Weak<TwoOptionsBox> box = &openLayer<TwoOptionsBox>(*run.app, std::vector<std::string>{"?", "Да", "Нет"},
                                                           [&](int) { ++calls; });
  box->cancel();
  // After cancel() the layer is already closing, so neither this call nor the back key may bring
  // the callback back to life.
  box->remove();
  run.line("key back");
  run.run(700);
  EXPECT_FALSE(box);
  EXPECT_EQ(calls, 0);
}

TEST_F(ModalLayers, SurviveASceneChange) {
  eng::Weak<LayerBasic> layer = &openLayer<LayerBasic>(*run.app);
  ASSERT_TRUE(run.rt->gotoScreen("companies", nlohmann::json::object()));
  run.run(1000);
  EXPECT_TRUE(layer);
  // The layer hangs in the overlay, not in the scene's view, which is why replacing the scene
  // leaves it in place.
  EXPECT_EQ(layer->parent(), &run.overlay());
}

TEST_F(ModalLayers, DestroyedWhilePendingNothingRuns) {
  Closed closed;
  int twoCalls = 0;
  // Closing.
  auto& a = openLayer<LayerBasic>(*run.app, 0.95, "black", closed.fn());
  a.remove("ok");
  // Stops partway through the fade, before the answer is due, so that the layer is destroyed with
  // its callback still pending.
  run.run(200);
  run.overlay().removeChild(&a);
  // Fading in, with a key listener.
  const size_t keys = run.rt->input.keyListeners();
  auto& b = openLayer<TwoOptionsBox>(*run.app, std::vector<std::string>{"?", "1", "2"}, [&](int) { ++twoCalls; });
  EXPECT_EQ(run.rt->input.keyListeners(), keys + 1);
  run.overlay().removeChild(&b);
  // Destroying the layer without closing it must also release its key listener, or a later back
  // press would reach a dead object.
  EXPECT_EQ(run.rt->input.keyListeners(), keys);
  // Its button pressed, the action still waiting for the press look.
  auto& c = openLayer<Layer>(*run.app);
  run.line("tap 400 " + std::to_string(static_cast<int>(c.boxH - 75)));
  run.overlay().removeChild(&c);
  run.line("key back");
  // Runs far longer than the fades and press delays above, so that any action left behind by the
  // three destroyed layers would have its chance to run.
  run.run(2000);
  EXPECT_EQ(closed.calls, 0);
  EXPECT_EQ(twoCalls, 0);
}

}  // namespace
}  // namespace app::layertest
