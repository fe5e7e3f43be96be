// Each dialog destroyed while its close (or its own timers) is pending:
// nothing of it runs afterwards.
#include <gtest/gtest.h>

#include <functional>

#include "tests/view/ui/layer/LayerRun.h"
#include "view/ui/layer/LayerChoose.h"
#include "view/ui/layer/LightBox.h"
#include "view/ui/layer/LightBoxLayer.h"
#include "view/ui/layer/PhonePanel.h"
#include "view/ui/layer/WhiteBox.h"

namespace app::layertest {
namespace {

TEST(DialogLifetime, DestroyedWhileClosingNothingRuns) {
  struct Case {
    const char* name;
    // Opens the layer with a callback that counts, and starts its close.
    std::function<void(LayerRun&, int&)> openAndClose;
  };
  const Case cases[] = {
      {"LightBox",
       [](LayerRun& r, int& n) {
         openLayer<LightBox>(*r.app, 0.95, "black", [&n](const Value&) { ++n; }).remove();
       }},
      {"LightBoxLayer",
       [](LayerRun& r, int& n) {
         openLayer<LightBoxLayer>(*r.app, std::nullopt, 0.5, "black", [&n](const Value&) { ++n; }).remove();
       }},
      {"WhiteBox",
       [](LayerRun& r, int& n) {
         openLayer<WhiteBox>(*r.app, 0.95, "white", [&n](const Value&) { ++n; }).remove();
       }},
      {"PhonePanel",
       [](LayerRun& r, int& n) {
         openLayer<PhonePanel>(*r.app, std::vector<std::string>{"1"}, [&n] { ++n; }).remove();
       }},
      {"LayerChoose",
       [](LayerRun& r, int& n) {
         openLayer<LayerChoose>(*r.app, std::vector<std::string>{"a", "b"}, [&n](int) { ++n; }).remove();
       }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    LayerRun run;
    int calls = 0;
    c.openAndClose(run, calls);
    run.run(100);
    run.overlay().clear();
    eng::flushRemoved();
    run.run(2000);
    EXPECT_EQ(calls, 0);
  }
}

}  // namespace
}  // namespace app::layertest
