/*
 * Checks how text is cut into records at lines that begin with "//". Lines before the first header
 * are dropped, and so are carriage returns and blank lines.
 */
#include "model/string/LineSplit.h"

#include <gtest/gtest.h>

namespace app {

TEST(LineSplit, HeadersWithTheirLines) {
  auto recs = LineSplit("dropped\n//A\none\r\ntwo\n\n//B\nthree\n");
  ASSERT_EQ(recs.size(), 2u);
  EXPECT_EQ(recs[0].text, "A");
  EXPECT_EQ(recs[0].recs, (std::vector<std::string>{"one", "two"}));
  // Each line is put in with a newline before it, hence the leading one.
  EXPECT_EQ(recs[0].textFull, "\none\ntwo");
  EXPECT_EQ(recs[1].text, "B");
  EXPECT_EQ(recs[1].recs, (std::vector<std::string>{"three"}));
  Value v = recs[0].toValue();
  EXPECT_EQ(v["type"], "header");
  EXPECT_EQ(v["recs"][1], (Value{{"type", "text"}, {"text", "two"}}));
}

TEST(LineSplit, EmptyAndTrailingHeaders) {
  auto recs = LineSplit("//A\n//B\nx\n//C");
  // A is kept without lines because another header follows; C, with nothing after it, is dropped.
  ASSERT_EQ(recs.size(), 2u);
  EXPECT_TRUE(recs[0].recs.empty());
  EXPECT_EQ(recs[1].text, "B");
  EXPECT_TRUE(LineSplit("").empty());
  EXPECT_TRUE(LineSplit("no header\nat all").empty());
}

}  // namespace app
