/*
 * Checks the random helpers and the picture names built with their kind of uniqueness. Results
 * differ from run to run, so the tests look at what must hold for any draw: length, allowed
 * characters, range, kept elements and the absence of repeats. The picture-name tests also cover
 * name variants and the search for a picture used twice in a record.
 */
#include "main/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "main/PicNames.h"

namespace app {

TEST(Random, RandomStringHasDifferentCharacters) {
  // No character repeats, and there are 26 letters and 10 digits, so a request for 50 stops at 36.
  for (int len : {32, 36, 50, 0}) {
    std::string s = randomString(len);
    EXPECT_EQ(s.size(), static_cast<size_t>(std::min(len, 36)));
    EXPECT_EQ(std::set<char>(s.begin(), s.end()).size(), s.size());
    EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](char c) { return std::islower(c) || std::isdigit(c); }));
  }
}

TEST(Random, DrawsInOneInstantDiffer) {
  // The generator is seeded once, not from the clock: back-to-back draws differ.
  std::set<std::string> strings;
  for (int i = 0; i < 100; ++i) strings.insert(randomString(32));
  EXPECT_EQ(strings.size(), 100u);
  std::set<int> numbers;
  for (int i = 0; i < 100; ++i) numbers.insert(rand(1, 1000000000));
  // Two of 100 draws from a billion may coincide by chance, so a few repeats are allowed.
  EXPECT_GT(numbers.size(), 95u);
}

TEST(Random, RangesAreInclusive) {
  std::set<int> seen;
  for (int i = 0; i < 500; ++i) {
    // One argument means the range from 1 up to it.
    int v = rand(3);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 3);
    seen.insert(v);
    // The bounds may come in either order.
    int w = rand(5, -5);
    ASSERT_GE(w, -5);
    ASSERT_LE(w, 5);
  }
  // 500 draws make it practically certain that 1, 2 and 3 all turn up, ends included.
  EXPECT_EQ(seen.size(), 3u);
}

TEST(Random, ShufflesKeepTheElements) {
  std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
  auto& same = shuffleTable(list);
  EXPECT_EQ(&same, &list);
  // A shuffle may leave any order, even the first one, so only the sorted contents are compared.
  std::vector<int> sorted = list;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  std::string s = shuffleString("hello");
  std::sort(s.begin(), s.end());
  EXPECT_EQ(s, "ehllo");
  Value v = Value::array({1, 2, 3});
  shuffleTable(v);
  EXPECT_EQ(v.size(), 3u);
}

TEST(PicNames, GeneratedIdsAreUniqueAndShaped) {
  // The id is built from local time, so the zone is fixed first; tzset makes the C library read TZ
  // again.
  setenv("TZ", "UTC", 1);
  tzset();
  const std::time_t t = 1773219907;  // 2026-03-11 09:05:07 UTC
  std::set<std::string> ids;
  for (int i = 0; i < 2000; ++i) {
    std::string id = generateId(t, false);
    // Date parts are joined without leading zeros: 2026, 3, 11, 9, 5, 7 give 20263119507. All ids
    // here share that prefix, so the part after the underscore must tell them apart.
    ASSERT_EQ(id.rfind("20263119507_", 0), 0u) << id;
    ids.insert(id);
  }
  EXPECT_EQ(ids.size(), 2000u);
  // With true the id is just the seconds as text.
  EXPECT_EQ(generateId(t, true), "1773219907");
  unsetenv("TZ");
  tzset();
  std::set<std::string> temp;
  for (int i = 0; i < 2000; ++i) temp.insert(tempPictureName());
  EXPECT_EQ(temp.size(), 2000u);
  EXPECT_NE(temp.begin()->find("image.png"), std::string::npos);
}

TEST(PicNames, VariantsAndTwins) {
  EXPECT_EQ(fixPicName("a_small.jpg"), "a_view.jpg");
  EXPECT_EQ(fixPicNamePreview("a_small.jpg"), "a_preview.jpg");
  // p.jpg is the first icon of goods in two sections, q.jpg of one only.
  Value rec = Value::parse(R"({"content":[{"content":[{"icon":["p.jpg"]},{"icon":["q.jpg"]}]},
                                          {"content":[{"icon":["p.jpg","x"]}]}]})");
  EXPECT_TRUE(isTwinPics(rec, "p.jpg"));
  EXPECT_FALSE(isTwinPics(rec, "q.jpg"));
  EXPECT_FALSE(isTwinPics(Value::object(), "p.jpg"));
}

TEST(PicNames, TwinsCountSectionPicturesToo) {
  // A picture is a twin when it is the first icon of at least two entries, sections and goods
  // counted together. Icons after the first do not count.
  struct Case {
    const char* name;
    const char* record;
    bool twin;
  } cases[] = {
      {"one good and its section", R"({"content":[{"icon":["s.jpg"],"content":[{"icon":["s.jpg"]}]}]})", true},
      {"a good and another section", R"({"content":[{"icon":["a.jpg"],"content":[{"icon":["s.jpg"]}]},
                                                   {"icon":["s.jpg"],"content":[]}]})", true},
      {"two sections", R"({"content":[{"icon":["s.jpg"]},{"icon":["s.jpg"]}]})", true},
      {"one section alone", R"({"content":[{"icon":["s.jpg"],"content":[{"icon":["g.jpg"]}]}]})", false},
      {"second icon of a section is not its picture", R"({"content":[{"icon":["x","s.jpg"],
                                                   "content":[{"icon":["s.jpg"]}]}]})", false},
  };
  for (auto& c : cases) EXPECT_EQ(isTwinPics(Value::parse(c.record), "s.jpg"), c.twin) << c.name;
}

}  // namespace app
