/*
 * Opens the web box on a page that cannot load and on one that can, and closes it by its button
 * and by the back key. Loading needs both the HTTP client polled and the run's clock moved, so the
 * tests alternate the two, with a limit on the rounds. A load failure raises a native alert, and
 * the box outlives it until it is closed by hand.
 */
#include "view/ui/layer/WebBox.h"

#include <gtest/gtest.h>

#include "tests/view/ui/layer/LayerRun.h"

namespace app::layertest {
namespace {

TEST(WebBox, FailedPageShowsAnAlertAndTheBoxStaysUntilClosed) {
  LayerRun run;
  int closed = 0;
  const std::string url = "http://127.0.0.1:" + std::to_string(testsup::closedPort()) + "/cabinet";
  eng::Weak<WebBox> box = &openLayer<WebBox>(*run.app, url, "crossLightboxTransp", [&] { ++closed; });
  ASSERT_NE(box->webView(), nullptr);
  EXPECT_DOUBLE_EQ(box->webView()->height(), box->boxH - buttomBottomH);
  // Ends as soon as the alert is up, after at most 40 rounds, so a missing alert fails the check
  // below instead of hanging the test.
  for (int i = 0; i < 40 && !run.rt->native.alerts().top(); ++i) {
    run.rt->http.poll(50);
    run.run(100);
  }
  auto* alert = run.rt->native.alerts().top();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->title, "Внимание!");
  EXPECT_FALSE(alert->message.empty());
  EXPECT_EQ(alert->buttons, std::vector<std::string>{"OK"});
  ASSERT_TRUE(run.rt->native.alerts().press(1));
  run.run(1000);
  ASSERT_TRUE(box);
  EXPECT_EQ(closed, 0);
  // The page view is watched on its own, to show that it is destroyed along with the box.
  eng::Weak<eng::WebView> web = box->webView();
  run.line("tap \"Закрыть\"");
  // The second tap falls into the fade and must not raise closed to 2.
  run.line("tap \"Закрыть\"");
  run.run(600);
  EXPECT_FALSE(box);
  EXPECT_FALSE(web);
  EXPECT_EQ(closed, 1);
}

TEST(WebBox, LoadsThePageAndClosesOnTheBackKey) {
  LayerRun run;
  run.peer.on("GET", "/cabinet", {200, "<html><title>Кабинет</title></html>", "text/html; charset=utf-8"});
  int closed = 0;
  eng::Weak<WebBox> box = &openLayer<WebBox>(*run.app, run.peer.url("/cabinet"), "", [&] { ++closed; });
  for (int i = 0; i < 40 && box->webView()->isLoading(); ++i) {
    run.rt->http.poll(50);
    run.run(100);
  }
  EXPECT_EQ(box->webView()->title(), "Кабинет");
  EXPECT_EQ(run.rt->native.alerts().top(), nullptr);
  EXPECT_DOUBLE_EQ(box->bg().alpha, 1);
  run.line("key back");
  run.run(600);
  EXPECT_FALSE(box);
  EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace app::layertest
