/*
 * Plays generated WAV files on a headless run, advances it by set amounts and looks at the
 * progress, callbacks and console lines. Together the tests fix the life of a play: play() starts
 * it or refuses, a finished loop starts the next until the count is used up, and the done callback
 * then fires once. A stop or the destruction of the Sound ends the play without that callback.
 */
#include "model/leisure/SoundPlayer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "tests/support/HttpPeer.h"
#include "tests/support/RunQueries.h"

namespace app::leisure {
namespace {

// A silent mono 16-bit WAV of the given length.
void writeWav(const std::filesystem::path& p, double seconds) {
  std::filesystem::create_directories(p.parent_path());
  // A second is 8000 samples of two bytes, so 10 s give n = 80000 and data = 160000. A length of 0
  // leaves a header without samples.
  const uint32_t rate = 8000, n = static_cast<uint32_t>(rate * seconds), data = n * 2;
  std::ofstream o(p, std::ios::binary);
  // Both writers copy the bytes as the host stores them, which fits the little-endian WAV format
  // on little-endian machines.
  auto u32 = [&](uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
  o.write("RIFF", 4);
  // The RIFF size covers all that follows it: 36 header bytes plus the samples, 160036 for 10 s.
  u32(36 + data);
  o.write("WAVEfmt ", 8);
  // The fmt block is 16 bytes long: PCM, one channel, sample rate, bytes per second, bytes per
  // frame and bits per sample.
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  o.write("data", 4);
  u32(data);
  std::string zeros(data, '\0');
  o.write(zeros.data(), zeros.size());
}

// A headless run whose resources hold a 10 s sound and an empty one.
struct SoundRun {
  SoundRun() {
    writeWav(res.path() / "data/sound/ten.wav", 10);
    writeWav(res.path() / "data/sound/empty.wav", 0);
    eng::Options o;
    o.headless = true;
    o.sandbox = sandbox.path();
    o.resources = res.path();
    rt = std::make_unique<eng::Runtime>(o);
    app = std::make_unique<App>(*rt, Settings{});
  }
  // Runs before the members are destroyed, while app and rt are still alive.
  ~SoundRun() { eng::flushRemoved(); }
  void run(double ms) { rt->runFor(ms); }
  int console(const std::string& line) const {
    int n = 0;
    for (auto& l : testsup::traced(*rt, "console", "line")) n += l == line;
    return n;
  }
  testsup::TempSandbox res{"liventa-res"}, sandbox;
  std::unique_ptr<eng::Runtime> rt;
  std::unique_ptr<App> app;
};

TEST(LeisureSound, ThreePlaysOfTenSecondsReportProgressAndEndOnce) {
  SoundRun run;
  std::vector<int> seen;
  int done = 0;
  Sound s(*run.app, "ten.wav", [&](int p) { seen.push_back(p); }, [&] { ++done; });
  s.play(3);
  EXPECT_TRUE(s.isPlaying());
  run.run(10000);
  // Progress is measured over all loops: 10 of 30 s give 33.
  EXPECT_EQ(s.percent, 33);
  EXPECT_EQ(s.time, 10);
  EXPECT_EQ(seen.back(), 33);
  // Now at 29 s, inside the third loop; the 1500 ms further down cross the end at 30 s.
  run.run(19000);
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(s.loopCur, 3);
  run.run(1500);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(s.isPlaying());
  // A loop that has a successor logs "loop" and the last one logs "stop", so three loops give two
  // and one.
  EXPECT_EQ(run.console("\tsound completed. loop"), 2);
  EXPECT_EQ(run.console("\tsound completed. stop"), 1);
  for (int p : seen) {
    EXPECT_GE(p, 0);
    EXPECT_LE(p, 100);
  }
  run.run(5000);
  EXPECT_EQ(done, 1);
  const size_t ticks = seen.size();
  run.run(3000);
  EXPECT_EQ(seen.size(), ticks) << "the tick ends with the play";

  // A second play of the same instance counts against 30 s again.
  s.play(3);
  run.run(10000);
  EXPECT_EQ(s.percent, 33);
  run.run(21000);
  EXPECT_EQ(done, 2);
}

TEST(LeisureSound, PlayWhilePlayingStartsOverAndStopEndsWithoutReport) {
  SoundRun run;
  int done = 0;
  Sound s(*run.app, "ten.wav", nullptr, [&] { ++done; });
  s.play(1);
  run.run(6000);
  s.play(1);  // the first play and its tick stop first
  EXPECT_EQ(s.time, 0);
  // 12 s after the first play and 6 s into the second: an end left over from the first would have
  // raised done by now.
  run.run(6000);
  EXPECT_EQ(done, 0) << "the first play's end does not count";
  EXPECT_EQ(s.time, 6);
  run.run(5000);
  EXPECT_EQ(done, 1);

  s.play(2);
  run.run(3000);
  s.stop(false);
  EXPECT_FALSE(s.isPlaying());
  run.run(30000);
  EXPECT_EQ(done, 1);
  // stop() keeps the time reached, while a new play() sets it back to 0.
  EXPECT_EQ(s.time, 3);
}

TEST(LeisureSound, StopWhenIdleChangesNothingAndAReleasedPlayerStaysSilent) {
  SoundRun run;
  int done = 0;
  Sound s(*run.app, "ten.wav", nullptr, [&] { ++done; });
  s.stop(false);
  s.play(1);
  EXPECT_TRUE(s.isPlaying());
  // true releases the player, so the next play() starts nothing; after stop(false) above it still
  // played.
  s.stop(true);
  s.play(1);
  EXPECT_FALSE(s.isPlaying());
  run.run(12000);
  EXPECT_EQ(done, 0);
}

TEST(LeisureSound, AMissingFileOrAZeroLengthPlaysNothingAndSaysSo) {
  SoundRun run;
  int done = 0, ticks = 0;
  Sound missing(*run.app, "none.wav", [&](int) { ++ticks; }, [&] { ++done; });
  Sound empty(*run.app, "empty.wav", [&](int) { ++ticks; }, [&] { ++done; });
  missing.play(2);
  empty.play(2);
  EXPECT_FALSE(missing.isPlaying());
  EXPECT_FALSE(empty.isPlaying());
  run.run(5000);
  EXPECT_EQ(done + ticks, 0);
  EXPECT_EQ(run.console("@ Sound: no sound loaded; nothing plays") +
                run.console("@ Sound: the sound has no length; nothing plays"),
            2);
}

TEST(LeisureSound, DestroyedWhilePlayingNothingRuns) {
  SoundRun run;
  int done = 0, ticks = 0;
  {
    Sound s(*run.app, "ten.wav", [&](int) { ++ticks; }, [&] { ++done; });
    s.play(1);
    // Leaves the block 2.5 s into a 10 s play, so the destructor must cancel both the tick and the
    // end, or the counters would grow during the 20 s below.
    run.run(2500);
  }
  const int before = ticks;
  run.run(20000);
  EXPECT_EQ(ticks, before);
  EXPECT_EQ(done, 0);
}

}  // namespace
}  // namespace app::leisure
