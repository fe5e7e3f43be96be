/*
 * Starts a local catalogue server and mail relay, points the app's settings at them, registers the
 * catalogue screens and only then starts the terminal. Tests drive it with the inherited scripts
 * and read the outcome from the overlays and browser, from the traced events and from the server's
 * own catalogue.
 */
#pragma once
// A run of the terminal with the catalogue screens against the loopback
// catalogue server and mail relay.
#include <string>

#include "tests/e2e/TerminalRun.h"
#include "tests/support/RunQueries.h"
#include "tools/catalogue-peer/CataloguePeer.h"
#include "tools/mailrelay-peer/MailRelayPeer.h"
#include "view/screens/catalogue/Catalogue.h"
#include "view/screens/catalogue/CatalogueScreen.h"

namespace app::e2e {

struct CatalogueRun : TerminalRun {
  peers::CataloguePeer shop;
  peers::MailRelayPeer relay;
  explicit CatalogueRun(bool admin = false) : TerminalRun(RunSetup{"android", false, nullptr, false}) {
    EXPECT_TRUE(shop.start()) << shop.error();
    EXPECT_TRUE(relay.start()) << relay.error();
    app->settings.baseUrl = shop.url();
    app->settings.storageUrl = shop.url() + "upload/";
    app->settings.mailRelayUrl = relay.url();
    app->settings.admin = admin;
    registerCatalogueScreens(rt->scenes, *app);
    start();
  }
  // This body runs before the members are destroyed, so the app goes while its server and relay
  // still exist.
  ~CatalogueRun() { app.reset(); }
  DataBrowser* browser() {
    auto* s = dynamic_cast<screens::CatalogueScreen*>(rt->scenes.current());
    // Null on another screen, and also on the catalogue screen until its browser exists.
    return s ? s->browser() : nullptr;
  }
  int consoleCount(const std::string& line) const {
    int n = 0;
    // Adds 1 for each event whose whole line is equal; a partial match does not count.
    for (auto& e : events("console")) n += e["line"] == line;
    return n;
  }
  // A shown catalogue entry as the server keeps it; a good also has a price and a unit.
  static nlohmann::ordered_json entry(const std::string& id, const std::string& name, const std::string& icon,
                                      bool good) {
    nlohmann::ordered_json e{{"id", id},        {"name", name},
                             {"descr", ""},     {"icon", {icon}},
                             {"isActive", "1"}, {"content", nlohmann::ordered_json::array()}};
    if (good) {
      e["price"] = 10;
      e["item"] = 1;
    }
    return e;
  }
  eng::DisplayObject* overlay(const std::string& name) const { return rt->stage.overlayLayer().find(name); }
  std::vector<std::string> notices() const { return testsup::traced(*rt, "notice", "text"); }
  std::string lastNoticeKind() const {
    auto e = events("notice");
    // Empty when there has been no notice.
    return e.empty() ? "" : e.back().value("kind", "");
  }
};

}  // namespace app::e2e
