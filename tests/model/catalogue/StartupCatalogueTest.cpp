/*
 * Runs the application's startup against a test catalogue server and looks at what it leaves
 * behind: a settings database, an empty basket, the unit words and an upload client. The startup
 * case runs with the admin setting off and on, and sends one request so that the server can report
 * the role it received. The word lookup is then checked alone at the limits of its index.
 */
#include <gtest/gtest.h>

#include "model/catalogue/Basket.h"
#include "model/catalogue/Connector.h"
#include "model/catalogue/itemObjects.h"
#include "run/Startup.h"
#include "tests/main/AppRun.h"
#include "tools/catalogue-peer/CataloguePeer.h"

namespace app::test {
namespace {

class StartupCatalogue : public ::testing::TestWithParam<bool> {};

TEST_P(StartupCatalogue, MakesTheBasketAndTheUploadClientWithTheRole) {
  peers::CataloguePeer server;
  ASSERT_TRUE(server.start()) << server.error();
  AppRun run;
  run.app->settings.baseUrl = server.url();
  run.app->settings.admin = GetParam();
  startup(*run.app, {});
  EXPECT_TRUE(std::filesystem::exists(run.rt->fs.path("settings.db", eng::Dir::Documents)));
  ASSERT_TRUE(run.app->catalogue->orders);
  EXPECT_TRUE(run.app->catalogue->orders->records.empty());
  EXPECT_EQ(run.app->catalogue->itemObjects.size(), 14u);
  EXPECT_EQ(itemWord(run.app->catalogue->itemObjects, 12), "250гр");
  EXPECT_FALSE(run.app->catalogue->dataController);
  ASSERT_TRUE(run.app->catalogue->connector);
  EXPECT_EQ(run.app->catalogue->connector->endpoint(), server.url() + "api.php");
  run.app->catalogue->connector->delPic("probe");
  // Pumps the run in steps of 50, at most 50 times, so a lost request ends in a failed check below
  // and not in a hang.
  for (int i = 0; i < 50 && run.rt->http.inFlight(); ++i) run.run(50);
  ASSERT_EQ(server.calls().size(), 1u);
  EXPECT_EQ(server.calls()[0].role, GetParam() ? "editor" : "user");
}

INSTANTIATE_TEST_SUITE_P(Modes, StartupCatalogue, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "admin" : "customer"; });

TEST(ItemObjects, WordsByIndex) {
  const auto& w = itemObjects();
  EXPECT_EQ(itemWord(w, 1), "шт.");
  EXPECT_EQ(itemWord(w, 14), "300гр");
  // Indexes run from 1 to 14; 0, 15 and the fraction 1.5 match no word and give empty text.
  EXPECT_EQ(itemWord(w, 0), "");
  EXPECT_EQ(itemWord(w, 15), "");
  EXPECT_EQ(itemWord(w, 1.5), "");
}

}  // namespace
}  // namespace app::test
