/*
 * Checks the layout, tap and picture helpers, most of them against a headless Runtime: a test
 * builds objects in a bare Group or in the stage's scene layer, calls a helper, then reads back
 * coordinates, tap counters, files or console lines. Taps go through the engine's own hit testing,
 * so the order of adding matters: what is added later lies on top. Time moves when a test steps or
 * runs the runtime, which lets animations be checked midway.
 */
#include "main/DisplayHelpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "engine/render/Renderer.h"
#include "tests/main/AppRun.h"

namespace app {

namespace {

// run has to stay the first member: the references after it are bound to what it creates, and
// members are initialised in the order of declaration. gtest builds a new fixture for each test,
// so console counts start afresh.
class DisplayHelpers : public ::testing::Test {
 protected:
  test::AppRun run;
  App& app = *run.app;
  eng::Runtime& rt = *run.rt;
  eng::Group& scene = rt.stage.sceneLayer();

  // Counts lines, not occurrences: the comparison adds 0 or 1 for each line that holds part
  // anywhere in it.
  int console(const std::string& part) const {
    int n = 0;
    for (const auto& e : rt.trace.eventsOf("console"))
      n += e["line"].get<std::string>().find(part) != std::string::npos;
    return n;
  }
  // Lets one frame pass after the tap, so the checks that follow see the state a frame later.
  void tap(double x, double y) {
    rt.tap(x, y);
    rt.step(eng::Runtime::kFrameMs);
  }
  // A counter of taps that reach the object.
  static void countTaps(eng::DisplayObject& o, int& n) {
    // n is held by reference, so it must outlive the last tap the object can still get.
    o.onTap = [&n](const eng::TapEvent&) {
      ++n;
      return true;
    };
  }
};

std::vector<Owned> rects(const std::vector<Size>& sizes) {
  std::vector<Owned> out;
  for (auto s : sizes) out.push_back(std::make_unique<eng::Rect>(s.width, s.height));
  return out;
}

}  // namespace

TEST_F(DisplayHelpers, AlignGridPlacesRowsAndNamesEachChild) {
  // Columns are gap apart, rows only half of it: in the first case x is 50 + 10 = 60 and y is 40 +
  // 10 / 2 = 45. A row moves down by the height of its own first object, not by that of the row
  // above: with heights 20, 50, 5 and gap 2 the rows start at 0, 0 + 50 + 1 = 51 and 51 + 5 + 1 =
  // 57.
  struct Case {
    const char* name;
    int columns;
    double gap;
    std::vector<Size> sizes;
    std::vector<Point> want;
  } cases[] = {
      {"two columns", 2, 10, std::vector<Size>(4, {50, 40}), {{0, 0}, {60, 0}, {0, 45}, {60, 45}}},
      {"three columns, last row short", 3, 0, std::vector<Size>(4, {10, 20}), {{0, 0}, {10, 0}, {20, 0}, {0, 20}}},
      {"row step is the new row's first height", 1, 2, {{10, 20}, {10, 50}, {10, 5}}, {{0, 0}, {0, 51}, {0, 57}}},
      {"no columns counts as one", 0, 2, {{10, 20}, {10, 20}}, {{0, 0}, {0, 21}}},
      {"default gap of one", 2, 1, std::vector<Size>(3, {10, 10}), {{0, 0}, {11, 0}, {0, 10.5}}},
  };
  for (auto& c : cases) {
    // A new group for each case, because the names start again at obj1 with each call.
    eng::Group g;
    auto refs = alignGrid(app, c.columns, rects(c.sizes), c.gap, g);
    ASSERT_EQ(refs.size(), c.want.size()) << c.name;
    for (size_t i = 0; i < refs.size(); ++i) {
      EXPECT_EQ(g.find("obj" + std::to_string(i + 1)), refs[i]) << c.name;
      EXPECT_EQ(refs[i]->x, c.want[i].x) << c.name << " #" << i;
      EXPECT_EQ(refs[i]->y, c.want[i].y) << c.name << " #" << i;
    }
  }
  EXPECT_EQ(console("@ alignGrid"), 5);
}

TEST_F(DisplayHelpers, AlignObjListStacksUnderOwnNamesAndCentresOnTheScreen) {
  const double W = rt.stage.contentWidth();
  // Each object starts below the one before it by that one's height plus the full gap: with
  // heights 25, 50, 10 and gap 5, y runs 100, 130, 185. Centring subtracts half of each object's
  // own width from the middle of the screen, so left edges differ.
  struct Case {
    const char* name;
    bool centred;
    double gap;
    std::vector<double> wantX, wantY;
  } cases[] = {
      {"at x", false, 5, {40, 40, 40}, {100, 130, 185}},
      {"centred ignores x", true, 1, {W / 2 - 50, W / 2 - 100, W / 2 - 25}, {100, 126, 177}},
  };
  for (auto& c : cases) {
    eng::Group g;
    // The list owns its objects and is moved into the call, so it has to be built anew for each
    // case.
    std::vector<Named> pairs;
    pairs.push_back({std::make_unique<eng::Rect>(100, 25), "title"});
    pairs.push_back({std::make_unique<eng::Rect>(200, 50), "body"});
    pairs.push_back({std::make_unique<eng::Rect>(50, 10), "foot"});
    auto out = alignObjList(app, 40, 100, std::move(pairs), c.gap, g, c.centred);
    ASSERT_EQ(out.size(), 3u);
    const char* names[] = {"title", "body", "foot"};
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(out[i].second, names[i]);
      EXPECT_EQ(g.find(names[i]), out[i].first) << c.name;
      EXPECT_EQ(out[i].first->x, c.wantX[i]) << c.name << " " << names[i];
      EXPECT_EQ(out[i].first->y, c.wantY[i]) << c.name << " " << names[i];
    }
  }
  EXPECT_EQ(console("@ alignList. centerByScreen=false"), 1);
  EXPECT_EQ(console("@ alignList. centerByScreen=true"), 1);
}

TEST_F(DisplayHelpers, AlignObjLineRunsFromZeroAndLeavesYAlone) {
  eng::Group g;
  std::vector<Named> pairs;
  for (double w : {30.0, 70.0, 10.0}) {
    auto r = std::make_unique<eng::Rect>(w, 20);
    // A value the layout must overwrite: with gap 4 the objects go to 0, 30 + 4 = 34 and 34 + 70 +
    // 4 = 108.
    r->x = 500;
    r->y = w;  // must survive
    // The cast matters: to_string of the double would give r70.000000, and the lookup of r70 below
    // would miss.
    pairs.push_back({std::move(r), "r" + std::to_string(static_cast<int>(w))});
  }
  auto out = alignObjLine(app, std::move(pairs), 4, g);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].first->x, 0);
  EXPECT_EQ(out[1].first->x, 34);
  EXPECT_EQ(out[2].first->x, 108);
  EXPECT_EQ(out[1].first->y, 70);
  EXPECT_EQ(g.find("r70"), out[1].first);
  EXPECT_EQ(console("@ alignObjLine. centerByScreen=nil"), 1);
  // Nothing to lay out is no fault.
  EXPECT_TRUE(alignObjLine(app, std::vector<Named>{}, 1, g).empty());
}

TEST_F(DisplayHelpers, AlignCentresOnTheReferenceByMode) {
  // The objects differ by 100 in width and 60 in height, and half of that is added to the
  // reference's corner: 75 + 50 = 125 and 200 + 30 = 230. Mode x or y leaves the other coordinate
  // as it was, and an unknown mode leaves both.
  struct Case {
    const char* mode;
    double wantX, wantY;
  } cases[] = {{"x", 125, 7}, {"y", 3, 230}, {"c", 125, 230}, {"q", 3, 7}};
  eng::Rect ref(200, 100);
  ref.x = 75;
  ref.y = 200;
  for (auto& c : cases) {
    eng::Rect obj(100, 40);
    obj.x = 3;
    obj.y = 7;
    align(obj, ref, c.mode);
    EXPECT_EQ(obj.x, c.wantX) << c.mode;
    EXPECT_EQ(obj.y, c.wantY) << c.mode;
  }
  eng::Rect obj(100, 40);
  align(obj, ref);  // "c" by default
  EXPECT_EQ(obj.x, 125);
  EXPECT_EQ(obj.y, 230);
}

TEST_F(DisplayHelpers, AlignUsesTheDrawnSizeOfScaledObjects) {
  struct Case {
    // Width times the absolute scale counts on both sides. Both scaled: 400 * 0.25 = 100 and 40 *
    // 0.5 = 20, so x is (100 - 20) / 2 = 40. The negative scale of the mirrored reference must not
    // turn its width negative, or x would come out as -75.
    const char* name;
    double refW, refScale, objW, objScale;
    double wantX;
  } cases[] = {
      {"picture fitted to half its size", 200, 0.5, 50, 1, 25},
      {"unscaled", 200, 1, 50, 1, 75},
      {"object scaled up", 100, 1, 20, 2, 30},
      {"both scaled", 400, 0.25, 40, 0.5, 40},
      {"mirrored reference", 200, -0.5, 50, 1, 25},
  };
  for (auto& c : cases) {
    eng::Rect ref(c.refW, 10);
    ref.xScale = ref.yScale = c.refScale;
    ref.x = 0;
    ref.y = 0;
    eng::Rect obj(c.objW, 10);
    obj.xScale = obj.yScale = c.objScale;
    align(obj, ref, "x");
    EXPECT_DOUBLE_EQ(obj.x, c.wantX) << c.name;
  }
  // Heights alike: a 100-high reference at half size centres a 10-high object at y 20.
  eng::Rect ref(100, 100);
  ref.xScale = ref.yScale = 0.5;
  eng::Rect obj(10, 10);
  align(obj, ref, "y");
  EXPECT_DOUBLE_EQ(obj.y, 20);
}

TEST(DisplayHelpersFit, ScalesProportionallyIntoTheBox) {
  // The smaller of the two ratios wins, so the whole object fits: 100 x 400 into 100 x 100 gives
  // min(1, 0.25) = 0.25. Without mayGrow the scale stops at 1. An object of no size keeps scale 1,
  // as there is nothing to divide by.
  struct Case {
    double w, h, boxW, boxH;
    bool mayGrow;
    double want;  // resulting scale
  } cases[] = {
      {200, 100, 100, 100, true, 0.5}, {50, 50, 100, 100, true, 2}, {50, 50, 100, 100, false, 1},
      {100, 400, 100, 100, true, 0.25}, {400, 100, 100, 300, false, 0.25}, {0, 0, 100, 100, true, 1},
  };
  for (auto& c : cases) {
    eng::Rect r(c.w, c.h);
    fit(r, c.boxW, c.boxH, c.mayGrow);
    EXPECT_DOUBLE_EQ(r.xScale, c.want) << c.w << "x" << c.h << " into " << c.boxW << "x" << c.boxH;
    EXPECT_DOUBLE_EQ(r.yScale, c.want);
    // Fitting again keeps the size: the scale is set, not compounded.
    fit(r, c.boxW, c.boxH, c.mayGrow);
    EXPECT_DOUBLE_EQ(r.xScale, c.want);
  }
  eng::Rect r(40, 10);
  // Only the width decides here, 100 / 40 = 2.5, yet both axes get the scale.
  EXPECT_TRUE(fitW(r, 100));
  EXPECT_DOUBLE_EQ(r.yScale, 2.5);
}

TEST_F(DisplayHelpers, AnchorsAndCentresAndNullIsNothing) {
  const double W = rt.stage.contentWidth();
  eng::Rect r(100, 50);
  center(&r);
  EXPECT_EQ(r.anchorX, 0.5);
  corner(&r);
  EXPECT_EQ(r.anchorY, 0);
  // toCenter moves the anchor to the middle and puts that at W / 2. centerScreen further down
  // leaves the corner anchor in place and gets the same picture by subtracting half the width,
  // which is why corner is called before it.
  toCenter(app, &r);
  EXPECT_EQ(r.anchorX, 0.5);
  EXPECT_EQ(r.x, W / 2);
  corner(&r);
  centerScreen(app, &r);
  EXPECT_EQ(r.x, W / 2 - 50);
  corner(nullptr);
  center(nullptr);
  toCenter(app, nullptr);
  scale(r);
  EXPECT_DOUBLE_EQ(r.xScale, 1.2);
}

TEST_F(DisplayHelpers, RectAndBackgroundLookAndSize) {
  auto rect = makeRect(30, 40, 5);
  EXPECT_EQ(rect->width(), 30);
  EXPECT_EQ(rect->cornerRadius, 5);
  EXPECT_EQ(rect->fill.color, (eng::Color{100.0 / 255, 100.0 / 255, 100.0 / 255, 1}));
  auto bg = makeBg(app);
  // Without a size the background covers the whole content area; the last check passes its own
  // size.
  EXPECT_EQ(bg->width(), rt.stage.contentWidth());
  EXPECT_EQ(bg->height(), rt.stage.contentHeight());
  EXPECT_EQ(bg->fill.color, (eng::Color{1, 1, 1, 1}));
  EXPECT_TRUE(bg->onTap && bg->onTouch);
  EXPECT_EQ(makeBg(app, 10, 20)->height(), 20);
}

TEST_F(DisplayHelpers, FooAndBgSwallowTapsAndTouchesThroughHitTesting) {
  int below = 0, belowTouches = 0;
  // The base fills 0 to 400 both ways. foo covers 50 to 150 of it, and bg covers 250 to 350 across
  // and 50 to 150 down, so the point (200, 300) below belongs to the base alone.
  auto& base = add(scene, makeRect(400, 400), "base");
  countTaps(base, below);
  base.onTouch = [&](const eng::TouchEvent&) {
    ++belowTouches;
    return true;
  };
  auto& foo = add(scene, makeRect(100, 100), "foo");
  foo.x = foo.y = 50;
  makeFoo(foo);
  auto& bg = add(scene, makeBg(app, 100, 100), "bg");
  bg.x = 250;
  bg.y = 50;

  tap(100, 100);  // on foo
  tap(300, 100);  // on the background
  // Start, move and end stay inside foo. The touch is played apart from the taps because the base
  // has a separate listener for each kind, and a helper that blocked one kind only would pass half
  // the checks.
  rt.touch(eng::TouchEvent::Phase::Began, 100, 100);
  rt.touch(eng::TouchEvent::Phase::Moved, 140, 140);
  rt.touch(eng::TouchEvent::Phase::Ended, 140, 140);
  rt.step(eng::Runtime::kFrameMs);
  EXPECT_EQ(below, 0);
  EXPECT_EQ(belowTouches, 0);
  EXPECT_EQ(rt.stage.focus(), nullptr);  // released at once

  tap(200, 300);  // beside both: the base gets it
  EXPECT_EQ(below, 1);
  // A hidden foo takes nothing any more.
  foo.isVisible = false;
  tap(100, 100);
  EXPECT_EQ(below, 2);
}

TEST_F(DisplayHelpers, ButtonsCallOncePerTapWithTheirParameterAndConsumeIt) {
  int below = 0;
  auto& base = add(scene, makeRect(400, 400), "base");
  countTaps(base, below);
  std::vector<std::string> set, to;
  auto& a = add(scene, makeRect(100, 100), "a");
  // The parameter is stored with the listener and handed back on each tap, in its own type: a
  // string here, an int for toButton below.
  setButton(a, [&](const std::string& p) { set.push_back(p); }, std::string("one"));
  auto& b = add(scene, makeRect(100, 100), "b");
  b.x = 200;
  toButton(b, [&](int p) { to.push_back(std::to_string(p)); }, 7);

  tap(50, 50);
  tap(250, 50);
  tap(250, 50);
  EXPECT_EQ(set, (std::vector<std::string>{"one"}));
  EXPECT_EQ(to, (std::vector<std::string>{"7", "7"}));
  EXPECT_EQ(below, 0);

  // Answers true only when it took away a listener that the button helpers had set. The second
  // call below finds one from countTaps, leaves it in place and answers false.
  EXPECT_TRUE(unButton(app, b));
  EXPECT_EQ(console("unButton!"), 1);
  tap(250, 50);
  EXPECT_EQ(to.size(), 2u);
  EXPECT_EQ(below, 1);  // now the tap falls through
  // A listener of someone else's is not taken away.
  countTaps(b, below);
  EXPECT_FALSE(unButton(app, b));
  EXPECT_TRUE(b.onTap);
}

TEST_F(DisplayHelpers, ButtonActionMayRemoveItsOwnObject) {
  int calls = 0;
  auto& a = add(scene, makeRect(100, 100), "a");
  // A weak reference can be asked after the object is gone, whereas the reference a must not be
  // touched once the action has run.
  eng::Weak<eng::DisplayObject> weak(&a);
  // The action destroys the object whose listener is running at that moment, so the closure must
  // stay alive until the call returns. The cast makes the stored parameter a DisplayObject
  // pointer, as the lambda expects.
  setButton(a, [&](eng::DisplayObject* self) { ++calls, destroy(app, self); }, static_cast<eng::DisplayObject*>(&a));
  tap(50, 50);
  tap(50, 50);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(weak);
  EXPECT_EQ(scene.find("a"), nullptr);
  EXPECT_EQ(console("destroy"), 1);
  EXPECT_EQ(console("--/GC: "), 1);
}

TEST_F(DisplayHelpers, GcDropsCachedPicturesAndSaysWhatIsInUse) {
  eng::Group g;
  g.make<eng::Rect>(100, 50).fill = eng::Paint::solid({1, 0, 0, 1});
  const auto file = run.sandbox.path() / "red.png";
  ASSERT_TRUE(eng::Renderer::writePng(eng::Renderer::renderBitmap(g), file));
  auto& images = rt.renderSystem.images();
  auto& shown = add(scene, eng::Picture::fromFile(file), "pic");
  eng::Picture::fromFile(file);  // a second load of the same file comes from the cache
  // Taken after both loads, so the single extra decode at the end can only come from the load
  // after GC.
  const int decodes = images.decodeCount();
  // The picture has to leave the scene before GC, or the in-use figure would not be the 0 the
  // pattern asks for.
  shown.removeSelf();
  rt.step(0);

  GC(app);
  auto lines = rt.trace.eventsOf("console");
  ASSERT_FALSE(lines.empty());
  const std::string line = lines.back()["line"];
  // Memory in whole kilobytes, then the picture memory in megabytes: nothing is shown now.
  EXPECT_TRUE(std::regex_match(line, std::regex(R"(--/GC: [1-9][0-9]* / 0)"))) << line;
  EXPECT_EQ(images.cachedBytes(), 0u);
  eng::Picture::fromFile(file);
  EXPECT_EQ(images.decodeCount(), decodes + 1) << "loaded afresh after GC";
}

TEST_F(DisplayHelpers, KillEndsARunTouchListener) {
  int seen = 0;
  eng::Handle listener = rt.input.addTouchListener([&](const eng::TouchEvent&) { return ++seen > 0; });
  tap(400, 400);
  // Proves that a tap reaches the listener at all; otherwise the zero after kill would mean
  // nothing.
  ASSERT_GT(seen, 0);
  kill(app, listener);
  seen = 0;
  tap(400, 400);
  EXPECT_EQ(seen, 0);
  EXPECT_EQ(console("## kill. type=function"), 1);
  // The first kill has emptied the handle, so repeating it does no harm and logs nil as the type.
  kill(app, listener);
  EXPECT_EQ(console("## kill. type=nil"), 1);
}

TEST_F(DisplayHelpers, AddWithNoteWritesItAndStoresTheName) {
  // The third argument is the name the scene stores, the fourth only the text for the console.
  auto& r = add(app, scene, makeRect(1, 1), "bg", "header");
  EXPECT_EQ(scene.find("bg"), &r);
  EXPECT_EQ(console("> add/insert header"), 1);
}

TEST_F(DisplayHelpers, BumpSwellsAndEasesBackThenCallsBack) {
  auto& r = add(scene, makeRect(10, 10), "r");
  r.xScale = r.yScale = 0.5;
  int done = 0;
  auto h = bump(app, r, 300, 0, [&] { ++done; });
  // A step of zero time applies the starting scale. It is 1.2 outright, not 1.2 times the object's
  // own 0.5, and the way back ends at that 0.5.
  rt.step(0);
  EXPECT_NEAR(r.xScale, 1.2, 1e-9);
  rt.step(150);
  EXPECT_GT(r.xScale, 0.5);
  EXPECT_LT(r.xScale, 1.2);
  // 150 + 200 = 350 ms is past the 300 ms given, so the scale must be exactly the old one and the
  // callback must have run once.
  rt.step(200);
  EXPECT_DOUBLE_EQ(r.xScale, 0.5);
  EXPECT_DOUBLE_EQ(r.yScale, 0.5);
  EXPECT_EQ(done, 1);
  // The default time is 300 ms.
  auto h2 = bump(app, r);
  rt.step(290);
  EXPECT_NE(r.xScale, 0.5);
  rt.step(20);
  EXPECT_DOUBLE_EQ(r.xScale, 0.5);
}

TEST_F(DisplayHelpers, DelPanObjectsRemovesTheLivingOnes) {
  auto& a = add(scene, makeRect(1, 1), "a");
  auto& b = add(scene, makeRect(1, 1), "b");
  // The list does not keep its objects alive, so an entry may have lost its object by the time
  // delPanObjects reaches it.
  std::vector<eng::Weak<eng::DisplayObject>> list{&a, &b};
  scene.removeChild(&b);  // already gone: skipped
  delPanObjects(app, list);
  rt.step(0);
  EXPECT_EQ(scene.numChildren(), 0);
  EXPECT_EQ(console("\t del arr[2]"), 1);
}

TEST_F(DisplayHelpers, LoadImageDeliversAFadingPictureOrReportsTheFailure) {
  // A 4 x 2 red PNG made by the renderer.
  eng::Group g;
  g.make<eng::Rect>(4, 2).fill = eng::Paint::solid({1, 0, 0, 1});
  const auto file = run.sandbox.path() / "red.png";
  ASSERT_TRUE(eng::Renderer::writePng(eng::Renderer::renderBitmap(g), file));
  run.peer.on("GET", "/red.png", testsup::PeerReply(200, *rt.fs.read(file), "image/png"));
  run.peer.on("GET", "/gone.png", testsup::PeerReply(404, "no"));

  eng::Picture* got = nullptr;
  int calls = 0;
  // The callback receives ownership; moving the picture into the scene keeps got valid for the
  // checks after it.
  auto h = loadImage(app, run.peer.url("/red.png"), [&](std::unique_ptr<eng::Picture> p) {
    ++calls;
    got = &add(scene, std::move(p), "pic");
  });
  // On failure the callback is not called at all and only a console line tells of it, which is why
  // calls stays at 1 for two requests.
  auto bad = loadImage(app, run.peer.url("/gone.png"), [&](std::unique_ptr<eng::Picture>) { ++calls; });
  run.run(100);
  ASSERT_EQ(calls, 1);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->width(), 4);
  EXPECT_EQ(got->x, 50);
  EXPECT_EQ(got->y, 50);
  // At most 100 ms of the fade have passed here; the further 1000 ms below are enough to finish
  // it.
  EXPECT_LT(got->alpha, 0.5);
  run.run(1000);
  EXPECT_EQ(got->alpha, 1);
  EXPECT_EQ(console("Network error - download failed"), 1);
}

TEST_F(DisplayHelpers, CropAndSaveImageWriteFilesOfTheBoxSize) {
  eng::Group g;
  g.make<eng::Rect>(20, 10).fill = eng::Paint::solid({0, 0, 1, 1});
  eng::Picture blue(std::make_shared<eng::Bitmap>(eng::Renderer::renderBitmap(g)));
  // The size is set outright, so the expected positions do not hang on the pixel count of the
  // rendered bitmap.
  blue.setWidth(20);
  blue.setHeight(10);
  ASSERT_TRUE(cropImage(app, blue, "crop.png", 60, 60));
  auto bmp = eng::BitmapLoader::loadFile(rt.fs.path("crop.png", eng::Dir::Documents));
  ASSERT_TRUE(bmp);
  EXPECT_EQ(bmp->width, 60);
  EXPECT_EQ(bmp->height, 60);
  EXPECT_EQ(bmp->pixels[0], 0xffffffffu);                // white outside the picture
  // Pixels lie row by row as alpha, red, green, blue, at index y * width + x. The 20 x 10 picture
  // is enlarged three times to 60 x 30 and fills rows 15 to 44, so row 30 is blue and row 10 still
  // white.
  EXPECT_EQ(bmp->pixels[30 * 60 + 30], 0xff0000ffu);     // the picture, 60 wide, 30 high, centred
  EXPECT_EQ(bmp->pixels[10 * 60 + 30], 0xffffffffu);

  // The object comes back to its place after the capture.
  add(scene, makeRect(5, 5), "first");
  auto& obj = add(scene, makeRect(20, 10), "shot");
  obj.fill = eng::Paint::solid({0, 1, 0, 1});
  obj.x = 33;
  add(scene, makeRect(5, 5), "last");
  ASSERT_TRUE(saveImage(app, obj, "save.png", 40, 40));
  EXPECT_EQ(scene.indexOf(&obj), 1);
  EXPECT_EQ(scene.find("shot"), &obj);
  EXPECT_EQ(obj.x, 33);
  EXPECT_EQ(obj.xScale, 1);
  auto saved = eng::BitmapLoader::loadFile(rt.fs.path("save.png", eng::Dir::Documents));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->width, 40);
  // Here the box is filled and the excess cut off: 20 x 10 into 40 x 40 takes the larger ratio, 4,
  // giving 80 x 40. Points one pixel from the left and top edges must therefore be green.
  EXPECT_EQ(saved->pixels[20 * 40 + 1], 0xff00ff00u);  // covered: green to the edges
  EXPECT_EQ(saved->pixels[1 * 40 + 20], 0xff00ff00u);
  // A file name cannot leave the documents directory.
  ASSERT_TRUE(cropImage(app, blue, "../../escape.png", 10, 10));
  EXPECT_FALSE(std::filesystem::exists(run.sandbox.path().parent_path() / "escape.png"));
}

}  // namespace app
