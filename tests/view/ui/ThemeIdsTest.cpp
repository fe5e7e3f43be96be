// The theme file holds every id the components name, and every style it
// defines points at ids and pictures that exist.
#include <gtest/gtest.h>

#include "tests/view/ui/UiRun.h"

namespace app::test {
namespace {

// Each test gets a fresh fixture and so a freshly loaded app. The ids are looked up with count,
// which adds nothing to the tables and names the missing id in the failure message.
class ThemeIdsTest : public ::testing::Test {
 protected:
  UiRun run;
  // Bound to the theme inside run's app, so it must stay declared after run, which is constructed
  // first.
  const Theme& theme = run.app->theme;
};

// An id has to be in the table of its own kind: a gradient id found only among the colours would
// still fail here.
TEST_F(ThemeIdsTest, IdsTheComponentsName) {
  for (const char* id : {"default", "cityHeader"}) EXPECT_TRUE(theme.FONTS.count(id)) << "font " << id;
  for (const char* id : {"default", "red", "black", "white", "panelBg"})
    EXPECT_TRUE(theme.COLORS.count(id)) << "colour " << id;
  for (const char* id : {"activeButtonG", "shadeFadeTop", "shadeFadeBottom", "shadeFade"})
    EXPECT_TRUE(theme.GRADS.count(id)) << "gradient " << id;
  EXPECT_TRUE(theme.RECORDS.count("basicButton"));
}

TEST_F(ThemeIdsTest, IdsTheCatalogueNames) {
  for (const char* id :
       {"back", "wallet", "call", "plus", "infoFolder", "check", "block", "more", "cross", "clone", "delete"})
    EXPECT_TRUE(theme.PIC_BUTTONS.count(id)) << "picture button " << id;
  for (const char* id : {"picRecTxt", "picRecTxtSmall", "noRecsText", "noRecsText2", "mainHeader",
                         "mainHeaderCheck", "tableText", "LightBoxLayerTextDescr", "LightBoxLayerTextPrice",
                         "counterText", "catalogueEditorText"})
    EXPECT_TRUE(theme.FONTS.count(id)) << "font " << id;
  for (const char* id : {"vineScreenBg", "vineScreenBgRoom", "infoLayerBg", "layerEditBg", "shadeFadePic"})
    EXPECT_TRUE(theme.GRADS.count(id)) << "gradient " << id;
  for (const char* id : {"orderBtn", "bottomButtonPay", "buttonAction", "basicButton", "stepperBtnLight"})
    EXPECT_TRUE(theme.RECORDS.count(id)) << "button style " << id;
  for (const char* id : {"picRecBgColor", "mainHeaderBgColor", "mainHeaderBgColorAdmin",
                         "mainHeaderBgColorBasket", "mainHeaderCheckout", "tableRecBg", "dark",
                         "stepperBgColorLight"})
    EXPECT_TRUE(theme.COLORS.count(id) || theme.GRADS.count(id)) << "colour " << id;
  // Loads the background picture as well, so a file that is present but cannot be decoded fails
  // too.
  EXPECT_TRUE(eng::BitmapLoader::loadFile(run.rt->fs.path("data/img/bg2.jpg", eng::Dir::Resource)));
}

TEST_F(ThemeIdsTest, TextButtonStylesPointAtDefinedIds) {
  // With an empty table the loop below would check nothing and the test would pass, so emptiness
  // is ruled out first.
  ASSERT_FALSE(theme.RECORDS.empty());
  for (const auto& [id, st] : theme.RECORDS) {
    EXPECT_TRUE(theme.FONTS.count(st.font)) << id << " font " << st.font;
    // Both button states take their background from the gradients, so a style that names a plain
    // colour here fails.
    EXPECT_TRUE(theme.GRADS.count(st.normal)) << id << " gradient " << st.normal;
    EXPECT_TRUE(theme.GRADS.count(st.over)) << id << " gradient " << st.over;
  }
}

// Follows every picture button style to what it refers to: the image must load, the two picture
// colours must be in COLORS and the two backgrounds in GRADS.
TEST_F(ThemeIdsTest, PictureButtonStylesPointAtDefinedIdsAndPictures) {
  ASSERT_FALSE(theme.PIC_BUTTONS.empty());
  for (const auto& [id, st] : theme.PIC_BUTTONS) {
    EXPECT_TRUE(eng::BitmapLoader::loadFile(run.rt->fs.path(st.image, eng::Dir::Resource)))
        << id << " " << st.image;
    // rfind with start 0 can match only at the beginning, so this is a prefix test:
    // "data/img/a.png" gives 0, while "/img/a.png" gives npos and fails.
    EXPECT_EQ(st.image.rfind("data/", 0), 0u) << id << ": a resource path";
    EXPECT_TRUE(theme.COLORS.count(st.colorNormal)) << id << " colour " << st.colorNormal;
    EXPECT_TRUE(theme.COLORS.count(st.colorOver)) << id << " colour " << st.colorOver;
    EXPECT_TRUE(theme.GRADS.count(st.bgColor)) << id << " gradient " << st.bgColor;
    EXPECT_TRUE(theme.GRADS.count(st.bgColorOver)) << id << " gradient " << st.bgColorOver;
  }
}

TEST_F(ThemeIdsTest, IdsThePanelsAndContainersName) {
  for (const char* id :
       {"textHeader", "basicTextHeader", "basicTextHeader2", "basicText", "moreText", "tableText",
        "basicHeaderText", "formCaptionText", "textHeaderArticle", "buttonText", "lobbyText"})
    EXPECT_TRUE(theme.FONTS.count(id)) << "font " << id;
  // Stricter than the catalogue test: tableRecBg and mainHeaderBgColorBasket must be plain colours
  // here, so moving either one to the gradients would break this test only.
  for (const char* id : {"panelBgTour", "sidePanelBg", "tableRecBg", "dotColor", "loaderColor", "soundBar",
                         "soundBarBg", "roundMarkerBgColor", "greenHeaderBgColor", "mainHeaderBgColorBasket"})
    EXPECT_TRUE(theme.COLORS.count(id)) << "colour " << id;
  for (const char* id : {"fadeColor", "lineHeaderBg", "textHeaderBg", "txtsize", "helpLayerBg",
                         "bottomPanelBg", "infoLayerBg"})
    EXPECT_TRUE(theme.GRADS.count(id)) << "gradient " << id;
  for (const char* id : {"basicRecord", "menuRecord", "buttonSidePanel", "bottomButtonActive", "share"})
    EXPECT_TRUE(theme.RECORDS.count(id)) << "button " << id;
  for (const char* id : {"back_btn", "settings_btn"})
    EXPECT_TRUE(theme.BUTTONS.count(id)) << "image button " << id;
}

// Image buttons store their paths without the "data" folder, unlike the picture buttons above:
// "/img/a.png" is loaded as "data/img/a.png". Both the normal and the pressed-over picture of each
// style must load.
TEST_F(ThemeIdsTest, ImageButtonStylesPointAtPictures) {
  ASSERT_FALSE(theme.BUTTONS.empty());
  for (const auto& [id, st] : theme.BUTTONS)
    for (const std::string& pic : {st.normal, st.over})
      EXPECT_TRUE(eng::BitmapLoader::loadFile(run.rt->fs.path("data" + pic, eng::Dir::Resource)))
          << id << " " << pic;
}

// These paths are not reached through any style table checked above, so they are listed and loaded
// one by one.
TEST_F(ThemeIdsTest, PicturesThePanelsName) {
  for (const char* p :
       {"data/img/roto.png", "data/img/small_corner.png", "data/img/shade.png", "data/img/socials/fb.png"})
    EXPECT_TRUE(eng::BitmapLoader::loadFile(run.rt->fs.path(p, eng::Dir::Resource))) << p;
}

}  // namespace
}  // namespace app::test
