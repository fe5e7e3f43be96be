/*
 * Checks how texts are measured and laid out, mostly by comparing sizes with each other instead of
 * with fixed pixel values. Each of the first tests builds its own TextLayouts, so their caches
 * never mix; the last one goes through the shared instance that a RenderSystem installs for text
 * objects. The face tests expect the DejaVu families to be present on the machine.
 */
#include "engine/render/TextLayouts.h"

#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"

using namespace eng;

namespace {

// A wrap of 0 leaves the text unwrapped: kLong then measures wider than 700 on a single line.
TextStyle style(std::string text, double size = 30, double wrap = 0) {
  TextStyle s;
  s.text = std::move(text);
  s.size = size;
  s.wrapWidth = wrap;
  return s;
}

// Has to stay wider than 700 units at size 30, or the wrap at 700 would no longer add a line.
const char* kLong = "Гость предъявил карту, визит зарегистрирован, скидка по тарифу применена к сумме покупки";

}  // namespace

TEST(TextLayouts, NarrowerWrapMakesTallerText) {
  TextLayouts t;
  TextSize wide = t.measure(style(kLong, 30, 700));
  TextSize narrow = t.measure(style(kLong, 30, 250));
  TextSize line = t.measure(style(kLong, 30));
  EXPECT_GT(narrow.height, wide.height);
  EXPECT_GT(wide.height, line.height);
  EXPECT_LE(wide.width, 700);
  EXPECT_LE(narrow.width, 250);
  EXPECT_GT(line.width, 700);  // unwrapped it is one long line
}

TEST(TextLayouts, LineBreaksAddLines) {
  TextLayouts t;
  TextSize one = t.measure(style("a"));
  TextSize two = t.measure(style("a\nb"));
  TextSize three = t.measure(style("a\nb\nc"));
  EXPECT_GT(two.height, one.height * 1.8);
  // The third line must add as much height as the second did, so the line advance is constant to
  // within one unit.
  EXPECT_NEAR(three.height - two.height, two.height - one.height, 1);
  // The widest line sets the width, not the sum of the lines; the tolerance covers the difference
  // between "a" and "b".
  EXPECT_NEAR(two.width, one.width, 5);
}

TEST(TextLayouts, WordLongerThanTheLineBreaksBetweenLetters) {
  TextLayouts t;
  // Without a space there is no word boundary to wrap at, so staying within 120 requires breaks
  // inside the word.
  TextSize s = t.measure(style("Ооооооооооооооооооооооооооооооооо", 30, 120));
  EXPECT_LE(s.width, 120);
  EXPECT_GT(s.height, t.measure(style("О", 30)).height * 3);
}

TEST(TextLayouts, CyrillicAndRoubleSignMeasureAndHaveGlyphs) {
  TextLayouts t;
  TextStyle sum = style("Итого 150 ₽");
  TextSize empty = t.measure(style(""));
  TextSize withoutSign = t.measure(style("Итого 150"));
  TextSize full = t.measure(sum);
  EXPECT_EQ(empty.width, 0);
  EXPECT_GT(empty.height, 0);  // an empty text still has a line's height
  EXPECT_GT(full.width, withoutSign.width + 10);
  // Extra width alone could come from a placeholder box; this count shows that the font had a
  // glyph for every character.
  EXPECT_EQ(t.layout(sum).unknownGlyphs, 0);
}

TEST(TextLayouts, SizeIsInContentUnitsAndScalesLinearly) {
  TextLayouts t;
  TextSize s20 = t.measure(style("Карта гостя", 20));
  TextSize s40 = t.measure(style("Карта гостя", 40));
  EXPECT_NEAR(s40.width / s20.width, 2.0, 0.05);
  EXPECT_NEAR(s40.height / s20.height, 2.0, 0.05);
  // Accepts 23.4 give or take 5, that is 18.4 to 28.4.
  EXPECT_NEAR(s20.height, 20 * 1.17, 20 * 0.25);  // about one line of a 20 px face
}

TEST(TextLayouts, FaceNamesResolveToFamiliesOfThisMachine) {
  TextLayouts t;
  // Bold may come from the flag or from a suffix of the name, set off by a space, a hyphen or
  // nothing. An unknown family falls back to DejaVu Sans but keeps its weight: "NoSuchFamilyBold"
  // gives DejaVu Sans in bold.
  struct Case {
    const char* face;
    bool bold;
    FontChoice want;
  } cases[] = {
      {"DejaVu Sans", false, {"DejaVu Sans", false}},
      {"DejaVu Serif", false, {"DejaVu Serif", false}},
      {"DejaVu Sans Bold", false, {"DejaVu Sans", true}},
      {"DejaVu Serif-Bold", false, {"DejaVu Serif", true}},
      {"DejaVu Sans", true, {"DejaVu Sans", true}},
      {"", false, {"DejaVu Sans", false}},
      {"NoSuchFamily Regular", false, {"DejaVu Sans", false}},
      {"NoSuchFamilyBold", false, {"DejaVu Sans", true}},
  };
  for (auto& c : cases) {
    FontChoice got = t.resolveFace(c.face, c.bold);
    EXPECT_EQ(got.family, c.want.family) << c.face;
    EXPECT_EQ(got.bold, c.want.bold) << c.face;
  }
}

TEST(TextLayouts, BoldFaceIsWiderThanRegular) {
  TextLayouts t;
  TextStyle regular = style("Зарегистрировать визит");
  TextStyle bold = regular;
  bold.face = "DejaVu Sans Bold";
  EXPECT_GT(t.measure(bold).width, t.measure(regular).width * 1.05);
}

TEST(TextLayouts, CacheIsBoundedAndAnswersTheSame) {
  // Five different texts go through three places, so at least two are dropped; a repeated measure
  // must agree whether it is cached or computed again.
  TextLayouts t(3);
  TextSize first = t.measure(style("один"));
  for (const char* s : {"два", "три", "четыре", "пять"}) t.measure(style(s));
  EXPECT_EQ(t.size(), 3u);
  TextSize again = t.measure(style("один"));
  EXPECT_EQ(first.width, again.width);
  EXPECT_EQ(first.height, again.height);
}

TEST(TextLayouts, TrimEmptiesTheCacheAndLaysOutAfresh) {
  TextLayouts t(8);
  TextSize first = t.measure(style("один"));
  t.measure(style("два"));
  t.trim();
  EXPECT_EQ(t.size(), 0u);
  TextSize again = t.measure(style("один"));
  // Only the text measured after the trim is back; "два" does not return by itself.
  EXPECT_EQ(t.size(), 1u);
  EXPECT_EQ(first.width, again.width);
}

TEST(TextLayouts, InvalidUtf8IsDrawnWithReplacements) {
  TextLayouts t;
  // The bytes 0xFF and 0xFE never occur in valid UTF-8. Being wider than the same letters without
  // them shows that they take up room instead of being dropped.
  TextSize s = t.measure(style(std::string("ok\xff\xfe") + "ок"));
  EXPECT_GT(s.width, t.measure(style("okок")).width);
}

TEST(TextLayouts, RenderSystemInstallsMeasurerForTextObjects) {
  // The inner block ends the RenderSystem's life before the last check, which expects the earlier
  // measurer to be back.
  TextMeasurer* before = TextMeasurer::installed();
  {
    RenderSystem rs;
    EXPECT_EQ(TextMeasurer::installed(), &TextLayouts::shared());
    TextObject two(style("a\nb"));
    EXPECT_EQ(two.height(), TextLayouts::shared().measure(style("a\nb")).height);
    TextObject wrapped(style(kLong, 30, 300));
    EXPECT_EQ(wrapped.width(), 300);  // a wrapped text is as wide as its wrap width
  }
  EXPECT_EQ(TextMeasurer::installed(), before);
}
