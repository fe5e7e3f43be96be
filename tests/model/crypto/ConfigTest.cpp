/*
 * Checks the settings file config.txt, whose values are scrambled with a key derived from the
 * device id. Each test works in its own temporary folder. Values go in through set, or through the
 * first get with a default, and must read back with their type on the same device only. Filer
 * stores the device id in the same file, beside the other settings.
 */
#include "model/crypto/Config.h"

#include <gtest/gtest.h>

#include "model/crypto/Filer.h"
#include "tests/support/HttpPeer.h"

namespace app {
namespace {

System device(const std::string& id) {
  System s;
  s.deviceID = id;
  return s;
}

// The order of the members matters: the key is built from sys, crypto from the key, and cfg from
// fs, trace and crypto.
struct ConfigTest : ::testing::Test {
  testsup::TempSandbox box;
  eng::Fs fs{box / "res", box.path()};
  eng::Trace trace;
  System sys = device("0f3c9a7d5b1e4c2a8d6f0b3e9c7a5d1f");
  DeviceId key{sys};
  Crypto crypto{key};
  Config cfg{fs, trace, crypto};

  std::string fileText() { return fs.read(fs.path("config.txt", eng::Dir::Documents)).value_or(""); }
};

TEST_F(ConfigTest, DefaultIsStoredOnFirstUseAndSetValueReadsBack) {
  EXPECT_FALSE(cfg.exists());
  EXPECT_EQ(cfg.get("FONT_CUR_GRADE", 5), 5);
  EXPECT_TRUE(cfg.exists());
  EXPECT_EQ(cfg.get("FONT_CUR_GRADE", 1), 5);  // the stored default, not the new one
  cfg.set("FONT_CUR_GRADE", 7);
  Value v = cfg.get("FONT_CUR_GRADE", 5);
  EXPECT_TRUE(v.is_number());
  EXPECT_EQ(v, 7);
  EXPECT_EQ(cfg.get("missing", "x"), "x");
  // The first get stored x, so a later call with another default still answers x. Reading a
  // missing name therefore writes to the file.
  EXPECT_EQ(cfg.get("missing", "y"), "x");
}

TEST_F(ConfigTest, ValuesReadBackAndTheFileHoldsNoneInTheClear) {
  const std::vector<std::pair<std::string, Value>> cases = {
      {"word", "password123"}, {"name", "Иванов"}, {"grade", 12}, {"ratio", 2.5}, {"letter", "A"}, {"quote", "a\"b"}};
  for (auto& [n, v] : cases) cfg.set(n, v);
  // The single letter A has to come back too, although Crypto::decrypt alone answers null for it.
  for (auto& [n, v] : cases) EXPECT_EQ(cfg.get(n, "default"), v) << n;
  std::string text = fileText();
  // The quoted value is searched for as a\"b, the form it would have inside JSON text if it were
  // stored in the clear.
  for (std::string clear : {"password123", "Иванов", "a\\\"b"}) EXPECT_EQ(text.find(clear), std::string::npos) << clear;
  EXPECT_TRUE(parseJson(text)->is_object());
}

TEST_F(ConfigTest, ValueScrambledOnAnotherDeviceAnswersTheDefault) {
  cfg.set("FONT_CUR_GRADE", 9);
  System other = device("ffffffffffffffffffffffffffffffff");
  DeviceId otherKey(other);
  Crypto otherCrypto(otherKey);
  Config elsewhere(fs, trace, otherCrypto);
  // Text scrambled under another key is refused and the default returned, without storing that
  // default over the old value.
  EXPECT_EQ(elsewhere.get("FONT_CUR_GRADE", 5), 5);
  EXPECT_EQ(cfg.get("FONT_CUR_GRADE", 5), 9);  // still there for its own device
}

TEST_F(ConfigTest, SetWithoutFileAndDamagedFile) {
  EXPECT_TRUE(cfg.set("FONT_CUR_GRADE", 3));
  EXPECT_EQ(cfg.get("FONT_CUR_GRADE", 5), 3);
  fs.writeAtomic(fs.path("config.txt", eng::Dir::Documents), "{not json");
  EXPECT_EQ(cfg.get("FONT_CUR_GRADE", 5), 5);
  // A file that cannot be parsed does not block writing: set starts again and the new value reads
  // back.
  EXPECT_TRUE(cfg.set("FONT_CUR_GRADE", 4));
  EXPECT_EQ(cfg.get("FONT_CUR_GRADE", 5), 4);
}

TEST_F(ConfigTest, FilerKeepsTheOtherSettings) {
  cfg.set("FONT_CUR_GRADE", 8);
  Filer filer(cfg, sys, trace);
  EXPECT_TRUE(filer.saveData());
  EXPECT_EQ(cfg.get("FONT_CUR_GRADE", 5), 8);
  EXPECT_EQ(filer.readData(), sys.deviceID);
  auto lines = trace.eventsOf("console");
  // The console line shows the stored, scrambled form of the id and not the device id itself.
  EXPECT_EQ(lines.back()["line"], "savedData=" + *cfg.scrambled("id"));
  EXPECT_EQ(fileText().find(sys.deviceID), std::string::npos);
}

}  // namespace
}  // namespace app
