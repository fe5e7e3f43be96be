/*
 * Taps records, picture records and the switcher on the component fixture and checks their layout,
 * callbacks, sounds and fades. Actions made by record() add "tag:parameter" to calls, the floor
 * counts the taps that fall through, and the sounds are read back from the trace. Effects that
 * need time are checked after running the virtual clock; calls and sounds are checked straight
 * after the tap.
 */
#include <gtest/gtest.h>

#include "engine/host/Runtime.h"
#include "main/Sound.h"
#include "tests/view/ui/ComponentTest.h"
#include "view/ui/button/Button.h"
#include "view/ui/button/Record.h"
#include "view/ui/button/Switcher.h"
#include "view/ui/text/Text.h"

namespace app::test {
namespace {

class RecordTest : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    // UiRun loads the theme but no sounds, so they are added here for the tests that listen for
    // them.
    loadSounds(app.theme, *app.audio, run.rt->trace);
  }
  std::vector<std::string> sounds() const {
    std::vector<std::string> out;
    for (auto& e : run.rt->trace.eventsOf("sound")) out.push_back(e.value("id", ""));
    return out;
  }
};

TEST_F(RecordTest, TapPlaysTheSoundCallsAtOnceAndReleasesTheFocus) {
  auto& r = put(std::make_unique<Record>(app, "Пункт", 600, std::nullopt, "basicButton", record("act"), 7),
                100, 100);
  // Without a given height the record takes its text's height plus vSpace above and below.
  EXPECT_DOUBLE_EQ(r.recordHeight(), r.txt().height() + 2 * r.style.vSpace);
  EXPECT_TRUE(run.tapOn(r.bg()));
  EXPECT_EQ(calls, std::vector<std::string>{"act:7"});
  EXPECT_EQ(sounds(), std::vector<std::string>{"tap"});
  EXPECT_EQ(run.rt->stage.focus(), nullptr) << "a list under it still scrolls";
  run.run(60);
  // The highlight rests at 0.01: it is above that 60 ms after the tap and exactly back by 360 ms.
  EXPECT_GT(r.bgOver().alpha, 0.01);
  run.run(300);
  EXPECT_DOUBLE_EQ(r.bgOver().alpha, 0.01);
}

TEST_F(RecordTest, DisabledIsDimAndSilentUntilEnabledAgain) {
  auto& r = put(std::make_unique<Record>(app, "Пункт", 600, 100, "basicButton", record("act")), 100, 100);
  r.disable(true);
  EXPECT_DOUBLE_EQ(r.alpha, 0.2);
  EXPECT_TRUE(run.tapOn(r.bg()));
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(sounds().empty());
  // A disabled record still swallows the tap: tapOn answers true, yet nothing under it hears of
  // it.
  EXPECT_EQ(floorTaps, 0);
  r.disable("yes");  // neither true nor false: nothing changes
  EXPECT_TRUE(r.disabled);
  r.disable(false);
  EXPECT_DOUBLE_EQ(r.alpha, 1);
  EXPECT_TRUE(run.tapOn(r.bg()));
  EXPECT_EQ(calls.size(), 1u);
}

struct RotoCase {
  const char* id;
  double alpha;
};
// Joins the record set-up with a parameter, so the test below runs once for each RotoCase.
class ImageRecordRotoTest : public RecordTest, public ::testing::WithParamInterface<RotoCase> {};

TEST_P(ImageRecordRotoTest, ReversedIdsShowTheMark) {
  const Value rec = {
      {"id", GetParam().id}, {"img", "tests/view/ui/fixtures/small60x30.png"}, {"recs", Value::array()}};
  auto& r = put(std::make_unique<ImageRecord>(app, rec, 600));
  EXPECT_DOUBLE_EQ(r.roto().alpha, GetParam().alpha);
}

// "_3" shows the mark at 0.4 and plain "3" hides it: the leading underscore makes the difference.
INSTANTIATE_TEST_SUITE_P(Ids, ImageRecordRotoTest, ::testing::Values(RotoCase{"_3", 0.4}, RotoCase{"3", 0}));

TEST_F(RecordTest, ImageRecordStacksItsTextsBesideThePicture) {
  const Value rec = {
      {"id", "7"},
      {"img", "tests/view/ui/fixtures/wide200x100.png"},
      {"scaleRatio", 0.5},
      {"recs",
       {{{"text", "Руна"}, {"style", "basicTextHeader"}}, {{"text", "Описание"}, {"style", "basicText"}}}}};
  auto& r =
      put(std::make_unique<ImageRecord>(app, rec, 600, std::nullopt, "basicButton", record("act"), "r"));
  EXPECT_DOUBLE_EQ(r.picture().width(), 100) << "scaled by the ratio";
  EXPECT_DOUBLE_EQ(r.picture().x, r.style.hSpace / 2);
  auto* t1 = dynamic_cast<Text*>(r.texts().find("txt1"));
  auto* t2 = dynamic_cast<Text*>(r.texts().find("txt2"));
  ASSERT_TRUE(t1 && t2);
  EXPECT_DOUBLE_EQ(t2->y, t1->height() + 10);
  // The row of 600 is hSpace / 2, the picture's 100, hSpace / 2, the text and a last hSpace on the
  // right, which leaves the text 600 - 100 - 2 * hSpace.
  EXPECT_DOUBLE_EQ(*t1->boxW, 600 - 100 - 2 * r.style.hSpace);
  EXPECT_DOUBLE_EQ(r.texts().x, r.style.hSpace / 2 + 100 + r.style.hSpace / 2);
  const double column = t2->y + t2->height();
  EXPECT_DOUBLE_EQ(r.recordHeight(), column + 2 * r.style.vSpace) << "the column is taller than the picture";
  // Scaled by 0.5 the picture is 50 high, and it is centred in the record's height.
  EXPECT_DOUBLE_EQ(r.picture().y, (r.recordHeight() - 50) / 2);
  // Drawn bg, bgOver, corner, roto, img, texts.
  EXPECT_EQ(r.indexOf(&r.bg()), 0);
  EXPECT_EQ(r.indexOf(&r.corner()), 2);
  EXPECT_EQ(r.indexOf(&r.texts()), 5);
  // A fifth of the corner's own width stays free between it and the right edge.
  EXPECT_NEAR(r.corner().x + r.corner().width() * 1.2, 600, 1e-9);
  EXPECT_TRUE(run.tapOn(r.bg()));
  EXPECT_EQ(calls, std::vector<std::string>{"act:r"});
}

TEST_F(RecordTest, ImageRecordWithoutAPictureShowsTheBlankAndAGivenHeightKeepsItAtTheTop) {
  const Value rec = {{"id", "1"}, {"recs", Value::array()}};
  auto& r = put(std::make_unique<ImageRecord>(app, rec, 600, 400));
  EXPECT_GT(r.picture().naturalWidth(), 0);
  // With a given height the picture is not centred as it is above but stays at 0.
  EXPECT_DOUBLE_EQ(r.picture().y, 0);
  EXPECT_DOUBLE_EQ(r.recordHeight(), 400);
}

TEST_F(RecordTest, SwitcherFlipsOnATapAndReportsIt) {
  auto& s = put(std::make_unique<Switcher>(app, "Звук", 300, 90, "basicButton", "menuRecord"), 100, 300);
  EXPECT_TRUE(s.getValue());
  // Both buttons exist all the time; a flip only changes which one is visible, so the next tap has
  // to go to the other.
  EXPECT_TRUE(s.btn_on().isVisible);
  EXPECT_FALSE(s.btn_off().isVisible);
  EXPECT_DOUBLE_EQ(s.btn_off().alpha, 0.4);
  std::vector<bool> seen;
  s.setCallback([&](bool v) { seen.push_back(v); });
  EXPECT_TRUE(run.tapOn(s.btn_on().bg()));
  EXPECT_FALSE(s.getValue());
  EXPECT_TRUE(s.btn_off().isVisible);
  EXPECT_TRUE(run.tapOn(s.btn_off().bg()));
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
  // The text "on" is not the boolean true, so it switches off.
  s.setState("on");
  EXPECT_FALSE(s.getValue()) << "anything but true is off";
}

TEST_F(RecordTest, SwitcherBlinkGoesDownAndBackAtTwiceTheTime) {
  auto& s = put(std::make_unique<Switcher>(app, "Звук", 300, 90, "basicButton", "menuRecord"));
  s.blink(300);
  run.run(310);
  EXPECT_NEAR(s.btn_on().alpha, 0.01, 0.05);
  run.run(300);
  // At 610 ms the way back is still under way: 300 ms down and 600 ms up end at 900, so the full 1
  // is expected at 930.
  EXPECT_LT(s.btn_on().alpha, 0.9);
  run.run(320);
  EXPECT_DOUBLE_EQ(s.btn_on().alpha, 1);
}

}  // namespace
}  // namespace app::test
