// The box layers on a fixture screen: the message box, the tap box and the
// offer box, answered by taps and the back key.
#include <gtest/gtest.h>

#include "tests/view/ui/layer/LayerRun.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/layer/LayerBox.h"
#include "view/ui/layer/LayerBoxAction.h"
#include "view/ui/layer/LayerBoxTap.h"
#include "view/ui/text/Text.h"

namespace app::layertest {
namespace {

// Each pass closes the box one way, then repeats two of the ways while it is fading. The callback
// is due between 400 and 600 ms of run time after the first close, and the later input must not
// add a second answer.
TEST(LayerBox, OkShadeAndBackKeyEachCallBackOnce) {
  for (const char* how : {"tap \"OK\"", "tap 400 20", "key back"}) {
    SCOPED_TRACE(how);
    LayerRun run;
    run.fixture([](LayerRun& r) {
      openLayer<LayerBox>(
          *r.app, 0.5, "black", [&r](const Value& p) { r.report(p); }, "msg");
    });
    run.line("open fixture");
    run.run(100);
    // The box itself swallows a tap.
    run.line("tap 400 400");
    run.run(600);
    // The tap on the box is 600 ms old by now, longer than a close takes to answer in the checks
    // below. An empty list therefore means the tap was ignored, not that an answer is still on its
    // way.
    EXPECT_TRUE(run.answers.empty());
    run.line(how);
    run.line("tap \"OK\"");
    run.line("key back");
    run.run(400);
    EXPECT_TRUE(run.answers.empty());
    run.run(200);
    // report() stores JSON text, so the string msg arrives with its quotes.
    EXPECT_EQ(run.answers, std::vector<std::string>{"\"msg\""});
    EXPECT_FALSE(run.overlayHas("LayerBox"));
  }
}

TEST(LayerBox, BoxAndButtonPlaces) {
  LayerRun run;
  auto& b = openLayer<LayerBox>(*run.app);
  const Layout l = uikit::layoutOf(*run.app);
  EXPECT_DOUBLE_EQ(b.box().width(), l.getContentW());
  EXPECT_DOUBLE_EQ(b.box().height(), l.getContentH());
  EXPECT_NEAR(b.box().x + b.box().width() / 2, b.boxW / 2, 0.01);
  EXPECT_NEAR(b.box().y + b.box().height() / 2, b.boxH / 2, 0.01);
  // The button is inset by 70 on both sides, which is why its width is 140 less than the content:
  // a content width of 700 would leave 560.
  EXPECT_DOUBLE_EQ(b.ok().x, l.getContentX() + 70);
  EXPECT_DOUBLE_EQ(b.ok().buttonWidth(), l.getContentW() - 140);
  EXPECT_DOUBLE_EQ(b.ok().y + 100, b.box().y + b.box().height() - 70);
  EXPECT_EQ(b.ok().styleId, "proceedButton");
  EXPECT_DOUBLE_EQ(b.contentW(), l.getContentW() - 140);
  EXPECT_DOUBLE_EQ(b.contentH(), l.getContentH() - 240);
  EXPECT_DOUBLE_EQ(b.bg().alpha, 0.5);
  EXPECT_DOUBLE_EQ(b.alpha, 1);  // no fade-in
}

TEST(LayerBoxTap, AnyTapCloses) {
  // The first tap lands inside the layer's middle, the second near the top edge. Unlike LayerBox,
  // both must close it.
  for (const char* where : {"tap 400 600", "tap 400 20"}) {
    SCOPED_TRACE(where);
    LayerRun run;
    run.fixture([](LayerRun& r) {
      openLayer<LayerBoxTap>(
          *r.app, 0.5, "black", [&r](const Value& p) { r.report(p); }, 3);
    });
    run.line("open fixture");
    run.line(where);
    // The back key reaches a layer that is already closing, so it must not produce a second 3.
    run.line("key back");
    run.run(600);
    EXPECT_EQ(run.answers, std::vector<std::string>{"3"});
    EXPECT_FALSE(run.overlayHas("LayerBoxTap"));
  }
  LayerRun quiet;
  // Without a callback it closes silently.
  openLayer<LayerBoxTap>(*quiet.app);
  quiet.line("tap 400 600");
  quiet.run(600);
  EXPECT_FALSE(quiet.overlayHas("LayerBoxTap"));
}

// Serves as the opener for two tests. The callback takes two values, which are packed into one
// array so that a single call leaves a single entry in answers: good and 42 become ["good",42].
void openOffer(LayerRun& r) {
  auto& box = openLayer<LayerBoxAction>(
      *r.app, 0.5, "black",
      [&r](const Value& a, const Value& b) {
        r.report(Value::array({a, b}));
      },
      "good", 42);
  box.setText("Оставьте отзыв и получите скидку 5%");
}

TEST(LayerBoxAction, AcceptsOnItsOfferTextWithBothValues) {
  LayerRun run;
  run.fixture(openOffer);
  run.line("open fixture");
  run.run(600);
  EXPECT_TRUE(run.shows("Нет, спасибо"));
  run.line("tap \"Оставьте отзыв и получите скидку 5%\"");
  run.line("tap \"Нет, спасибо\"");  // the first answer stands
  // The two runs bracket the answer: nothing after 450 ms, exactly one entry after 550 ms.
  run.run(450);
  EXPECT_TRUE(run.answers.empty());
  run.run(100);
  EXPECT_EQ(run.answers, std::vector<std::string>{"[\"good\",42]"});
  EXPECT_FALSE(run.overlayHas("LayerBoxAction"));
}

TEST(LayerBoxAction, DeclineCallsNothingAndSubmitAfterRemoveDoesNothing) {
  for (const char* how : {"tap \"Нет, спасибо\"", "tap 400 20", "remove"}) {
    SCOPED_TRACE(how);
    LayerRun run;
    run.fixture(openOffer);
    run.line("open fixture");
    run.run(600);
    // The raw pointer is used up to submit() below, while the layer is still fading, and not after
    // the run that ends with the layer gone.
    auto* box = run.overlay().findAs<LayerBoxAction>("LayerBoxAction");
    ASSERT_NE(box, nullptr);
    // The word remove is not sent to the harness but picks a direct method call. The std::string
    // makes this a comparison of text, since two char pointers would be compared by address.
    if (std::string(how) == "remove")
      box->remove();
    else
      run.line(how);
    box->submit();
    // Accepting answers within 550 ms in the test above, so silence after 700 ms shows that
    // submit() was ignored.
    run.run(700);
    EXPECT_TRUE(run.answers.empty());
    EXPECT_FALSE(run.overlayHas("LayerBoxAction"));
  }
}

TEST(LayerBoxAction, SecondSetTextReplacesContentAndFooter) {
  LayerRun run;
  auto& box = openLayer<LayerBoxAction>(*run.app);
  box.setText("Первое предложение");
  box.setText("Второе предложение");
  run.run(600);
  EXPECT_FALSE(run.shows("Первое предложение"));
  EXPECT_TRUE(run.shows("Второе предложение"));
  // shows() tells whether a text is there, not how often, so a footer left over from the first
  // setText() is found by counting the children.
  int footers = 0;
  for (int i = 0; i < box.numChildren(); ++i)
    if (auto* t = dynamic_cast<Text*>(box.childAt(i)); t && t->getText() == "Нет, спасибо") ++footers;
  EXPECT_EQ(footers, 1);
  ASSERT_NE(box.content(), nullptr);
  // The offer sits on the box's centre; the decline in the strip below it.
  auto c = box.content()->contentBounds();
  EXPECT_NEAR((c.xMin + c.xMax) / 2, box.boxW / 2, 1);
  EXPECT_NEAR((c.yMin + c.yMax) / 2, box.boxH / 2, 1);
  auto f = box.footer()->contentBounds();
  const double boxBottom = box.box().y + box.box().height();
  // The footer is centred between the box's bottom edge and the layer's: with edges at 1200 and
  // 1400 its middle is at 1300.
  EXPECT_NEAR((f.yMin + f.yMax) / 2, (boxBottom + box.boxH) / 2, 1);
  EXPECT_NE(box.content()->find("star"), nullptr);
}

}  // namespace
}  // namespace app::layertest
