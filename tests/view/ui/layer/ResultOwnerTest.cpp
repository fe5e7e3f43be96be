// A layer's result bound to its opener with eng::live at the place that opens
// it: the opener that still lives gets the result, whole, after the layer has
// gone; one that went while the layer was up gets nothing, and the layer still
// closes as usual.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "tests/view/ui/layer/LayerRun.h"
#include "view/ui/layer/CameraScreen.h"
#include "view/ui/layer/LayerBox.h"
#include "view/ui/layer/LayerBoxAction.h"
#include "view/ui/layer/LayerChoose.h"
#include "view/ui/layer/LayerCountEdit.h"
#include "view/ui/layer/LayerEdit.h"
#include "view/ui/layer/TwoOptionsBox.h"

namespace app::layertest {
namespace {

// Stands for the screen that opened the layer.
struct Opener : eng::Tracked {
  std::vector<std::string> got;
};

const std::string kPhoto = std::string(LIVENTA_SOURCE_DIR) + "/tests/view/ui/fixtures/wide200x100.png";

TEST(LayerResult, ReachesAnOpenerThatLivesAndNoneThatHasGone) {
  struct Case {
    const char* layer;
    // Opens the layer with its result bound to the opener; `calls` counts the
    // times the bound callback ran at all.
    std::function<void(LayerRun&, Opener&, int& calls)> open;
    const char* answer;  // the harness line that answers the layer
    std::string want;    // what the living opener is handed
  };
  const Case cases[] = {
      {"TwoOptionsBox",
       [](LayerRun& r, Opener& o, int& calls) {
         openLayer<TwoOptionsBox>(*r.app, std::vector<std::string>{"Выйти?", "Да", "Нет"},
                                  eng::live(&o, [&calls](Opener& me, int choice) {
                                    ++calls;
                                    me.got.push_back(std::to_string(choice));
                                  }));
       },
       "tap \"Нет\"", "2"},
      {"LayerChoose",
       [](LayerRun& r, Opener& o, int& calls) {
         openLayer<LayerChoose>(*r.app, std::vector<std::string>{"Днём", "Вечером"},
                                eng::live(&o, [&calls](Opener& me, int choice) {
                                  ++calls;
                                  me.got.push_back(std::to_string(choice));
                                }));
       },
       "tap \"Вечером\"", "2"},
      {"LayerCountEdit",
       [](LayerRun& r, Opener& o, int& calls) {
         openLayer<LayerCountEdit>(*r.app, Value{{"count", 3}, {"name", "Лыжи"}}, 0.95, "",
                                   eng::live(&o,
                                             [&calls](Opener& me, const Value& rec, const Value& id) {
                                               ++calls;
                                               me.got.push_back(dumpJson(rec) + " " + dumpJson(id));
                                             }),
                                   Value("r7"));
       },
       "tap @overlay.LayerCountEdit.bottomNavi.okBtn", R"({"count":3,"name":"Лыжи"} "r7")"},
      {"LayerBox",
       [](LayerRun& r, Opener& o, int& calls) {
         openLayer<LayerBox>(*r.app, 0.5, "white", eng::live(&o, [&calls](Opener& me, const Value& p) {
                               ++calls;
                               me.got.push_back(dumpJson(p));
                             }),
                             Value{{"id", 12}});
       },
       "key back", R"({"id":12})"},
      {"LayerBoxAction",
       [](LayerRun& r, Opener& o, int& calls) {
         openLayer<LayerBoxAction>(*r.app, 0.5, "black",
                                   eng::live(&o,
                                             [&calls](Opener& me, const Value& a, const Value& b) {
                                               ++calls;
                                               me.got.push_back(dumpJson(a) + " " + dumpJson(b));
                                             }),
                                   Value("rate"), Value(5));
       },
       "tap @overlay.LayerBoxAction.box", R"("rate" 5)"},
      {"LayerEdit",
       [](LayerRun& r, Opener& o, int& calls) {
         auto& l = openLayer<LayerEdit>(*r.app, 0.95, "white",
                                        eng::live(&o, [&calls](Opener& me, const std::string& status,
                                                               const Value& data) {
                                          ++calls;
                                          me.got.push_back(status + " " + dumpJson(data));
                                        }));
         l.dataObj = Value{{"price", 450}};
       },
       "tap @overlay.LayerEdit.naviBar.block", R"(active {"price":450})"},
      {"CameraScreen",
       [](LayerRun& r, Opener& o, int& calls) {
         openLayer<CameraScreen>(*r.app, "snap",
                                 eng::live(&o, [&calls](Opener& me, const std::optional<std::string>& file) {
                                   ++calls;
                                   me.got.push_back(file.value_or("none"));
                                 }));
       },
       nullptr, "snap.jpg"},
  };
  for (auto& c : cases) {
    for (bool openerGoes : {false, true}) {
      SCOPED_TRACE(std::string(c.layer) + (openerGoes ? ", the opener gone" : ", the opener there"));
      LayerRun run;
      auto opener = std::make_unique<Opener>();
      int calls = 0;
      c.open(run, *opener, calls);
      run.run(600);
      ASSERT_TRUE(run.overlayHas(c.layer));
      if (openerGoes) opener.reset();
      run.line(c.answer ? c.answer : "photo " + kPhoto);
      run.run(1000);
      EXPECT_FALSE(run.overlayHas(c.layer));
      if (openerGoes) {
        EXPECT_EQ(calls, 0);
      } else {
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(opener->got, std::vector<std::string>{c.want});
      }
    }
  }
}

// The run's veil keeps its callback for as long as the network stays away,
// past any screen; bound to the screen, it is dropped once the screen has gone.
TEST(LayerResult, AVeilsWaitReachesOnlyAnOpenerThatLives) {
  for (bool openerGoes : {false, true}) {
    SCOPED_TRACE(openerGoes ? "the opener gone" : "the opener there");
    LayerRun run;
    auto opener = std::make_unique<Opener>();
    int calls = 0;
    run.line("net off");
    run.veils().noConnectScreen(eng::live(opener.get(), [&calls](Opener& me) {
      ++calls;
      me.got.push_back("back");
    }));
    run.run(2000);
    if (openerGoes) opener.reset();
    run.line("net on");
    run.run(1050);
    EXPECT_FALSE(run.veils().isOn());
    if (openerGoes) {
      EXPECT_EQ(calls, 0);
    } else {
      EXPECT_EQ(calls, 1);
      EXPECT_EQ(opener->got, std::vector<std::string>{"back"});
    }
  }
}

}  // namespace
}  // namespace app::layertest
