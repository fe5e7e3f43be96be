/*
 * Checks that an installation makes itself a random-looking id once, keeps it in a file and finds
 * it again, and that platform facts turn into a System record. The id tests run on real files in
 * temporary folders.
 */
#include "model/info/DevId.h"

#include <gtest/gtest.h>

#include <set>

#include "main/Value.h"
#include "model/info/System.h"
#include "tests/support/HttpPeer.h"

namespace app {
namespace {

// The first Fs and DevId end with the inner block, so the second pair can learn the id from the
// disk alone.
TEST(DevIdTest, IdentitySurvivesARestart) {
  testsup::TempSandbox box;
  eng::Trace trace;
  std::string first;
  {
    eng::Fs fs(box / "res", box.path());
    first = DevId(fs, trace).get();
  }
  ASSERT_EQ(first.size(), 32u);
  EXPECT_EQ(std::set<char>(first.begin(), first.end()).size(), 32u);  // different characters
  for (char c : first) EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) << c;
  eng::Fs fs(box / "res", box.path());
  EXPECT_EQ(DevId(fs, trace).get(), first);
  // The stored form is a JSON array with the id as its single element.
  EXPECT_EQ(parseJson(*fs.read(fs.path("id.json", eng::Dir::Documents))), Value::array({first}));
}

TEST(DevIdTest, InstallationsDifferAndDamagedFileIsReplaced) {
  testsup::TempSandbox a, b;
  eng::Trace trace;
  eng::Fs fa(a / "res", a.path()), fb(b / "res", b.path());
  EXPECT_NE(DevId(fa, trace).get(), DevId(fb, trace).get());

  // Broken JSON, an empty array, an object and a number instead of text each lead to a new id;
  // reading it twice shows that it was saved.
  for (std::string bad : {"not json", "[]", "{}", "[5]"}) {
    fa.writeAtomic(fa.path("id.json", eng::Dir::Documents), bad);
    std::string id = DevId(fa, trace).get();
    EXPECT_EQ(id.size(), 32u) << bad;
    EXPECT_EQ(DevId(fa, trace).get(), id) << bad;
  }
}

TEST(SystemTest, RecordOfThePlatformFacts) {
  eng::PlatformFacts f;
  f.platform = "ios";
  f.isSimulator = false;
  f.deviceId = "abc";
  f.model = "iPhone";
  System s = System::fromFacts(f);
  EXPECT_EQ(s.deviceID, "abc");
  EXPECT_EQ(s.platformName, "iOS");
  EXPECT_FALSE(s.isSimulator());
  f.platform = "android";
  f.isSimulator = true;
  EXPECT_EQ(System::fromFacts(f).platformName, "Android");
  EXPECT_TRUE(System::fromFacts(f).isSimulator());
}

}  // namespace
}  // namespace app
