// The pixel filters: blur spreads an edge and keeps a flat area, saturation
// moves colours to or from their grey; both keep alpha and premultiplication.
#include <gtest/gtest.h>

#include "engine/render/Filters.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "tests/engine/render/Pixels.h"

using namespace eng;

namespace {

// Alpha is made unsigned before the shift, since 255 << 24 doesn't fit in an int. Colours must
// come in already multiplied by alpha.
uint32_t argb(int a, int r, int g, int b) { return (uint32_t(a) << 24) | (r << 16) | (g << 8) | b; }

// w x h: the left half opaque red, the right half opaque blue.
Bitmap halves(int w, int h) {
  Bitmap b{w, h, {}};
  // Pixels are added row by row without padding, which is the order px() relies on when it reads y
  // * width + x.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.pixels.push_back(x < w / 2 ? argb(255, 255, 0, 0) : argb(255, 0, 0, 255));
  return b;
}

rt::Rgba px(const Bitmap& b, int x, int y) { return rt::unpack(b.pixels[y * b.width + x]); }

TEST(FiltersTest, BlurSoftensTheEdgeAndKeepsTheFarParts) {
  const Bitmap src = halves(60, 10);
  const Bitmap out = blurred(src, 6);
  ASSERT_EQ(out.pixels.size(), src.pixels.size());
  EXPECT_TRUE(rt::isColour(px(out, 0, 5), 255, 0, 0, 2)) << "far from the edge";
  EXPECT_TRUE(rt::isColour(px(out, 59, 5), 0, 0, 255, 2));
  // Column 30 is the first blue one (60 / 2), so the red found in it has come across the edge.
  const auto edge = px(out, 30, 5);
  EXPECT_GT(edge.r, 40);
  EXPECT_GT(edge.b, 40) << "both colours meet at the edge";
  EXPECT_EQ(edge.a, 255);
}

TEST(FiltersTest, BlurOfTransparentSurroundKeepsColourWithinAlpha) {
  Bitmap b{9, 9, std::vector<uint32_t>(81, 0)};
  // Index 40 is the middle of the 9 x 9 bitmap: 4 * 9 + 4. The blur spreads this one white pixel
  // into clear ones, and no colour may end up above its alpha.
  b.pixels[40] = argb(255, 255, 255, 255);
  for (uint32_t p : blurred(b, 3).pixels) {
    const auto c = rt::unpack(p);
    EXPECT_LE(c.r, c.a);
    EXPECT_LE(c.b, c.a);
  }
}

TEST(FiltersTest, RadiusBelowOneAndEmptyBitmapsAreCopies) {
  const Bitmap src = halves(4, 2);
  EXPECT_EQ(blurred(src, 0).pixels, src.pixels);
  EXPECT_TRUE(blurred(Bitmap{}, 5).pixels.empty());
  EXPECT_EQ(blurred(src, 1 << 30).pixels.size(), src.pixels.size()) << "a huge radius is bounded";
}

struct SatCase {
  double factor;
  int r, g, b;
};
class SaturationTest : public ::testing::TestWithParam<SatCase> {};

TEST_P(SaturationTest, MovesColourAgainstItsGrey) {
  // An orange at half alpha (premultiplied): 200, 100, 0 at alpha 255 halves.
  Bitmap b{1, 1, {argb(128, 100, 50, 0)}};
  // A channel c becomes 57 + factor * (c - 57), held between 0 and the alpha of 128. At 0.5 red
  // gives 57 + 21.5, about 79. At 2 red would be 143 and is cut to 128, green is 43, and blue
  // would be -57 and is raised to 0.
  const auto c = rt::unpack(saturated(b, GetParam().factor).pixels[0]);
  EXPECT_EQ(c.a, 128);
  EXPECT_TRUE(rt::isColour(c, GetParam().r, GetParam().g, GetParam().b, 1));
}

// Luminance of 100, 50, 0: 57.
INSTANTIATE_TEST_SUITE_P(Factors, SaturationTest,
                         ::testing::Values(SatCase{1, 100, 50, 0}, SatCase{0, 57, 57, 57},
                                           SatCase{0.5, 79, 54, 29}, SatCase{2, 128, 43, 0},
                                           SatCase{4, 128, 29, 0}));

TEST(FiltersTest, RendererDrawsThePictureFiltered) {
  RenderSystem rs;
  Stage stage{800, 1200};
  Renderer r{800, 1200};
  auto bmp = std::make_shared<const Bitmap>(halves(40, 20));
  auto& grey = stage.sceneLayer().insert(std::make_unique<Picture>(bmp));
  // Both pictures share one bitmap, so a filter that wrote into it, or a filtered copy looked up
  // by bitmap alone, would show in the plain one too.
  grey.setFilter({PictureFilter::Kind::Saturate, 0});
  auto& plain = stage.sceneLayer().insert(std::make_unique<Picture>(bmp));
  plain.y = 100;
  r.render(stage);
  EXPECT_TRUE(rt::isColour(rt::at(r, 5, 10), 54, 54, 54, 3)) << "red as grey";
  EXPECT_TRUE(rt::isColour(rt::at(r, 5, 110), 255, 0, 0, 2)) << "the same bitmap unfiltered elsewhere";
}

}  // namespace
