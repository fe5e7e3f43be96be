#include "view/screens/terminal/LayerDTMF.h"

#include <gtest/gtest.h>

#include "controller/phone/HotLine.h"
#include "tests/view/screens/terminal/CardLayerRun.h"
#include "view/ui/content/Pic.h"

namespace app {
namespace {

using cardtest::CardLayerRun;

struct DtmfFixture {
  DtmfFixture(std::string type, std::string code, std::string token) {
    layer = &openLayer<LayerDTMF>(*run.app, type, code, "12", "5", token, [this](int s) { done.push_back(s); });
    run.run(600);
  }
  CardLayerRun run;
  eng::Weak<LayerDTMF> layer;
  std::vector<int> done;
};

// Taps the middle of an object through the harness's hit-testing.
void tapCentre(CardLayerRun& run, const eng::DisplayObject& o) {
  eng::Bounds b = o.contentBounds();
  run.line("tap " + numberText((b.xMin + b.xMax) / 2) + " " + numberText((b.yMin + b.yMax) / 2));
  run.run(50);
}

TEST(LayerDTMF, TheCallDialsTheDocumentedAddress) {
  DtmfFixture f("nfc", "04A10F3B", "ab12cd34ef");
  EXPECT_TRUE(f.run.shows("Нет интернета.\nУточнить у оператора?"));
  EXPECT_TRUE(f.layer->footer1().isVisible);  // only "<" until a call is placed
  tapCentre(f.run, f.layer->callButton());
  // 0 4 a 1 0 f 3 b | 88 12 88 5 88 | a b 1 2 c d 3 4, a pause after every ninth digit.
  EXPECT_EQ(f.run.urls(), std::vector<std::string>{"tel:+78002000000,100040011,001001000,160030012,881288588,"
                                                   "110012001,002001300,14003004"});
  EXPECT_FALSE(f.layer->footer1().isVisible);  // "<" and "Оформить" now
  tapCentre(f.run, f.layer->callButton());  // the call again
  EXPECT_EQ(f.run.urls().size(), 2u);
  for (auto& line : f.run.events("console", "line")) {
    EXPECT_EQ(line.find("tel:"), std::string::npos) << line;
    EXPECT_EQ(line.find("ab12cd34"), std::string::npos) << line;
  }
}

TEST(LayerDTMF, AQrCodeCarriesNineCharactersAsRead) {
  DtmfFixture f("qr", "card?LIV1", "ab12cd34");
  tapCentre(f.run, f.layer->callButton());
  // The "?" has no tone code and the code goes as read: no call, a notice.
  EXPECT_TRUE(f.run.urls().empty());
  EXPECT_EQ(f.run.notices(), std::vector<std::string>{std::string("critic|") + HotLine::kNotDialable});
  EXPECT_TRUE(f.layer->footer1().isVisible);  // nothing was passed: no "Оформить"
  DtmfFixture g("qr", "LIVENTA01X", "ab12cd34");
  tapCentre(g.run, g.layer->callButton());
  ASSERT_EQ(g.run.urls().size(), 1u);
  std::string card = *HotLine::makeHash("LIVENTA01", "qr");
  EXPECT_EQ(g.run.urls()[0], "tel:+78002000000," + HotLine::makeBreaks(card + "88" + "12" + "88" + "5" + "88" +
                                                                        *HotLine::makeHash("ab12cd34")));
}

TEST(LayerDTMF, OformitReportsOneOnceAndLessThanNothing) {
  DtmfFixture f("nfc", "04A10F3B", "ab12cd34");
  tapCentre(f.run, f.layer->callButton());
  f.run.line("tap \"Оформить\"");
  f.run.run(100);
  EXPECT_TRUE(f.done.empty());
  // Controls during the fade do nothing: no second report, no call.
  f.layer->remove(true);
  f.layer->remove(false);
  EXPECT_FALSE(f.layer->call());
  f.run.run(600);
  EXPECT_EQ(f.done, std::vector<int>{1});
  EXPECT_EQ(f.run.urls().size(), 1u);
  EXPECT_FALSE(f.layer);

  DtmfFixture g("nfc", "04A10F3B", "ab12cd34");
  g.run.line("tap \"<\"");
  g.run.run(600);
  EXPECT_FALSE(g.layer);
  EXPECT_TRUE(g.done.empty());
  EXPECT_TRUE(g.run.urls().empty());
}

TEST(LayerDTMF, Shots) {
  DtmfFixture f("nfc", "04A10F3B", "ab12cd34");
  f.run.shot("LayerDTMF.png");
  tapCentre(f.run, f.layer->callButton());
  f.run.run(100);
  f.run.shot("LayerDTMF-called.png");
}

}  // namespace
}  // namespace app
