/*
 * Opens the panel that lists a user's devices against the guest-card peer and follows the three
 * outcomes of its request: a list, a blocked device, or no usable reply. The request goes out as
 * the layer opens, so the token and the peer's blocked state are set first. The fixture counts the
 * callbacks, which the tests expect for a blocked device and not for a plain close.
 */
#include "view/screens/terminal/ThiefAlertLayer.h"

#include <gtest/gtest.h>

#include "tests/view/screens/terminal/CardLayerRun.h"
#include "view/ui/cont/ScrollBox.h"

namespace app {
namespace {

using cardtest::CardLayerRun;

struct ThiefFixture {
  explicit ThiefFixture(const std::string& address = "", bool blocked = false) {
    run.app->terminal->userToken = "demotoken5f1c2b7a9e";
    if (blocked) run.peer->setDeviceBlocked("demo@liventa.ru", true);
    // An empty address stands for the peer's own; a test passes another one to make the request
    // fail.
    layer = &openLayer<ThiefAlertLayer>(*run.app, address.empty() ? run.app->settings.workUrl : address,
                                        [this] { ++callbacks; });
    run.run(100);
  }
  CardLayerRun run;
  eng::Weak<ThiefAlertLayer> layer;
  int callbacks = 0;
};

const char* const kDescr =
    "Мгновенное отключение любой из ваших точек в случае прохищения устройства. \n\nДля повторного входа на "
    "заблокированном устройстве - введите заново логин и пароль.";

TEST(ThiefAlertLayer, ListsTheUsersBelowTheDescription) {
  ThiefFixture f;
  f.run.run(500);
  auto posts = f.run.peer->requests("POST", "/");
  ASSERT_EQ(posts.size(), 1u);
  // Compared as text, so the order of the keys counts as well as their values.
  EXPECT_EQ(posts[0].body, R"({"par":{"action":"userList","token":"demotoken5f1c2b7a9e"}})");
  EXPECT_TRUE(f.run.shows("Кого отключить?"));
  EXPECT_TRUE(f.run.shows(kDescr));
  auto& content = f.layer->scrollBox().content();
  auto* descr = content.find("descrTxt");
  ASSERT_TRUE(descr);
  // y starts at the bottom edge of the description and then takes each button's top edge, so the
  // loop proves the order from top to bottom, not the gaps between buttons.
  double y = descr->contentBounds().yMax;
  int n = 0;
  for (const char* name : {"Кассир зала", "Кассир бара", "Администратор"}) {
    auto* b = content.find("but" + std::to_string(++n));
    ASSERT_TRUE(b) << name;
    EXPECT_GT(b->contentBounds().yMin, y) << name;
    y = b->contentBounds().yMin;
    EXPECT_TRUE(f.run.shows(name)) << name;
  }
  f.run.line("tap \"Кассир бара\"");  // a user's button does nothing
  f.run.run(600);
  ASSERT_TRUE(f.layer);
  EXPECT_EQ(f.callbacks, 0);
  // Still the one request from the opening: the tap sent nothing.
  EXPECT_EQ(f.run.peer->requests("POST", "/").size(), 1u);
}

TEST(ThiefAlertLayer, ABlockedDeviceClosesThePanelAndLogsOut) {
  ThiefFixture f("", true);
  // The fixture's 100 ms are enough for the reply, so the notice is already there; the callback
  // and the layer's end are checked after the fade.
  EXPECT_EQ(f.run.notices(), std::vector<std::string>{std::string("critic|") + ThiefAlertLayer::kStolenText});
  f.run.run(600);
  EXPECT_EQ(f.callbacks, 1);
  EXPECT_FALSE(f.layer);
  EXPECT_EQ(f.run.rt->currentScreen(), "lobby");
}

TEST(ThiefAlertLayer, LessThanClosesWithoutTheCallback) {
  ThiefFixture f;
  f.run.line("tap \"<\"");
  // The second tap falls into the fade and must be harmless.
  f.run.line("tap \"<\"");
  f.run.run(600);
  EXPECT_FALSE(f.layer);
  EXPECT_EQ(f.callbacks, 0);
}

TEST(ThiefAlertLayer, AnUnreadableReplyKeepsThePanelUsable) {
  ThiefFixture f("http://127.0.0.1:1/");  // refused: the post hands on the error text
  f.run.run(600);
  ASSERT_TRUE(f.layer);
  // No reply means no user buttons, but also no logout: the screen stays, and the password button
  // below still opens its WebBox.
  EXPECT_EQ(f.layer->scrollBox().content().find("but1"), nullptr);
  EXPECT_EQ(f.run.rt->currentScreen(), "options");
  f.run.line("tap \"Сменить пароли\"");
  f.run.run(100);
  EXPECT_EQ(f.run.layers().back(), "WebBox:open");
}

TEST(ThiefAlertLayer, DestroyedBeforeTheReplyNothingRuns) {
  // Built by hand, because ThiefFixture runs the clock for 100 ms and the reply would be handled
  // before the layer could be destroyed.
  CardLayerRun run;
  run.app->terminal->userToken = "demotoken5f1c2b7a9e";
  run.peer->setDeviceBlocked("demo@liventa.ru", true);
  int callbacks = 0;
  auto& layer = openLayer<ThiefAlertLayer>(*run.app, run.app->settings.workUrl, [&] { ++callbacks; });
  layer.removeSelf();
  eng::flushRemoved();
  run.run(600);
  EXPECT_EQ(callbacks, 0);
  EXPECT_TRUE(run.notices().empty());
  EXPECT_EQ(run.rt->currentScreen(), "options");
}

TEST(ThiefAlertLayer, Shot) {
  ThiefFixture f;
  f.run.run(500);
  f.run.shot("ThiefAlertLayer.png");
}

}  // namespace
}  // namespace app
