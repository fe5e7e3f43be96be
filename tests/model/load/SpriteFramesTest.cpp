/*
 * Checks the parser of sprite frame descriptions, one "NAME X Y W H" a line, and the errors it
 * gives.
 */
#include <gtest/gtest.h>

#include "model/load/SpriteFrames.h"

namespace app {
namespace {

TEST(SpriteFrames, DescriptionLines) {
  // The comment, the blank line, the "\r" and the leading spaces must not count as frames or
  // errors.
  auto ok = parseSpriteFrames("# frames\nsp_1 0 0 32 32\r\n\n  sp_2 32 0 32 16\n");
  ASSERT_TRUE(ok.ok()) << ok.error();
  EXPECT_EQ(ok.value().size(), 2u);
  EXPECT_EQ(ok.value().at("sp_2").x, 32);
  EXPECT_EQ(ok.value().at("sp_2").h, 16);
  struct Bad {
    const char* text;
    const char* error;
  };
  // Line numbers start at 1, and a good first line doesn't hide a bad second one.
  const Bad bad[] = {
      {"sp_1 0 0 32", "line 1: want NAME X Y W H"},
      {"ok 0 0 1 1\nsp_1 0 0 32 32 9", "line 2: want NAME X Y W H"},
      {"sp_1 -1 0 32 32", "line 1: out of range"},
      {"sp_1 0 0 99999 32", "line 1: out of range"},
      {"sp_1 0 0 0 32", "line 1: empty frame"},
  };
  for (auto& b : bad) {
    auto r = parseSpriteFrames(b.text);
    ASSERT_FALSE(r.ok()) << b.text;
    EXPECT_EQ(r.error(), b.error);
  }
  EXPECT_FALSE(parseSpriteFrames(std::string(kMaxFramesText + 1, ' ')).ok());
}

}  // namespace
}  // namespace app
