// The light boxes and the phone panel on a fixture screen, answered by taps
// and the back key as a user would.
#include <gtest/gtest.h>

#include "tests/view/ui/layer/LayerRun.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/button/ButtonPic.h"
#include "view/ui/layer/LightBox.h"
#include "view/ui/layer/LightBoxLayer.h"
#include "view/ui/layer/PhonePanel.h"
#include "view/ui/layer/WhiteBox.h"
#include "view/ui/text/Text.h"

namespace app::layertest {
namespace {

// The caller owns the new text until it moves it into a box with add().
std::unique_ptr<Text> line(LayerRun& r, const std::string& t) {
  return std::make_unique<Text>(*r.app, Value(t), 600, "alertText", HAlign::Center, "white");
}

// Two texts 200 apart: a tap between them lands on the content blocker.
template <class Box>
void fill(LayerRun& r, Box& box) {
  // The first text takes the box's default gap and the second asks for 200, which opens the space
  // that the test below taps into.
  box.add(line(r, "Описание блюда"));
  box.add(line(r, "Цена: 250 ₽"), 200);
}

TEST(LightBox, ClosesOnTheShadeNotBetweenItsObjects) {
  LayerRun run;
  run.fixture([](LayerRun& r) {
    auto& box = openLayer<LightBox>(
        *r.app, 0.95, "black", [&r](const Value& p) { r.report(p); }, Value("card"));
    fill(r, box);
  });
  run.line("open fixture");
  run.run(600);
  // The fixture's opener created the box inside the scene, so the test looks it up in the overlay
  // by name.
  auto* box = run.overlay().findAs<LightBox>("LightBox");
  ASSERT_NE(box, nullptr);
  auto* first = box->cont().childAt(0);
  auto* second = box->cont().childAt(1);
  // The tap point comes from the laid-out texts, not from fixed numbers: if the first ends at 600
  // and the second starts at 800, the tap goes to 700.
  const double between = (first->contentBounds().yMax + second->contentBounds().yMin) / 2;
  run.line("tap 400 " + std::to_string(between));
  // A real close is over within 600 ms in the steps below, so a box still present after 700 ms did
  // not react to the tap.
  run.run(700);
  EXPECT_TRUE(run.overlayHas("LightBox"));
  EXPECT_TRUE(run.answers.empty());
  // The shade above the column closes it: once, after the fade.
  run.line("tap 400 60");
  // This second tap meets a box that is already fading and must not lead to a second answer.
  run.line("tap 400 60");
  run.run(400);
  EXPECT_TRUE(run.answers.empty());
  run.run(200);
  EXPECT_EQ(run.answers, std::vector<std::string>{"\"card\""});
  EXPECT_FALSE(run.overlayHas("LightBox"));
}

TEST(LightBox, ColumnAboveTheCloseBarWhichCloses) {
  LayerRun run;
  run.fixture([](LayerRun& r) {
    auto& box = openLayer<LightBox>(*r.app, 0.95, "black", [&r](const Value& p) { r.report(p); });
    fill(r, box);
  });
  run.line("open fixture");
  auto* box = run.overlay().findAs<LightBox>("LightBox");
  ASSERT_NE(box, nullptr);
  const double H = box->boxH, W = box->boxW;
  auto cb = box->cont().contentBounds();
  EXPECT_NEAR((cb.xMin + cb.xMax) / 2, W / 2, 1);
  // The first object has its gap of 20 above it inside the column.
  EXPECT_NEAR((cb.yMin - 20 + cb.yMax) / 2, (H - buttomBottomH) / 2, 1);
  EXPECT_DOUBLE_EQ(box->closeBut().y, H - buttomBottomH);
  EXPECT_EQ(box->closeBut().style.bgColor, "btnClear");
  EXPECT_DOUBLE_EQ(box->bg().alpha, 0.95);
  // No back key: it stays.
  run.run(600);
  run.line("key back");
  run.run(700);
  EXPECT_TRUE(run.overlayHas("LightBox"));
  run.line("tap @overlay.LightBox.closeBut");
  run.run(800);
  // No value was given when the box was opened, so the callback receives a null Value. That is
  // noted as null, whereas none would mean a call without an argument.
  EXPECT_EQ(run.answers, std::vector<std::string>{"null"});
  EXPECT_FALSE(run.overlayHas("LightBox"));
}

// The height of 600 limits the shade and the area the column is centred in, while the close bar
// still goes by the screen height. The column's middle is therefore at 600 / 2 = 300, with no bar
// height taken off as in LightBox.
TEST(LightBoxLayer, ShadesOnlyItsHeightWithTheBarAtTheBottom) {
  LayerRun run;
  run.fixture([](LayerRun& r) {
    auto& box = openLayer<LightBoxLayer>(
        *r.app, 600.0, 0.5, "black", [&r](const Value& p) { r.report(p); }, 7);
    fill(r, box);
  });
  run.line("open fixture");
  auto* box = run.overlay().findAs<LightBoxLayer>("LightBoxLayer");
  ASSERT_NE(box, nullptr);
  EXPECT_DOUBLE_EQ(box->bg().height(), 600);
  EXPECT_DOUBLE_EQ(box->boxH, 600);
  EXPECT_DOUBLE_EQ(box->closeBut().y, uikit::layoutOf(*run.app).getScreenH() - buttomBottomH);
  EXPECT_EQ(box->closeBut().style.bgColor, "white");
  auto cb = box->cont().contentBounds();
  EXPECT_NEAR((cb.yMin - 20 + cb.yMax) / 2, 300, 1);
  run.run(600);
  run.line("tap 400 20");
  run.run(600);
  EXPECT_EQ(run.answers, std::vector<std::string>{"7"});
}

TEST(WhiteBox, IgnoresItsShadeAndCallsBackWhileStillShown) {
  for (const char* how : {"key back", "tap @overlay.WhiteBox.closeBut"}) {
    SCOPED_TRACE(how);
    LayerRun run;
    // Counted before the layer opens, so that the comparison at the end shows whether closing gave
    // its key listener back.
    const size_t keys = run.rt->input.keyListeners();
    // Filled from inside the callback: it records whether the layer was still in the overlay at
    // the moment of the call.
    std::vector<bool> shownAtCall;
    run.fixture([&](LayerRun& r) {
      auto& box = openLayer<WhiteBox>(
          *r.app, 0.95, "white",
          [&](const Value& p) {
            shownAtCall.push_back(r.overlayHas("WhiteBox"));
            r.report(p);
          },
          "x");
      fill(r, box);
    });
    run.line("open fixture");
    run.run(600);
    auto* box = run.overlay().findAs<WhiteBox>("WhiteBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->closeBut().style.bgColor, "btnClear");
    // The same spot closes a LightBox. Here 700 ms pass without an answer, so the shade is inert.
    run.line("tap 400 60");
    run.run(700);
    EXPECT_TRUE(run.answers.empty());
    run.line(how);
    // By now the box is closing, by key or by button, and a further back press must not call back
    // again.
    run.line("key back");
    run.run(700);
    EXPECT_EQ(run.answers, std::vector<std::string>{"\"x\""});
    // One entry proves a single call, and its true proves that the call came before the layer left
    // the overlay. Code in such a callback still finds the old layer on screen.
    EXPECT_EQ(shownAtCall, std::vector<bool>{true});
    EXPECT_FALSE(run.overlayHas("WhiteBox"));
    // The key listener went with it.
    EXPECT_EQ(run.rt->input.keyListeners(), keys);
  }
}

TEST(PhonePanel, CallsTheTappedNumberAndStaysOpen) {
  LayerRun run;
  run.fixture([](LayerRun& r) {
    // This callback takes no argument, so its call is noted as none.
    openLayer<PhonePanel>(*r.app, std::vector<std::string>{"+78002000000", "+78005553535"},
                          [&r] { r.report(); });
  });
  run.line("open fixture");
  run.run(600);
  auto* panel = run.overlay().findAs<PhonePanel>("PhonePanel");
  ASSERT_NE(panel, nullptr);
  // Collects the caption and each button with its style in child order, so one comparison checks
  // the sequence, the numbers and the look.
  std::vector<std::string> order;
  for (int i = 0; i < panel->cont().numChildren(); ++i) {
    auto* c = panel->cont().childAt(i);
    if (auto* t = dynamic_cast<Text*>(c)) order.push_back(t->getText());
    if (auto* b = dynamic_cast<Button*>(c)) order.push_back(b->getText() + " " + b->styleId);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"Наши телефоны:", "+78002000000 buttonCall",
                                             "+78005553535 buttonCall"}));
  EXPECT_DOUBLE_EQ(panel->bg().alpha, 0.9);
  run.line("tap \"+78005553535\"");
  run.run(300);
  // The call is seen through the trace: tapping a number must open exactly one address, the number
  // behind a tel: prefix.
  EXPECT_EQ(run.events("url", "url"), std::vector<std::string>{"tel:+78005553535"});
  EXPECT_TRUE(run.overlayHas("PhonePanel"));
  EXPECT_TRUE(run.answers.empty());
  // The back key leaves the panel open, and so did the call above. It takes a tap on the shade to
  // close it and bring the one answer.
  run.line("key back");
  run.run(600);
  EXPECT_TRUE(run.overlayHas("PhonePanel"));
  run.line("tap 400 20");
  run.run(600);
  EXPECT_EQ(run.answers, std::vector<std::string>{"none"});
  EXPECT_FALSE(run.overlayHas("PhonePanel"));
}

TEST(PhonePanel, EmptyListShowsOnlyTheCaptionAndClosesWithoutCallback) {
  LayerRun run;
  auto& panel = openLayer<PhonePanel>(*run.app, std::vector<std::string>{});
  // The one child is the caption, as there are no numbers to make buttons from.
  EXPECT_EQ(panel.cont().numChildren(), 1);
  run.run(600);
  EXPECT_TRUE(run.shows("Наши телефоны:"));
  // No callback was passed, so closing has to work without one.
  run.line("tap @overlay.PhonePanel.closeBut");
  run.run(800);
  EXPECT_FALSE(run.overlayHas("PhonePanel"));
}

}  // namespace
}  // namespace app::layertest
