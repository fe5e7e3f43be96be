#include "engine/render/Damage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/display/Shapes.h"
#include "engine/display/TextObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"

using namespace eng;

namespace {

std::shared_ptr<const Bitmap> checker(int w, int h, uint32_t a, uint32_t b) {
  auto bmp = std::make_shared<Bitmap>();
  bmp->width = w;
  bmp->height = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) bmp->pixels.push_back(((x / 4 + y / 4) % 2) ? a : b);
  return bmp;
}

// Fine detail all over, so that a sample taken a little apart shows.
std::shared_ptr<const Bitmap> fineDetail(int w, int h) {
  auto bmp = std::make_shared<Bitmap>();
  bmp->width = w;
  bmp->height = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      bmp->pixels.push_back(0xff000000u | ((x * 7) & 255) << 16 | ((y * 3) & 255) << 8 | ((x * y) & 255));
  return bmp;
}

Rect& rect(Group& g, double x, double y, double w, double h, Color c, double radius = 0) {
  auto& o = g.make<Rect>(w, h, radius);
  o.x = x;
  o.y = y;
  o.fill = Paint::solid(c);
  return o;
}

TextObject& text(Group& g, double x, double y, std::string s, double size) {
  TextStyle st;
  st.text = std::move(s);
  st.size = size;
  auto& t = g.make<TextObject>(st);
  t.x = x;
  t.y = y;
  return t;
}

// The first pixel where the partial frame differs from a whole one drawn from nothing.
::testing::AssertionResult sameAsWhole(const Renderer& partial, const Stage& stage) {
  Renderer whole(partial.pixelWidth(), partial.pixelHeight());
  whole.render(stage);
  for (int y = 0; y < partial.pixelHeight(); ++y)
    for (int x = 0; x < partial.pixelWidth(); ++x)
      if (partial.pixel(x, y) != whole.pixel(x, y))
        return ::testing::AssertionFailure() << "differs at " << x << "," << y << ": " << std::hex
                                             << partial.pixel(x, y) << " vs " << whole.pixel(x, y);
  return ::testing::AssertionSuccess();
}

long long area(const std::vector<PixelRect>& rs) {
  long long a = 0;
  for (auto& r : rs) a += r.area();
  return a;
}

// A scene with every kind of drawing the terminal's screens use, and the
// objects the steps below change.
struct Scene {
  Stage stage;
  Group* faded;    // alpha 0.7, holding a group at alpha 0.5: nested composition
  Group* inner;
  Rect* innerRect;
  Rect* panel;     // large, rounded, stroked, a gradient along its rows, under the list
  Rect* spinner;   // rotated and scaled
  Group* viewport;  // a clipped scroll view
  Group* content;
  TextObject* label;
  Picture* picture;
  SheetPicture* sheet;
  Rect* card;      // stroked gradient at the edge of a mover's damage
  Circle* mover;   // crosses the card
  Picture* photo;  // large and downscaled, under the line
  Group* stack;    // children reordered and removed
  LineObject* line;

  Scene(double w, double h) : stage(w, h) {
    Group& s = stage.sceneLayer();
    rect(s, 0, 0, w, 90, {0.2, 0.3, 0.6, 1});
    faded = &s.make<Group>();
    faded->x = 40;
    faded->y = 120;
    faded->alpha = 0.7;
    rect(*faded, 0, 0, 200, 120, {1, 0, 0, 1}, 12);
    inner = &faded->make<Group>();
    inner->alpha = 0.5;
    inner->x = 60;
    inner->y = 40;
    innerRect = &rect(*inner, 0, 0, 150, 90, {0, 0.6, 0, 1}, 20);
    innerRect->stroke = Paint::solid({0, 0, 0, 1});
    innerRect->strokeWidth = 3;
    rect(*inner, 90, 30, 80, 80, {0, 0, 1, 1});

    panel = &rect(s, 20.5, 300.25, 431.3, 340.6, {0, 0, 0, 0}, 18);
    panel->fill = Paint::gradient({0.9, 0.9, 1, 1}, {0.6, 0.7, 0.95, 0.9}, GradientDir::Right);
    panel->stroke = Paint::solid({0.3, 0.3, 0.5, 1});
    panel->strokeWidth = 3;
    spinner = &rect(s, 560, 180, 60, 60, {0.9, 0.5, 0.1, 1}, 10);
    spinner->anchorX = spinner->anchorY = 0.5;
    spinner->rotation = 15;
    spinner->xScale = 1.3;

    viewport = &s.make<Group>();
    viewport->x = 40;
    viewport->y = 320;
    viewport->clipWidth = 360;
    viewport->clipHeight = 300;
    content = &viewport->make<Group>();
    for (int i = 0; i < 12; ++i) {
      Rect& row = rect(*content, 0, i * 60, 360, 56, {0.95, 0.95, 0.9, 1}, 8);
      row.stroke = Paint::solid({0.6, 0.6, 0.6, 1});
      row.strokeWidth = 1;
      text(*content, 16, i * 60 + 12, "Строка " + std::to_string(i + 1), 24).fill = Paint::solid({0.1, 0.1, 0.1, 1});
    }

    label = &text(s, 440, 320, "Тариф", 30);
    label->fill = Paint::gradient({0.8, 0, 0, 1}, {0, 0, 0.8, 1}, GradientDir::Down);

    picture = &s.insert(std::make_unique<Picture>(checker(40, 30, 0xff102030, 0xffe0d0c0)));
    picture->x = 450;
    picture->y = 420;
    picture->setWidth(73);
    picture->setHeight(51);
    sheet = &s.insert(std::make_unique<SheetPicture>(checker(64, 16, 0xff00ff00, 0x80000080), 16, 16, 4));
    sheet->x = 560;
    sheet->y = 420;
    sheet->xScale = sheet->yScale = 2.5;

    card = &rect(s, 420, 660, 300, 160, {0, 0, 0, 0}, 24);
    card->fill = Paint::gradient({0.95, 0.6, 0.2, 1}, {0.85, 0.3, 0.1, 1}, GradientDir::Right);
    card->stroke = Paint::solid({0.4, 0.2, 0, 1});
    card->strokeWidth = 6;
    mover = &s.make<Circle>(22);
    mover->x = 380;
    mover->y = 740;
    mover->fill = Paint::solid({0.1, 0.1, 0.1, 0.8});
    mover->stroke = Paint::solid({1, 1, 1, 1});
    mover->strokeWidth = 2;

    stack = &s.make<Group>();
    stack->x = 60;
    stack->y = 680;
    for (int i = 0; i < 4; ++i) rect(*stack, i * 40, i * 25, 120, 90, {0.2 * i, 0.5, 1 - 0.2 * i, 1}, 6);
    photo = &s.insert(std::make_unique<Picture>(fineDetail(611, 457)));
    photo->x = 30.3;
    photo->y = 860.6;
    photo->setWidth(421.7);
    photo->setHeight(301.2);
    line = &s.make<LineObject>(Point{40, 900}, Point{700, 980});
    line->points.push_back({300, 1100});
    line->strokeWidth = 5;
    line->color = {0.3, 0, 0.3, 1};
  }
};

struct Step {
  const char* what;
  std::function<void(Scene&)> apply;
};

const std::vector<Step>& steps() {
  static const std::vector<Step> all = {
      {"nothing", [](Scene&) {}},
      {"inner child moves in nested alpha groups", [](Scene& s) { s.innerRect->x += 7.3; }},
      {"outer alpha", [](Scene& s) { s.faded->alpha = 0.45; }},
      {"inner group alpha", [](Scene& s) { s.inner->alpha = 0.9; }},
      {"hiding one of two children changes the composition",
       [](Scene& s) { s.inner->childAt(1)->isVisible = false; }},
      {"shown again", [](Scene& s) { s.inner->childAt(1)->isVisible = true; }},
      {"spinner turns", [](Scene& s) { s.spinner->rotation += 30; }},
      {"spinner turns and scales", [](Scene& s) { s.spinner->rotation += 45, s.spinner->yScale = 0.7; }},
      {"list scrolls", [](Scene& s) { s.content->y -= 37.5; }},
      {"list scrolls far", [](Scene& s) { s.content->y -= 200; }},
      {"the viewport narrows", [](Scene& s) { s.viewport->clipWidth = 250; }},
      {"text longer", [](Scene& s) { s.label->setText("Тариф выходного дня"); }},
      {"text shorter", [](Scene& s) { s.label->setText("Т"); }},
      {"text bigger", [](Scene& s) { s.label->setSize(44); }},
      {"picture replaced",
       [](Scene& s) {
         double x = s.picture->x, y = s.picture->y;
         s.picture->removeSelf();
         flushRemoved();
         s.picture = &s.stage.sceneLayer().insert(std::make_unique<Picture>(checker(20, 20, 0xffff0000, 0xff0000ff)));
         s.picture->x = x + 3;
         s.picture->y = y;
       }},
      {"picture tinted", [](Scene& s) { s.picture->tint = Color{0.5, 1, 0.5, 0.8}; }},
      {"picture blurred", [](Scene& s) { s.picture->setFilter({PictureFilter::Kind::Blur, 2}); }},
      {"sheet frame", [](Scene& s) { s.sheet->setFrame(3); }},
      {"mover reaches the card's stroke", [](Scene& s) { s.mover->x = 412; }},
      {"mover crosses the card", [](Scene& s) { s.mover->x = 470.4, s.mover->y = 731.7; }},
      {"mover leaves the card", [](Scene& s) { s.mover->x = 760; }},
      {"card's gradient turns", [](Scene& s) { s.card->fill.dir = GradientDir::Down; }},
      {"card's stroke widens", [](Scene& s) { s.card->strokeWidth = 12; }},
      {"to front", [](Scene& s) { s.stack->childAt(0)->toFront(); }},
      {"to back", [](Scene& s) { s.stack->childAt(3)->toBack(); }},
      {"inserted between", [](Scene& s) { s.stack->insertAt(2, std::make_unique<Rect>(60, 200, 0)).fill = Paint::solid({0, 0, 0, 1}); }},
      {"removed", [](Scene& s) { s.stack->removeChild(s.stack->childAt(1)); }},
      {"rotated group", [](Scene& s) { s.stack->rotation = 12, s.stack->x += 30; }},
      {"line bends", [](Scene& s) { s.line->points[1] = {600, 1050}; }},
      {"a dot lands on the photo", [](Scene& s) {
         auto& dot = s.stage.sceneLayer().make<Circle>(4);
         dot.x = s.photo->x + 97.7;
         dot.y = s.photo->y + 127.2;
         dot.fill = Paint::solid({1, 1, 1, 0.9});
       }},
      {"the photo slides by a fraction", [](Scene& s) { s.photo->x += 0.4; }},
      {"the photo fades", [](Scene& s) { s.photo->alpha = 0.6; }},
      {"the photo turns", [](Scene& s) { s.photo->rotation = 3; }},
      {"the photo stands upright again", [](Scene& s) { s.photo->rotation = 0; }},
      {"the photo is mirrored", [](Scene& s) { s.photo->xScale = -1, s.photo->x += 421.7; }},
      {"group faded out", [](Scene& s) { s.faded->alpha = 0; }},
      {"group faded in", [](Scene& s) { s.faded->alpha = 1; }},
      {"background", [](Scene& s) { s.stage.background = {0.9, 0.95, 1, 1}; }},
      {"a dot lands on the label's glyphs: the damage's edge cuts them",
       [](Scene& s) {
         auto& dot = s.stage.sceneLayer().make<Circle>(1.5);
         dot.x = s.label->x + 9.5;
         dot.y = s.label->y + 17.25;
         dot.fill = Paint::solid({0, 0.5, 0, 1});
       }},
      {"a dot on the stroke of the rotated group", [](Scene& s) {
         auto& dot = s.stage.sceneLayer().make<Circle>(1);
         dot.x = s.stack->x + 4;
         dot.y = s.stack->y + 30.5;
         dot.fill = Paint::solid({1, 1, 0, 1});
       }},
      {"the panel's gradient turns", [](Scene& s) { s.panel->fill.dir = GradientDir::Left; }},
      {"a veil over everything, and a spinner on it",
       [](Scene& s) {
         auto& veil = s.stage.overlayLayer().make<Rect>(s.stage.contentWidth(), s.stage.contentHeight(), 0);
         veil.fill = Paint::solid({0, 0, 0, 0.5});
         auto& spin = s.stage.overlayLayer().make<Rect>(60, 60, 12);
         spin.anchorX = spin.anchorY = 0.5;
         spin.x = 250.3;
         spin.y = 1000.6;
         spin.fill = Paint::solid({1, 1, 1, 0.9});
       }},
      {"the veil's spinner turns", [](Scene& s) { s.stage.overlayLayer().childAt(s.stage.overlayLayer().numChildren() - 1)->rotation += 30; }},
      {"the list scrolls under the veil", [](Scene& s) { s.content->y += 11.25; }},
      {"the scene cleared", [](Scene& s) { s.content->clear(); }},
  };
  return all;
}

struct Device {
  int w, h;
};

class DamageExactTest : public ::testing::TestWithParam<Device> {
 protected:
  RenderSystem rs;
};

// Each step drawn onto the previous frame equals the frame drawn whole.
TEST_P(DamageExactTest, PartialFramesEqualWholeFrames) {
  Device d = GetParam();
  ContentArea ca = ContentArea::forPixels(d.w, d.h);
  Scene scene(ca.width, ca.height);
  Renderer partial(d.w, d.h);
  EXPECT_EQ(area(partial.renderChanges(scene.stage)), static_cast<long long>(d.w) * d.h) << "the first frame is whole";
  for (const Step& step : steps()) {
    step.apply(scene);
    partial.renderChanges(scene.stage);
    ASSERT_TRUE(sameAsWhole(partial, scene.stage)) << step.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, DamageExactTest, ::testing::Values(Device{800, 1200}, Device{720, 1280}));

class DamageTest : public ::testing::Test {
 protected:
  RenderSystem rs;
  Scene scene{800, 1200};
  Renderer r{800, 1200};
  void SetUp() override { r.renderChanges(scene.stage); }
};

// What a frame redraws is what changed: nothing for nothing, the spinner's
// own square for the spinner, the viewport for a scroll.
TEST_F(DamageTest, RedrawsOnlyWhatChanged) {
  const int band = 64 * 800;
  EXPECT_TRUE(r.renderChanges(scene.stage).empty());
  scene.spinner->rotation += 10;
  auto rs = r.renderChanges(scene.stage);
  ASSERT_EQ(rs.size(), 1u);
  EXPECT_LE(rs[0].area(), 120 * 120) << "a 78 x 60 spinner turning";
  EXPECT_TRUE(rs[0].meets({560, 180, 620, 240}));
  scene.content->y -= 20;
  rs = r.renderChanges(scene.stage);
  ASSERT_EQ(rs.size(), 1u);
  EXPECT_LE(area(rs), 6 * band);
  EXPECT_LE(rs[0].y0, 320 - 2);
  EXPECT_GE(rs[0].y1, 620 + 2);
  // A move inside a faded group damages only where the mover was and is.
  scene.innerRect->x += 1;
  EXPECT_LE(area(r.renderChanges(scene.stage)), 3 * band);
}

TEST_F(DamageTest, ResizeAndLetterboxDrawWhole) {
  r.resize(720, 1280);
  EXPECT_EQ(area(r.renderChanges(scene.stage)), 720LL * 1280);
  EXPECT_TRUE(r.renderChanges(scene.stage).empty());
  r.barColor = Color{0, 0, 0, 1};
  EXPECT_EQ(area(r.renderChanges(scene.stage)), 720LL * 1280);
}

// The merge: near boxes become one, far ones stay apart, a crowd of small ones
// stays few, most of the screen is the whole screen.
TEST(MergeDamageTest, Cases) {
  const PixelRect screen{0, 0, 800, 1200};
  struct Case {
    const char* what;
    std::vector<PixelRect> in;
    std::vector<PixelRect> out;
  };
  const std::vector<Case> cases = {
      {"nothing", {}, {}},
      {"off screen", {{-50, -50, -10, -10}}, {}},
      {"cut to the screen", {{790, 1190, 900, 1300}}, {{790, 1190, 800, 1200}}},
      {"overlapping", {{10, 10, 70, 70}, {40, 40, 100, 100}}, {{10, 10, 100, 100}}},
      {"inside", {{10, 10, 100, 100}, {20, 20, 30, 30}}, {{10, 10, 100, 100}}},
      {"far apart", {{10, 10, 70, 70}, {600, 1000, 660, 1060}}, {{10, 10, 70, 70}, {600, 1000, 660, 1060}}},
      {"most of the screen", {{0, 0, 800, 700}, {0, 750, 800, 1200}}, {screen}},
  };
  for (const Case& c : cases) EXPECT_EQ(mergeDamage(c.in, screen), c.out) << c.what;

  std::vector<PixelRect> crowd;
  for (int i = 0; i < 200; ++i) crowd.push_back({(i * 97) % 760, (i * 131) % 1160, (i * 97) % 760 + 8, (i * 131) % 1160 + 8});
  auto merged = mergeDamage(crowd, screen);
  EXPECT_LE(merged.size(), 8u);
  for (auto& c : crowd) {
    bool covered = false;
    for (auto& m : merged) covered = covered || (m.x0 <= c.x0 && m.y0 <= c.y0 && m.x1 >= c.x1 && m.y1 >= c.y1);
    EXPECT_TRUE(covered);
  }
}

}  // namespace
