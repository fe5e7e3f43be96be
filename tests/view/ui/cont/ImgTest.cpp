/*
 * Checks how a picture is fitted into a square, what replaces it when it cannot be shown, and
 * which filter, tint and overlay the effects leave behind. The expected sizes follow from one
 * fixture twice as wide as it is high.
 */
#include <gtest/gtest.h>

#include "main/Paint.h"
#include "tests/view/ui/ComponentTest.h"
#include "view/ui/cont/Img.h"

namespace app::test {
namespace {

const std::string kWide = "tests/view/ui/fixtures/wide400x200.png";

class ImgTest : public ComponentTest {};

// Without a size the picture keeps its own dimensions.
struct FitCase {
  std::optional<double> size;
  double w, h;
};
class ImgFitTest : public ImgTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(ImgFitTest, FitsTheSquareOfTheSizeKeepingProportions) {
  auto& img = put(std::make_unique<Img>(app, kWide, GetParam().size), 30, 40);
  EXPECT_DOUBLE_EQ(img.W, GetParam().w);
  EXPECT_DOUBLE_EQ(img.H, GetParam().h);
  ASSERT_TRUE(img.img());
  EXPECT_DOUBLE_EQ(img.img()->x, 0);  // top-left at the origin
  EXPECT_DOUBLE_EQ(img.img()->y, 0);
}

// The longer side takes the size and the other follows: 100 gives 100 by 50, and 800 enlarges to
// 800 by 400.
INSTANTIATE_TEST_SUITE_P(Sizes, ImgFitTest,
                         ::testing::Values(FitCase{100, 100, 50}, FitCase{std::nullopt, 400, 200},
                                           FitCase{800, 800, 400}));

TEST_F(ImgTest, MissingPictureOrSizeZeroShowsTheBlank) {
  // Loaded separately as the reference, so the checks below can tell the blank from any other
  // picture of the same size.
  auto blank = eng::BitmapLoader::loadFile(run.rt->fs.path("data/img/recs/blank.png", eng::Dir::Resource));
  ASSERT_TRUE(blank);
  auto& missing = put(std::make_unique<Img>(app, "data/img/nothing.png", 100));
  ASSERT_TRUE(missing.img());
  EXPECT_EQ(missing.img()->bitmap(), blank) << "the blank picture, fitted";
  EXPECT_DOUBLE_EQ(missing.W, 100);
  // Size 0 gives the blank even though the file exists.
  auto& zero = put(std::make_unique<Img>(app, kWide, 0));
  ASSERT_TRUE(zero.img());
  EXPECT_EQ(zero.img()->bitmap(), blank);
  EXPECT_TRUE(run.consoleHas("@ picture: cannot load data/img/nothing.png"));
}

TEST_F(ImgTest, EffectsSetTheFilterTintAndFader) {
  auto& img = put(std::make_unique<Img>(app, kWide, 100));
  img.blur();
  EXPECT_EQ(img.img()->filter.kind, eng::PictureFilter::Kind::Blur);
  img.saturate();
  // One filter is held at a time, so saturate replaces the blur instead of adding to it.
  EXPECT_EQ(img.img()->filter, (eng::PictureFilter{eng::PictureFilter::Kind::Saturate, 4}));
  img.color("red");
  ASSERT_TRUE(img.img()->tint);
  EXPECT_EQ(toEng(app.theme.getColor("red")).r, img.img()->tint->r);

  img.fade("fadeColor", 0.7);
  // Fading sets its own saturation of 2 in place of the 4 set before.
  EXPECT_EQ(img.img()->filter, (eng::PictureFilter{eng::PictureFilter::Kind::Saturate, 2}));
  ASSERT_TRUE(img.fader());
  EXPECT_DOUBLE_EQ(img.fader()->width(), 100);
  // The fitted picture is 50 high, so the overlay covers the lower 25.
  EXPECT_DOUBLE_EQ(img.fader()->height(), 25);
  EXPECT_DOUBLE_EQ(img.fader()->y, 25);  // the lower half
  EXPECT_DOUBLE_EQ(img.fader()->alpha, 0.7);
  img.fade();
  // The two children are the picture and one overlay.
  EXPECT_EQ(img.numChildren(), 2) << "a second fade replaces the first";
}

}  // namespace
}  // namespace app::test
