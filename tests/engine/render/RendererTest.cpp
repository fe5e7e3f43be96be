/*
 * Builds small display trees, renders them into a frame in memory and reads single pixels back.
 * The fixture's stage and renderer are both 800 x 1200, so content units and frame pixels are the
 * same and coordinates can be compared directly; the two tests about other screen shapes make
 * their own renderer. The tree is read at render(), so a test sets everything up first and looks
 * at pixels afterwards. Places where nothing is drawn are expected to be white unless a test sets
 * another background.
 */
#include "engine/render/Renderer.h"

#include <cairo/cairo.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Trace.h"
#include "engine/display/Shapes.h"
#include "engine/display/TextObject.h"
#include "engine/render/RenderSystem.h"
#include "tests/engine/render/Pixels.h"

using namespace eng;
using rt::at;
using rt::isColour;

namespace {

const Color kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1}, kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

class RendererTest : public ::testing::Test {
 protected:
  // Comes first so that the image loader and text measurer it installs are there before the stage
  // is built and until after it is destroyed.
  RenderSystem rs;
  Stage stage{800, 1200};
  Renderer r{800, 1200};

  // The group owns the new object. The reference is dead once the group is cleared, so tests that
  // loop over cases fetch a new one each time.
  Rect& rect(Group& g, double x, double y, double w, double h, Color c, double radius = 0) {
    auto& o = g.make<Rect>(w, h, radius);
    o.x = x;
    o.y = y;
    o.fill = Paint::solid(c);
    return o;
  }
  TextObject& text(Group& g, std::string s, double size, double wrap = 0, TextAlign align = TextAlign::Left) {
    TextStyle st;
    st.text = std::move(s);
    st.size = size;
    st.wrapWidth = wrap;
    st.align = align;
    return g.make<TextObject>(st);
  }
  // Columns of the frame holding a dark pixel within the rows.
  std::pair<int, int> darkColumns(int y0, int y1) {
    // The ends start crossed over: with no dark pixel the result is {pixelWidth, -1}, so a
    // negative second value means nothing was drawn. Row y1 itself isn't searched. Looking at red
    // alone is enough for black text on white, but red ink would be missed.
    int lo = r.pixelWidth(), hi = -1;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < r.pixelWidth(); ++x)
        if (at(r, x, y).r < 128) lo = std::min(lo, x), hi = std::max(hi, x);
    return {lo, hi};
  }
};

// Writes a 40 x 20 picture: left half red, right half blue, with cairo itself.
std::filesystem::path writeTwoColourPng(const std::filesystem::path& dir) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 20);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 1, 0, 0);
  cairo_rectangle(cr, 0, 0, 20, 20);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0, 0, 1);
  cairo_rectangle(cr, 20, 0, 20, 20);
  cairo_fill(cr);
  cairo_destroy(cr);
  auto file = dir / "two.png";
  cairo_surface_write_to_png(s, file.c_str());
  cairo_surface_destroy(s);
  return file;
}

}  // namespace

TEST_F(RendererTest, AlignmentPlacesLinesInTheWrapBox) {
  // The ranges allow the word up to 260 of the box's 600 units: 0 to 260 at the left, (600 - 260)
  // / 2 = 170 to 430 in the centre and 600 - 260 = 340 to 600 at the right.
  struct Case {
    TextAlign align;
    int wantLo, wantHi;  // where the dark columns must fall
  } cases[] = {{TextAlign::Left, 0, 260}, {TextAlign::Center, 170, 430}, {TextAlign::Right, 340, 600}};
  for (auto& c : cases) {
    // Text left over from the case before would widen the dark columns.
    stage.sceneLayer().clear();
    text(stage.sceneLayer(), "Итого", 40, 600, c.align);
    r.render(stage);
    auto [lo, hi] = darkColumns(0, 60);
    ASSERT_GE(hi, 0) << "nothing drawn";
    EXPECT_GE(lo, c.wantLo) << int(c.align);
    EXPECT_LE(hi, c.wantHi) << int(c.align);
    double mid = (lo + hi) / 2.0;
    if (c.align == TextAlign::Left) {
      EXPECT_LT(lo, 10);
    } else if (c.align == TextAlign::Center) {
      EXPECT_NEAR(mid, 300, 10);
    } else {
      // Glyphs carry a little blank space at their sides, so the ink may stop a few pixels short
      // of 600.
      EXPECT_GT(hi, 588);
    }
  }
}

TEST_F(RendererTest, LinesBreakAtNewlinesAndStackDown) {
  auto& t = text(stage.sceneLayer(), "Т\nТ\nТ", 40);
  t.y = 100;
  r.render(stage);
  int rows = 0;
  bool inInk = false;
  // Counts the changes from a blank row to an inked one. The letter is unbroken from top to
  // bottom, so a line adds one, and lines drawn over each other would bring the count below three.
  for (int y = 100; y < 100 + t.height(); ++y) {
    bool dark = darkColumns(y, y + 1).second >= 0;
    if (dark && !inInk) ++rows;
    inInk = dark;
  }
  EXPECT_EQ(rows, 3);
}

TEST_F(RendererTest, CyrillicSumDrawsInk) {
  auto& t = text(stage.sceneLayer(), "Итого 150 ₽", 40);
  t.x = 50;
  t.y = 50;
  r.render(stage);
  auto [lo, hi] = darkColumns(50, 50 + int(t.height()));
  // The ink must begin within 10 pixels of x = 50. The check after it uses the measured width, so
  // it also fails if measuring and drawing disagree by much.
  EXPECT_LE(lo, 60);
  EXPECT_GE(hi, 50 + int(t.width()) - 30);  // the sign at the end is drawn too
}

TEST_F(RendererTest, GradientRunsFromTheFirstStopInItsDirection) {
  // The points lie 4 pixels inside the ends of a 200 pixel run, about 2 %. There the near colour
  // is down to 255 * 0.98 = 250 and the far one has reached 5. The middle has half of each.
  struct Case {
    GradientDir dir;
    int firstX, firstY, secondX, secondY;
  } cases[] = {{GradientDir::Down, 200, 104, 200, 296},
               {GradientDir::Up, 200, 296, 200, 104},
               {GradientDir::Right, 104, 200, 296, 200},
               {GradientDir::Left, 296, 200, 104, 200}};
  for (auto& c : cases) {
    stage.sceneLayer().clear();
    auto& box = rect(stage.sceneLayer(), 100, 100, 200, 200, kBlack, 40);
    box.fill = Paint::gradient(kRed, kBlue, c.dir);
    r.render(stage);
    EXPECT_TRUE(isColour(at(r, c.firstX, c.firstY), 250, 0, 5, 12)) << int(c.dir);
    EXPECT_TRUE(isColour(at(r, c.secondX, c.secondY), 5, 0, 250, 12)) << int(c.dir);
    EXPECT_TRUE(isColour(at(r, 200, 200), 128, 0, 128, 10)) << int(c.dir);
    // The corner's arc is centred on (140, 140) with radius 40. This pixel is 38 away on both
    // axes, about 54 in a straight line, so it lies outside.
    EXPECT_TRUE(isColour(at(r, 102, 102), 255, 255, 255, 2)) << "rounded corner stays clear";
  }
}

TEST_F(RendererTest, GradientStopsCarryAlpha) {
  auto& box = rect(stage.sceneLayer(), 0, 0, 100, 100, kBlack);
  // Both stops are black and differ in alpha alone. At row 98 about 1.5 % of the black is left
  // over the white, 255 * 0.985 = 251, which is within the tolerance of 6.
  box.fill = Paint::gradient({0, 0, 0, 1}, {0, 0, 0, 0}, GradientDir::Down);
  r.render(stage);
  EXPECT_TRUE(isColour(at(r, 50, 1), 0, 0, 0, 6));
  EXPECT_TRUE(isColour(at(r, 50, 98), 255, 255, 255, 6));
}

TEST_F(RendererTest, StrokeIsDrawnOnTheEdge) {
  auto& box = rect(stage.sceneLayer(), 100, 100, 100, 100, kWhite, 10);
  box.stroke = Paint::solid(kRed);
  box.strokeWidth = 6;
  r.render(stage);
  // Row 101 is just inside the edge at 100, so a stroke 6 wide covers it. The middle must keep the
  // white fill.
  EXPECT_TRUE(isColour(at(r, 150, 101), 255, 0, 0));
  EXPECT_TRUE(isColour(at(r, 150, 150), 255, 255, 255));
}

TEST_F(RendererTest, GroupAlphaFadesTheGroupAsOne) {
  auto& g = stage.sceneLayer().make<Group>();
  // The group has to be drawn as a whole and then faded once. Fading the two squares separately
  // would leave 255 * 0.5 * 0.5 = 64 where they overlap, instead of 128.
  g.alpha = 0.5;
  rect(g, 0, 0, 100, 100, kBlack);
  rect(g, 50, 0, 100, 100, kBlack);  // overlaps the first
  auto& nested = g.make<Group>();
  nested.alpha = 0.5;
  rect(nested, 300, 0, 50, 50, kBlack);
  auto& leaf = rect(stage.sceneLayer(), 500, 0, 50, 50, kBlack);
  leaf.alpha = 0.5;
  r.render(stage);
  EXPECT_TRUE(isColour(at(r, 25, 50), 128, 128, 128, 2));
  EXPECT_TRUE(isColour(at(r, 75, 50), 128, 128, 128, 2)) << "the overlap must not be darker";
  // Two nested halves leave the black a quarter of its strength: 255 * 0.75 = 191.
  EXPECT_TRUE(isColour(at(r, 325, 25), 191, 191, 191, 2)) << "alpha multiplies down the tree";
  EXPECT_TRUE(isColour(at(r, 525, 25), 128, 128, 128, 2));
}

TEST_F(RendererTest, HiddenTransparentAndZeroScaleObjectsDrawNothing) {
  rect(stage.sceneLayer(), 0, 0, 50, 50, kBlack).isVisible = false;
  rect(stage.sceneLayer(), 100, 0, 50, 50, kBlack).alpha = 0;
  // A scale of 0 makes a matrix that can't be inverted. A cairo context given one goes into an
  // error state and ignores later drawing, which is why the red square comes last and must still
  // appear.
  rect(stage.sceneLayer(), 200, 0, 50, 50, kBlack).xScale = 0;
  auto& g = stage.sceneLayer().make<Group>();
  g.yScale = 0;
  rect(g, 300, 0, 50, 50, kBlack);
  rect(stage.sceneLayer(), 400, 0, 50, 50, kRed);  // still drawn after them
  r.render(stage);
  for (int x : {25, 125, 225, 325}) EXPECT_TRUE(isColour(at(r, x, 25), 255, 255, 255, 0)) << x;
  EXPECT_TRUE(isColour(at(r, 425, 25), 255, 0, 0, 0));
}

TEST_F(RendererTest, GroupClipCutsChildren) {
  auto& g = stage.sceneLayer().make<Group>();
  g.x = 100;
  g.y = 100;
  g.clipWidth = 100;
  g.clipHeight = 100;
  // In stage units the square runs from 50 to 350 while the clip runs from 100 to 200. The points
  // at 90 and 210 lie inside the square, so the clip alone keeps them white.
  rect(g, -50, -50, 300, 300, kBlack);
  r.render(stage);
  EXPECT_TRUE(isColour(at(r, 150, 150), 0, 0, 0, 0));
  EXPECT_TRUE(isColour(at(r, 90, 150), 255, 255, 255, 0));
  EXPECT_TRUE(isColour(at(r, 210, 150), 255, 255, 255, 0));
}

TEST_F(RendererTest, AnchorRotationAndScaleComeFromTheTree) {
  auto& g = stage.sceneLayer().make<Group>();
  g.x = 400;
  g.y = 400;
  g.xScale = 2;
  auto& box = rect(g, 0, 0, 50, 50, kBlack);
  box.anchorX = 0.5;
  box.anchorY = 0.5;
  // Turned by 45 degrees, the square reaches 25 * 1.414 = 35 from its centre, and the group then
  // doubles that along x. The child's turn must come before the group's scale: a square stretched
  // first and turned afterwards would not cover (460, 400).
  box.rotation = 45;
  r.render(stage);
  EXPECT_TRUE(isColour(at(r, 400, 400), 0, 0, 0, 0));
  EXPECT_TRUE(isColour(at(r, 400 + 60, 400), 0, 0, 0, 0)) << "scaled 2x along x: the diamond reaches 70";
  EXPECT_TRUE(isColour(at(r, 400, 400 + 40), 255, 255, 255, 0)) << "only 35 along y";
}

TEST_F(RendererTest, CircleAndLine) {
  // A circle's position is its centre. The point 45 below it is within the radius of 50, while
  // (160, 160) is 40 off on both axes, about 57 away, and so outside.
  auto& c = stage.sceneLayer().make<Circle>(50);
  c.x = 200;
  c.y = 200;
  c.fill = Paint::solid(kRed);
  auto& l = stage.sceneLayer().make<LineObject>(Point{0, 0}, Point{200, 0});
  l.x = 400;
  l.y = 100;
  // Half of the width falls on either side of y = 100, so the line covers 98 to 102 and row 104
  // stays white.
  l.strokeWidth = 4;
  l.color = kBlue;
  r.render(stage);
  EXPECT_TRUE(isColour(at(r, 200, 200), 255, 0, 0));
  EXPECT_TRUE(isColour(at(r, 200, 245), 255, 0, 0));
  EXPECT_TRUE(isColour(at(r, 160, 160), 255, 255, 255)) << "outside the circle";
  EXPECT_TRUE(isColour(at(r, 500, 100), 0, 0, 255));
  EXPECT_TRUE(isColour(at(r, 500, 104), 255, 255, 255));
}

TEST_F(RendererTest, LetterboxFillsTheDeviceWithTheContentArea) {
  // The content area takes the device's proportions at a height of 1200: 1200 * 1536 / 2048 = 900.
  // Both axes then scale alike and no bars are needed.
  ContentArea area = ContentArea::forPixels(1536, 2048);
  ASSERT_EQ(area.width, 900);
  ASSERT_EQ(area.height, 1200);
  Stage tablet(area.width, area.height);
  tablet.background = kRed;
  Renderer big(1536, 2048);
  // The blue corner takes the last tenth of both sides, from (810, 1080) to (900, 1200).
  auto& corner = tablet.sceneLayer().make<Rect>(90, 120);
  corner.x = 810;
  corner.y = 1080;
  corner.fill = Paint::solid(kBlue);
  big.render(tablet);
  EXPECT_NEAR(big.scale(), 1536 / 900.0, 1e-9);
  EXPECT_EQ(big.offsetX(), 0);
  EXPECT_EQ(big.offsetY(), 0);
  EXPECT_TRUE(isColour(at(big, 0, 0), 255, 0, 0, 0));
  EXPECT_TRUE(isColour(at(big, 1535, 0), 255, 0, 0, 0));
  EXPECT_TRUE(isColour(at(big, 0, 2047), 255, 0, 0, 0));
  EXPECT_TRUE(isColour(at(big, 1535, 2047), 0, 0, 255, 0)) << "the content's corner reaches the device's";
  // At a scale of 1.7067 the blue starts at 810 * 1.7067 = 1382 and 1080 * 1.7067 = 1843, so this
  // pixel is just before it and still shows the background.
  EXPECT_TRUE(isColour(at(big, 1380, 1841), 255, 0, 0, 0));
  // The way back divides by the same scale: 768 / 1.7067 = 450 and 1024 / 1.7067 = 600.
  Point p = big.deviceToContent(768, 1024);
  EXPECT_NEAR(p.x, 450, 1e-9);
  EXPECT_NEAR(p.y, 600, 1e-9);
}

TEST_F(RendererTest, ForeignAspectGetsBarsAndKeepsContentInside) {
  Renderer wide(1000, 1200);
  wide.barColor = Color{0, 0, 0, 1};
  // The height allows a scale of 1, so 800 of the 1000 columns hold content and 100 are left at
  // either side. This rectangle would cover both bars exactly if content could spill into them.
  rect(stage.sceneLayer(), -100, 0, 1000, 1200, kBlue);  // spills beyond the area
  wide.render(stage);
  EXPECT_EQ(wide.offsetX(), 100);
  EXPECT_TRUE(isColour(at(wide, 50, 600), 0, 0, 0, 0)) << "bar";
  EXPECT_TRUE(isColour(at(wide, 950, 600), 0, 0, 0, 0)) << "bar";
  EXPECT_TRUE(isColour(at(wide, 500, 600), 0, 0, 255, 0));
}

TEST_F(RendererTest, PictureHasItsSizeScalesAndTints) {
  auto dir = rt::scratch();
  auto file = writeTwoColourPng(dir);
  auto pic = Picture::fromFile(file);
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->naturalWidth(), 40);
  EXPECT_EQ(pic->width(), 40);
  EXPECT_EQ(pic->height(), 20);
  // The stage takes over the picture and pic is empty from here on; use the returned reference.
  auto& scaled = stage.sceneLayer().insert(std::move(pic));
  scaled.setWidth(200);
  scaled.setHeight(100);
  auto& tinted = stage.sceneLayer().insert(Picture::fromFile(file));
  tinted.y = 200;
  tinted.tint = Color{0.5, 1, 1, 1};
  // The sheet cuts the 40 x 20 bitmap into two frames of 20 x 20 and shares it with the tinted
  // picture, whose tint must not carry over. Frames count from 1, so frame 2 is the blue half.
  auto& sheet = stage.sceneLayer().insert(std::make_unique<SheetPicture>(tinted.bitmap(), 20, 20, 2));
  sheet.y = 300;
  sheet.setFrame(2);
  r.render(stage);
  EXPECT_TRUE(isColour(at(r, 50, 50), 255, 0, 0, 2));
  EXPECT_TRUE(isColour(at(r, 150, 50), 0, 0, 255, 2));
  EXPECT_TRUE(isColour(at(r, 250, 50), 255, 255, 255, 0)) << "ends at its width";
  EXPECT_TRUE(isColour(at(r, 10, 210), 128, 0, 0, 2)) << "red times half red";
  EXPECT_TRUE(isColour(at(r, 30, 210), 0, 0, 255, 2)) << "blue keeps its blue";
  EXPECT_TRUE(isColour(at(r, 10, 310), 0, 0, 255, 2)) << "second frame of the sheet";
  // A frame is 20 wide, so x = 30 is already past it.
  EXPECT_TRUE(isColour(at(r, 30, 310), 255, 255, 255, 0));
}

TEST_F(RendererTest, SnapshotHasTheGroupsSizeAndLooks) {
  auto& g = stage.sceneLayer().make<Group>();
  g.x = 300;
  g.alpha = 0.2;  // its own alpha is left out of the snapshot
  rect(g, 10, 20, 120, 80, kRed);
  auto& c = g.make<Circle>(20);
  c.x = 130;
  c.y = 100;
  c.fill = Paint::solid(kBlue);
  // The size is that of what the group holds: the square spans 10 to 130 by 20 to 100 and the
  // circle 110 to 150 by 80 to 120, together 140 x 100. The group's own position plays no part.
  auto pic = Renderer::snapshot(g);
  EXPECT_EQ(pic->width(), g.width());
  EXPECT_EQ(pic->height(), g.height());
  EXPECT_EQ(pic->width(), 140);
  EXPECT_EQ(pic->height(), 100);
  // The factor raises the number of pixels, not the size on the stage: 280 x 200 pixels are still
  // shown as 140 x 100.
  auto twice = Renderer::snapshot(g, 2);
  EXPECT_EQ(twice->naturalWidth(), 280);
  EXPECT_EQ(twice->naturalHeight(), 200);
  EXPECT_EQ(twice->width(), 140);

  stage.sceneLayer().clear();
  auto& shown = stage.sceneLayer().insert(std::move(twice));
  // The snapshot starts at the top left of the group's contents, (10, 20). Putting it there
  // returns the shapes to their own coordinates, with the circle's centre at (130, 100) again.
  shown.x = 10;
  shown.y = 20;
  r.render(stage);
  EXPECT_TRUE(isColour(at(r, 50, 50), 255, 0, 0, 2));
  EXPECT_TRUE(isColour(at(r, 130, 100), 0, 0, 255, 2));
  // 18 away from the circle's centre on both axes is about 25, beyond its radius of 20.
  EXPECT_TRUE(isColour(at(r, 148, 118), 255, 255, 255, 2)) << "corner outside the circle";
}

TEST_F(RendererTest, WrittenPngDecodesAgain) {
  auto dir = rt::scratch();
  // The red covers the left half only, so the two ends of the first row differ and a mix-up of
  // rows or channels would show.
  rect(stage.sceneLayer(), 0, 0, 400, 600, kRed);
  r.render(stage);
  ASSERT_TRUE(r.writePng(dir / "frame.png"));
  auto back = ImageDecoder::decode(dir / "frame.png");
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(back.value()->width, 800);
  EXPECT_EQ(back.value()->height, 1200);
  EXPECT_EQ(back.value()->pixels[0], r.pixel(0, 0));
  EXPECT_EQ(back.value()->pixels[799], r.pixel(799, 0));
  // No partly written file may be left beside the finished one.
  EXPECT_FALSE(std::filesystem::exists(dir / "frame.png.part"));

  Bitmap frame = r.capture();
  ASSERT_TRUE(Renderer::writePng(frame, dir / "bitmap.png"));
  auto again = ImageDecoder::decode(dir / "bitmap.png");
  ASSERT_TRUE(again);
  // PNG is lossless and the frame is opaque, so no rounding by alpha comes in and the pixels can
  // be compared exactly.
  EXPECT_EQ(again.value()->pixels, frame.pixels);
}

TEST_F(RendererTest, WritePngFailureIsReported) {
  Trace trace;
  r.setTrace(&trace);
  r.render(stage);
  auto res = r.writePng("/nonexistent-dir/x/frame.png");
  ASSERT_FALSE(res);
  EXPECT_NE(res.error().find("frame.png"), std::string::npos);
  auto lines = trace.eventsOf("console");
  // The failure is reported twice over: in the result, which names the file, and as a single
  // console line.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["line"].get<std::string>().rfind("@ writePng", 0), 0u);
  // A bitmap without pixels is refused even though the folder can be written to.
  EXPECT_FALSE(Renderer::writePng(Bitmap{}, rt::scratch() / "empty.png"));
}

// Draws a screen with most kinds of object together and saves it for looking at. The checks are
// loose on purpose, since exact values are covered by the tests above.
TEST_F(RendererTest, FixtureSceneShot) {
  auto dir = rt::scratch();
  auto file = writeTwoColourPng(dir);
  stage.background = {0.95, 0.95, 0.97, 1};
  Group& s = stage.sceneLayer();
  auto& header = rect(s, 0, 0, 800, 100, kBlack);
  header.fill = Paint::gradient({0.1, 0.3, 0.7, 1}, {0.05, 0.1, 0.3, 1}, GradientDir::Down);
  auto& title = text(s, "Ливента — терминал", 40, 800, TextAlign::Center);
  title.y = 25;
  title.fill = Paint::solid(kWhite);
  const char* rows[] = {"Тариф «Базовый»", "Скидка 10 %", "Итого 150 ₽"};
  for (int i = 0; i < 3; ++i) {
    // Rows start at 150, 280 and 410 and are 100 high, which leaves 30 between them.
    auto& b = rect(s, 40, 150 + i * 130, 720, 100, kWhite, 24);
    b.fill = Paint::gradient({1, 0.6, 0.2, 1}, {0.9, 0.3, 0.1, 1}, GradientDir::Right);
    b.stroke = Paint::solid({0.5, 0.2, 0, 1});
    b.strokeWidth = 3;
    // The text is 640 wide and starts 40 inside its 720 wide box, so the line aligned right also
    // ends 40 before the box does.
    auto& t = text(s, rows[i], 36, 640, i == 2 ? TextAlign::Right : TextAlign::Left);
    t.x = 80;
    t.y = 178 + i * 130;
    t.fill = Paint::solid(i == 1 ? Color{1, 1, 0.8, 1} : kBlack);
  }
  auto& para = text(s, "Поднесите карту гостя к телефону или наведите камеру на QR-код.", 30, 500);
  para.x = 40;
  para.y = 560;
  para.fill = Paint::gradient({0.2, 0.2, 0.2, 1}, {0.2, 0.5, 0.2, 1}, GradientDir::Down);
  auto& dot = s.make<Circle>(70);
  dot.x = 680;
  dot.y = 620;
  dot.fill = Paint::solid({0.2, 0.7, 0.3, 1});
  dot.stroke = Paint::solid(kWhite);
  dot.strokeWidth = 6;
  auto& rule = s.make<LineObject>(Point{0, 0}, Point{720, 0});
  rule.x = 40;
  rule.y = 740;
  rule.strokeWidth = 2;
  rule.color = {0.6, 0.6, 0.6, 1};
  auto& pic = s.insert(Picture::fromFile(file));
  pic.x = 40;
  pic.y = 780;
  pic.setWidth(160);
  pic.setHeight(80);
  auto& faded = s.make<Group>();
  faded.alpha = 0.5;
  faded.y = 900;
  rect(faded, 40, 0, 720, 120, {0.1, 0.3, 0.7, 1}, 60);
  auto& ft = text(faded, "Визит зарегистрирован", 40, 720, TextAlign::Center);
  ft.x = 40;
  ft.y = 36;
  ft.fill = Paint::solid(kWhite);

  r.render(stage);
  // Goes to the top of the build folder under a fixed name, outside the scratch folder, so each
  // run replaces the last picture.
  ASSERT_TRUE(r.writePng(std::filesystem::path(LIVENTA_BINARY_DIR) / "render-fixture.png"));
  std::set<uint32_t> colours;
  // Every third pixel both ways is enough: 400 * 267 samples, in which the gradients alone should
  // give far more than 50 colours.
  for (int y = 0; y < 1200; y += 3)
    for (int x = 0; x < 800; x += 3) colours.insert(r.pixel(x, y));
  EXPECT_GT(colours.size(), 50u) << "the shot looks blank";
  // Row 5 is above the title and 5 % down the header's gradient, so it is close to the first stop:
  // 0.1, 0.3 and 0.7 of 255 are 25, 76 and 178.
  EXPECT_TRUE(isColour(at(r, 400, 5), 25, 76, 178, 10));
  EXPECT_TRUE(isColour(at(r, 680, 620), 51, 178, 76, 3));
}
