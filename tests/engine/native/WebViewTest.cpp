#include "engine/native/WebView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/Timers.h"
#include "engine/core/Trace.h"
#include "engine/display/Stage.h"
#include "engine/native/NativeUi.h"

using namespace eng;

namespace {

struct WebViewTest : ::testing::Test {
  ManualClock clock;
  Timers timers{clock};
  Trace trace;
  Stage stage{800, 1200};
  NativeUi ui{stage, trace, timers};
  std::vector<WebEvent> events;
  std::function<void(Result<WebPage>)> pending;

  WebView& view() {
    auto& v = ui.createWebView(0, 0, 800, 1050);
    v.listener = [this](const WebEvent& e) { events.push_back(e); };
    return v;
  }
};

TEST_F(WebViewTest, HttpPageShowsItsTitleAndAddress) {
  ui.setPageFetcher([this](const std::string&, auto reply) { pending = std::move(reply); });
  auto& v = view();
  v.request("http://127.0.0.1:1/cabinet");
  EXPECT_TRUE(v.isLoading());
  pending(WebPage{200, "<html><head><TITLE>\n Кабинет  пользователя </TITLE></head></html>"});
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, "loaded");
  EXPECT_EQ(v.title(), "Кабинет пользователя");
  EXPECT_EQ(v.findAs<TextObject>("address")->text(), "http://127.0.0.1:1/cabinet");
}

TEST_F(WebViewTest, UnreachableAddressesReportAnError) {
  ui.setPageFetcher([](const std::string&, auto reply) { reply(Error{"Couldn't connect to server"}); });
  auto& v = view();
  v.request("https://127.0.0.1:1/");
  v.request("file:///no/such/page.html");
  v.request("ftp://example.org/");
  ASSERT_EQ(events.size(), 3u);
  for (auto& e : events) EXPECT_EQ(e.type, "error") << e.url;
  EXPECT_EQ(events[0].errorMessage, "Couldn't connect to server");
}

TEST_F(WebViewTest, FilePageLoadsAndAStaleReplyIsIgnored) {
  auto dir = std::filesystem::temp_directory_path() / ("webview-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "p.html") << "<title>Печать</title>";
  ui.setPageFetcher([this](const std::string&, auto reply) { pending = std::move(reply); });
  auto& v = view();
  v.request("http://slow.example/");
  v.request("file://" + (dir / "p.html").string());
  pending(Error{"late"});  // the first page's reply arrives after the second was asked for
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, "loaded");
  EXPECT_EQ(v.title(), "Печать");
  std::filesystem::remove_all(dir);
}

TEST_F(WebViewTest, AReplyAfterTheViewDiedIsDropped) {
  ui.setPageFetcher([this](const std::string&, auto reply) { pending = std::move(reply); });
  auto& v = view();
  v.request("http://x/");
  v.removeSelf();
  flushRemoved();
  pending(WebPage{200, "<title>t</title>"});
  EXPECT_TRUE(events.empty());
}

TEST(MapViewTest, MarkersInsideTheRegionAreDrawnAndLocationComesFromTheSource) {
  std::function<void(const MapLocation&)> feed;
  int subscriptions = 0;
  MapView m(800, 900, [&](std::function<void(const MapLocation&)> cb) {
    ++subscriptions;
    feed = std::move(cb);
    return Handle([&] { feed = nullptr; });
  });
  m.setRegion(55.75, 37.62, 0.02, 0.02);
  m.addMarker({55.751, 37.621, "Ливента", "ул. Ленина, 1", ""});
  m.addMarker({10, 10, "far", "", ""});
  EXPECT_NE(m.findPath("markers.marker1"), nullptr);
  EXPECT_EQ(m.findPath("markers.marker2"), nullptr);
  std::vector<MapLocation> got;
  m.requestLocation([&](const MapLocation& l) { got.push_back(l); });
  m.requestLocation([&](const MapLocation& l) { got.push_back(l); });
  EXPECT_EQ(subscriptions, 1);
  ASSERT_TRUE(feed);
  feed({1, 2, ""});
  EXPECT_EQ(got.size(), 2u);
  EXPECT_FALSE(feed);  // one answer per request: the subscription ended
}

}  // namespace
