/*
 * Checks how tour data is turned into something that can be shown: picture paths into addresses,
 * descriptions into a short lead, and JSON into city and tour records. The first two run as tables
 * of cases, one test for each row. The record test feeds in wrong types and oversized values and
 * expects empty or bounded fields instead of a failure.
 */
#include <gtest/gtest.h>

#include "model/leisure/Tours.h"

namespace app::leisure {
namespace {

struct UrlCase {
  const char* path;
  const char* want;  // nullptr: nothing is loaded
};

class PictureUrl : public ::testing::TestWithParam<UrlCase> {};

TEST_P(PictureUrl, StaysOnTheBaseAddress) {
  const auto& c = GetParam();
  auto url = pictureUrl("https://shop.example/", c.path);
  if (!c.want) {
    // The streamed *url is evaluated just when the expectation fails, which is when url holds a
    // value, so an empty result is not dereferenced here.
    EXPECT_FALSE(url) << *url;
  } else {
    ASSERT_TRUE(url) << c.path;
    EXPECT_EQ(*url, c.want);
  }
}

// One leading slash is dropped, since the base ends in one. Other characters are percent-encoded
// byte by byte: "a b?.jpg#x" becomes "a%20b%3F.jpg%23x", which keeps "?" and "#" from starting a
// query or a fragment. A leading "//", a "://" further in and an empty path give no address at
// all.
INSTANTIATE_TEST_SUITE_P(
    Paths, PictureUrl,
    ::testing::Values(UrlCase{"img/a_view.jpg", "https://shop.example/img/a_view.jpg"},
                      UrlCase{"/img/a_view.jpg", "https://shop.example/img/a_view.jpg"},
                      UrlCase{"img/a b?.jpg#x", "https://shop.example/img/a%20b%3F.jpg%23x"},
                      UrlCase{"img/кот.jpg", "https://shop.example/img/%D0%BA%D0%BE%D1%82.jpg"},
                      UrlCase{"\\\\evil/a.jpg", "https://shop.example/%5C%5Cevil/a.jpg"},
                      UrlCase{"img/a@evil.example:80/b.jpg",
                              "https://shop.example/img/a%40evil.example%3A80/b.jpg"},
                      UrlCase{"//evil.example/a.jpg", nullptr}, UrlCase{"http://evil.example/a.jpg", nullptr},
                      UrlCase{"img/x?u=https://evil/", nullptr}, UrlCase{"", nullptr}));

struct LeadCase {
  const char* description;
  const char* text;
  bool more;
};

class DescriptionLeadOf : public ::testing::TestWithParam<LeadCase> {};

TEST_P(DescriptionLeadOf, TakesThreeNonEmptyLines) {
  const auto& c = GetParam();
  auto d = descriptionLead(c.description);
  EXPECT_EQ(d.text, c.text);
  EXPECT_EQ(d.more, c.more);
}

// Blank lines are skipped and the kept lines are joined with an empty line between them. more
// needs a fourth line with text: blank lines after "c" leave it false, and in the last case it is
// "d" that sets it.
INSTANTIATE_TEST_SUITE_P(Descriptions, DescriptionLeadOf,
                         ::testing::Values(LeadCase{"a\nb\nc\nd", "a\n\nb\n\nc", true},
                                           LeadCase{"a\n\nb\nc", "a\n\nb\n\nc", false},
                                           LeadCase{"a\r\nb\r\n\r\nc\r\n", "a\n\nb\n\nc", false},
                                           LeadCase{"one", "one", false}, LeadCase{"", "", false},
                                           LeadCase{"\n\n\n", "", false},
                                           LeadCase{"a\nb\nc\n\n\nd", "a\n\nb\n\nc", true}));

TEST(TourRecords, ReadEveryMemberOptionallyAndBounded) {
  Value city = Value::parse(R"({"header": {"title": "Казань"},
    "container": {"image": "img/k_small.jpg", "childs": [
      {"header": {"uid": 7, "title": "Кремль"}, "container": {"images": ["img/a_small.jpg", "img/b_small.jpg"]}},
      {"header": {"uid": "t2"}, "container": {"images": []}},
      "not a record",
      {"header": {"title": ["no text"]}, "container": {"images": [5]}}]}})");
  auto c = CityRecord::from(city);
  EXPECT_EQ(c.title, "Казань");
  EXPECT_EQ(c.image, "img/k_small.jpg");
  // Four children go in and three come out: the plain string is skipped, while the record with
  // unusable members stays, with empty fields.
  ASSERT_EQ(c.entries.size(), 3u);
  // The uid is a number in the JSON and text in the record.
  EXPECT_EQ(c.entries[0].uid, "7");
  EXPECT_EQ(c.entries[0].title, "Кремль");
  EXPECT_EQ(c.entries[0].image, "img/a_small.jpg");
  EXPECT_EQ(c.entries[1].uid, "t2");
  EXPECT_EQ(c.entries[1].image, "");
  EXPECT_EQ(c.entries[2].title, "");
  EXPECT_EQ(c.entries[2].image, "");

  Value many = Value::object();
  many["container"]["childs"] = Value::array();
  for (size_t i = 0; i < kMaxTourEntries + 50; ++i)
    many["container"]["childs"].push_back({{"header", {{"uid", i}}}});
  many["container"]["description"] = std::string(kMaxTourDescr + 100, 'x');
  many["header"]["title"] = std::string(kMaxTourTitle * 2, 'y');
  many["container"]["images"] = {std::string(kMaxTourPath + 1, 'p')};
  auto t = TourRecord::from(many);
  EXPECT_EQ(t.points.size(), kMaxTourEntries);
  EXPECT_EQ(t.description.size(), kMaxTourDescr);
  EXPECT_EQ(t.title.size(), kMaxTourTitle);
  EXPECT_EQ(t.image, "") << "a path cut short would name another picture";

  // Neither a root that is no object nor members of the wrong type may throw; they give an empty
  // record.
  for (const char* odd : {"null", "[]", "5", R"({"header": 1, "container": "x"})"}) {
    auto r = TourRecord::from(Value::parse(odd));
    EXPECT_TRUE(r.title.empty() && r.image.empty() && r.points.empty()) << odd;
  }
}

}  // namespace
}  // namespace app::leisure
