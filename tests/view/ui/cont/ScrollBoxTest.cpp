/*
 * Checks a scrolling list that stacks entries downwards and keeps its running height in lastY.
 * Adding puts an entry at lastY plus its spacer, and deleting, updating or rebuilding stacks the
 * remaining entries again. Scrolling is limited by that height, so a wrong lastY would show up
 * both in the next row's place and in the end position. Removals and scrolls are followed by a run
 * of the clock before their outcome is read.
 */
#include <gtest/gtest.h>

#include "run/Navigation.h"
#include "tests/view/ui/UiRun.h"
#include "view/ui/cont/ListItem.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/text/Text.h"

namespace app::test {
namespace {

std::unique_ptr<eng::Rect> row(double w, double h) { return std::make_unique<eng::Rect>(w, h); }

// A row that carries a record and takes updates.
class RecordRow : public eng::Group, public ListItem {
 public:
  // rect_ points at a child that the group owns, so it stays valid as long as the row does.
  RecordRow(Value id, Value rec, double h) : id_(std::move(id)), rec_(std::move(rec)) {
    rect_ = &insert(std::make_unique<eng::Rect>(100, h), "bg");
  }
  Value itemId() const override { return id_; }
  // Points into the row itself, so the result must not outlive the row.
  const Value* itemRecord() const override { return &rec_; }
  // Records each update, and changes the height only when the data has "h". The list has to
  // restack after that, which the tests read from the next row's y.
  void update(const Value& data) override {
    updates.push_back(data);
    if (data.contains("h")) rect_->setHeight(data["h"].get<double>());
  }
  std::vector<Value> updates;

 private:
  Value id_, rec_;
  eng::Rect* rect_;
};

class ScrollBoxTest : public ::testing::Test {
 protected:
  UiRun run;
  App& app = *run.app;
};

TEST_F(ScrollBoxTest, EntriesStackWithTheirSpacersAndOkClosesTheList) {
  ScrollBox box(app, 600, 400);
  // Tops are previous bottom plus spacer: 0 + 20 = 20, then 120 + 30 = 150, then 250 + 30 = 280.
  // The last row ends at 380.
  auto* a = box.add(row(200, 100), "a", true, 20);
  auto* b = box.add(row(200, 100), "b", true, 30);
  auto* c = box.add(row(200, 100), "c");  // CONTENT_V_SPACE: 30
  EXPECT_DOUBLE_EQ(a->y, 20);
  EXPECT_DOUBLE_EQ(b->y, 150);
  EXPECT_DOUBLE_EQ(c->y, 280);
  EXPECT_DOUBLE_EQ(a->x, 200);  // centred in 600
  EXPECT_DOUBLE_EQ(box.lastY, 380);
  // ok() appends an entry named "bit" 100 below the last row, at 380 + 100 = 480. It adds 1 more
  // to the height and counts as a fourth entry in contents.
  box.ok();
  auto* bit = box.getById("bit");
  ASSERT_NE(bit, nullptr);
  EXPECT_DOUBLE_EQ(bit->y, 480);
  EXPECT_DOUBLE_EQ(box.lastY, 481);
  ASSERT_EQ(box.contents.size(), 4u);
  EXPECT_EQ(box.contents[1].id, "b");
  EXPECT_DOUBLE_EQ(box.contents[1].spacer, 30);
  EXPECT_EQ(box.contents[1].type, "stuff");
  EXPECT_EQ(box.getById("a"), a);
  EXPECT_EQ(box.type, "ScrollBox");
}

TEST_F(ScrollBoxTest, AlignmentModes) {
  ScrollBox box(app, 600, 400);
  // placed says whether the entry joins the stack. With "none" it keeps its own x and y and leaves
  // lastY alone; with false it is stacked, but at x 0.
  struct Case {
    Value align;
    double x;
    bool placed;
  };
  // A 100 wide row centred in 600 lands at x 250, and "left" gives the same result as "center".
  const Case cases[] = {
      {true, 250, true}, {"left", 250, true}, {"center", 250, true}, {false, 0, true}, {"none", 33, false}};
  for (const auto& c : cases) {
    const double before = box.lastY;
    auto r = row(100, 50);
    r->x = 33;
    r->y = 7;
    auto* o = box.add(std::move(r), "", c.align, 10);
    EXPECT_DOUBLE_EQ(o->x, c.x) << c.align.dump();
    if (c.placed) {
      EXPECT_DOUBLE_EQ(o->y, before + 10) << c.align.dump();
      EXPECT_DOUBLE_EQ(box.lastY, before + 60);
    } else {
      EXPECT_DOUBLE_EQ(o->y, 7);
      EXPECT_DOUBLE_EQ(box.lastY, before);
    }
  }
  // Unnamed entries get names of their own.
  EXPECT_NE(box.contents[0].id, box.contents[1].id);
  // A null entry is refused and not recorded. The count of 5 also shows that the unplaced "none"
  // row was recorded.
  EXPECT_EQ(box.add(std::unique_ptr<eng::Rect>()), nullptr);
  EXPECT_EQ(box.contents.size(), 5u);
}

TEST_F(ScrollBoxTest, DelRestacksAndReportsTheHeight) {
  ScrollBox box(app, 600, 400);
  box.add(row(100, 100), "a", true, 20);
  box.add(row(100, 70), "b", true, 20);
  auto* c = box.add(row(100, 100), "c", true, 20);
  int called = 0;
  // An unknown id changes nothing and does not call the callback.
  box.del("nope", [&](double) { ++called; });
  EXPECT_EQ(called, 0);
  EXPECT_EQ(box.contents.size(), 3u);
  EXPECT_DOUBLE_EQ(c->y, 230);

  double removed = 0;
  // Rows start at 20, 140 and 230. Without "b", "c" moves up to 120 + 20 = 140 and the list ends
  // at 240. The callback gets the row's height of 70, without its spacer.
  box.del("b", [&](double h) { removed = h; });
  EXPECT_DOUBLE_EQ(removed, 70);
  EXPECT_EQ(box.contents.size(), 2u);
  EXPECT_DOUBLE_EQ(c->y, 140);
  EXPECT_DOUBLE_EQ(box.lastY, 240);
  run.run(50);
  EXPECT_EQ(box.getById("b"), nullptr);
}

TEST_F(ScrollBoxTest, ClearEmptiesTheList) {
  ScrollBox box(app, 600, 400);
  box.add(row(100, 100), "a");
  box.ok();
  box.clear();
  run.run(50);
  EXPECT_TRUE(box.contents.empty());
  EXPECT_DOUBLE_EQ(box.lastY, 0);
  EXPECT_EQ(box.content().numChildren(), 0);
  // The spacer counts from 0 again, and the id "a" can be reused after clearing.
  auto* again = box.add(row(100, 100), "a", true, 5);
  EXPECT_DOUBLE_EQ(again->y, 5);
}

TEST_F(ScrollBoxTest, Scrolling) {
  ScrollBox shortBox(app, 600, 400);
  // The content ends at 130, less than the 400 view, so neither scroll call may move it.
  shortBox.add(row(100, 100), "a");
  shortBox.scrollTo(-500);
  run.run(300);
  EXPECT_DOUBLE_EQ(shortBox.getPosition(), 0);
  shortBox.toEnd();
  run.run(400);
  EXPECT_DOUBLE_EQ(shortBox.getPosition(), 0);

  ScrollBox longBox(app, 600, 400);
  // Ten rows of 100 + 20 make 1200, and ok() adds 101 for 1301. The end position is therefore
  // -(1301 - 400) = -901.
  for (int i = 0; i < 10; ++i) longBox.add(row(100, 100), "r" + std::to_string(i), true, 20);
  longBox.ok();  // lastY 1301
  longBox.scrollTo(-500);
  run.run(300);
  EXPECT_DOUBLE_EQ(longBox.getPosition(), -500);
  longBox.toEnd();
  run.run(400);
  EXPECT_DOUBLE_EQ(longBox.getPosition(), -(1301 - 400));

  app.History->add("companies");
  // remindScroll() takes its target from the position stored in the history, so this has to be set
  // before it is called.
  app.History->updatePos(-250);
  longBox.remindScroll();
  run.run(300);
  EXPECT_DOUBLE_EQ(longBox.getPosition(), -250);
}

TEST_F(ScrollBoxTest, RebuildListRedrawsResizableTextsAndClosesGaps) {
  app.theme.FONTS["grow"] = FontStyle{"grow", {0, 0, 0, 1}, "black", "", 20, true};
  ScrollBox box(app, 600, 400);
  auto* t = box.add(std::make_unique<Text>(app, "Растущий$текст", 500, "grow"), "t", true, 10);
  auto* below = box.add(row(100, 50), "below", true, 10);
  EXPECT_EQ(box.contents[0].type, "text");
  EXPECT_EQ(box.contents[0].txt, "Растущий$текст");
  EXPECT_EQ(box.contents[0].allowResize, "true");
  const double before = t->height();
  // The larger grade takes effect on the list only through rebuildList(). The text is redrawn in
  // place, so the pointer t is still used afterwards.
  app.grade.set(16);
  box.rebuildList();
  EXPECT_GT(t->height(), before);
  EXPECT_DOUBLE_EQ(below->y, 10 + t->height() + 10);
  EXPECT_DOUBLE_EQ(box.lastY, below->y + 50);
}

TEST_F(ScrollBoxTest, ARowRemovedElsewhereLeavesNoGapForTheNextOne) {
  ScrollBox box(app, 600, 400);
  auto* a = box.add(row(100, 50), "a", true, 10);
  auto* b = box.add(row(100, 50), "b", true, 20);
  auto* c = box.add(row(100, 50), "c", true, 10);
  // The row leaves without del(), so the list is not told. After the rebuild "c" sits at 60 + 10 =
  // 70 and ends at 120, and "d" then goes to 130.
  b->removeSelf();
  box.rebuildList();
  EXPECT_DOUBLE_EQ(c->y, a->y + 50 + 10);
  EXPECT_DOUBLE_EQ(box.lastY, c->y + 50) << "update and rebuildList skip the removed row alike";
  auto* d = box.add(row(100, 50), "d", true, 10);
  EXPECT_DOUBLE_EQ(d->y, c->y + 50 + 10) << "one gap, not the removed row's as well";
  box.update();
  EXPECT_DOUBLE_EQ(box.lastY, d->y + 50);
}

TEST_F(ScrollBoxTest, FillingPlacesEachRowBelowTheLastAndScrollsOverAll) {
  ScrollBox box(app, 600, 400);
  constexpr int kRows = 16000;
  eng::DisplayObject* last = nullptr;
  for (int i = 0; i < kRows; ++i) last = box.add(row(100, 40), "", true, 5);
  // Each row takes 40 + 5 = 45, so 16000 rows end at 720000 and the last one starts at 719960.
  EXPECT_DOUBLE_EQ(last->y, kRows * 45.0 - 40);
  EXPECT_DOUBLE_EQ(box.lastY, kRows * 45.0);
  box.update();
  EXPECT_DOUBLE_EQ(box.lastY, kRows * 45.0) << "the running height agrees with a full measure";
  box.toEnd();
  run.run(400);
  EXPECT_DOUBLE_EQ(box.getPosition(), -(kRows * 45.0 - 400));
}

TEST_F(ScrollBoxTest, RecordsByIdAndUpdates) {
  ScrollBox box(app, 600, 400);
  // The first row can be found by its item id, as number or string, and by the "id" in its record.
  // The second has a null item id, so only the record can match.
  auto* r1 = box.add(std::make_unique<RecordRow>(7, Value{{"id", "a1"}}, 100), "row7", true, 10);
  auto* r2 = box.add(std::make_unique<RecordRow>(nullptr, Value{{"id", 12}}, 100), "row12", true, 10);
  box.add(row(10, 10), "plain");
  EXPECT_EQ(box.getRecById(7), r1);
  EXPECT_EQ(box.getRecById("7"), r1);
  EXPECT_EQ(box.getRecById("a1"), r1);
  EXPECT_EQ(box.getRecById(12), r2);
  EXPECT_EQ(box.getRecById("zz"), nullptr);

  // updateRec() goes by the entry's name, not by its record id. The row shrinks from 100 to 40,
  // which pulls the next one up to 60.
  box.updateRec("row7", Value{{"h", 40}});
  ASSERT_EQ(r1->updates.size(), 1u);
  EXPECT_DOUBLE_EQ(r2->y, 10 + 40 + 10);  // restacked after the update

  auto& plates = box.content().insert(std::make_unique<eng::Group>(), "plates");
  auto& plate = plates.insert(std::make_unique<RecordRow>(1, Value::object(), 10), "p1");
  // With true as the last argument the row is looked up in the "plates" group inside the content;
  // it was never added as a list entry.
  box.updateRec("p1", Value{{"x", 1}}, true);
  EXPECT_EQ(plate.updates.size(), 1u);
  // An unknown name must pass without effect.
  box.updateRec("missing", Value::object(), true);
}

TEST_F(ScrollBoxTest, ShadesMarginAndStatus) {
  ScrollBox box(app, 600, 400, true, 30);
  auto* top = box.find("shadeTop");
  auto* bottom = box.find("shadeBottom");
  ASSERT_NE(top, nullptr);
  ASSERT_NE(bottom, nullptr);
  // The bottom shade starts 30 above the lower edge: 400 - 30 = 370.
  EXPECT_DOUBLE_EQ(bottom->y, 370);
  EXPECT_GT(box.indexOf(top), box.indexOf(&box.cont()));  // over the content
  box.hideShade("top");
  EXPECT_FALSE(top->isVisible);
  EXPECT_TRUE(bottom->isVisible);
  box.delMargin();
  EXPECT_DOUBLE_EQ(box.content().x, -10);
  box.status();
  EXPECT_TRUE(run.consoleHas("w=600 h=400"));

  ScrollBox plain(app, 600, 400);
  EXPECT_EQ(plain.find("shadeTop"), nullptr);
  EXPECT_EQ(plain.find("container"), &plain.cont());
}

TEST_F(ScrollBoxTest, DestroyedWhileScrollingNothingRuns) {
  // The scene owns the box, so removing it destroys it.
  auto& box = run.scene().insert(std::make_unique<ScrollBox>(app, 600, 400));
  for (int i = 0; i < 10; ++i) box.add(row(100, 100), "", true, 20);
  box.toEnd();
  // Stops partway through the scroll, so its tween is still running when the box goes.
  run.run(50);
  run.scene().removeChild(&box);
  run.run(1000);
  EXPECT_EQ(run.rt->tweens.running(), 0u);
}

}  // namespace
}  // namespace app::test
