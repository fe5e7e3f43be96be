/*
 * Opens the checkout layer in a test run, works its buttons by taps and judges the outcome from
 * the overlay and the traced console lines, then draws the layer to a picture and checks its
 * layout.
 */
#include "view/screens/leisure/Checkout.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/view/ui/layer/LayerRun.h"
#include "tests/support/LayoutShot.h"
#include "view/ui/button/Button.h"

namespace app::layertest {
namespace {

TEST(Checkout, ItsBookingButtonStaysDisabledAndBackClosesIt) {
  for (bool atOnce : {false, true}) {
    LayerRun run;
    auto& c = openLayer<Checkout>(*run.app, Value{{"id", 1}}, 0.98, "checkoutBg", atOnce);
    EXPECT_TRUE(c.bookButton().disabled);
    run.line(R"(tap "Забронировать")");
    run.run(600);
    ASSERT_NE(run.overlay().find("Checkout"), nullptr) << "a disabled button closes nothing";
    run.line(R"(tap "<")");
    // Opened at once, the layer also closes at once; otherwise the closing gets 600 to finish.
    run.run(atOnce ? 50 : 600);
    EXPECT_EQ(run.overlay().find("Checkout"), nullptr) << atOnce;
    auto lines = run.events("console", "line");
    // One SAVE over both taps, as the disabled button adds no line.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "SAVE"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "@ doCheckout"), 0);
    EXPECT_EQ(run.rt->stage.focus(), nullptr);
  }
}

TEST(Checkout, Shot) {
  LayerRun run;
  openLayer<Checkout>(*run.app);
  run.run(600);
  const auto dir = std::filesystem::path(LIVENTA_BINARY_DIR) / "shots" / "leisure";
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(run.rt->writeShot(dir / "checkout.png"));
  EXPECT_TRUE(testsup::layoutClean(*run.rt, "checkout"));
}

}  // namespace
}  // namespace app::layertest
