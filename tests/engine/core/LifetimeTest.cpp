#include "engine/core/Lifetime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct Screen : eng::Tracked {
  int replies = 0;
  std::string last;
  bool onTap(int) { return ++replies > 0; }
  void onReply(const std::string& r) { last = r, ++replies; }
};

// Every form of the binding calls through while its object lives and does
// nothing, answering a default value, once it has gone.
TEST(Live, CallsWhileTheObjectLivesAndAnswersTheDefaultAfter) {
  auto s = std::make_unique<Screen>();
  auto tap = eng::live(s.get(), &Screen::onTap);
  auto reply = eng::live(s.get(), &Screen::onReply);
  auto lambda = eng::live(s.get(), [](Screen& x, int n) { return x.replies + n; });
  int outside = 0;
  auto plain = eng::whileAlive(*s, [&outside](int n) { outside += n; return outside; });

  EXPECT_TRUE(tap(1));
  reply(std::string("ok"));
  EXPECT_EQ(s->last, "ok");
  EXPECT_EQ(lambda(10), 12);
  EXPECT_EQ(plain(5), 5);

  s.reset();
  EXPECT_FALSE(tap(1));
  reply(std::string("late"));  // nothing to call into: must not touch freed memory
  EXPECT_EQ(lambda(10), 0);
  EXPECT_EQ(plain(5), 0);
  EXPECT_EQ(outside, 5);
}

}  // namespace
