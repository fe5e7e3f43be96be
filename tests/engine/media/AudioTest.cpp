/*
 * Drives the audio code on a manual clock, so plays of many seconds end in almost no real time.
 * Generated WAV files give known lengths, advancing the clock and updating the timers lets the
 * plays run out, and onComplete callbacks report how they ended. The fixture uses the silent mode;
 * the last test asks for a device that cannot open and checks that plays still end by the clock.
 */
#include "engine/media/Audio.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/core/Trace.h"

using namespace eng;

namespace {

// A silent mono 16-bit WAV of the given length.
std::filesystem::path writeWav(const std::filesystem::path& p, double seconds) {
  // n counts samples and data their bytes, two for each: 1 second gives 8000 samples and 16000
  // bytes.
  const uint32_t rate = 8000, n = static_cast<uint32_t>(rate * seconds), data = n * 2;
  std::ofstream o(p, std::ios::binary);
  // Writes the value's bytes as they lie in memory. WAV fields are little-endian, so this needs a
  // little-endian machine.
  auto u32 = [&](uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
  o.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: a header of 44 bytes counts as 36, plus the
  // samples.
  u32(36 + data);
  o.write("WAVEfmt ", 8);
  // The format chunk is 16 bytes long: format 1 (PCM), one channel, the sample rate, bytes per
  // second, bytes per frame and bits per sample. The derived fields must agree with each other,
  // here 8000 * 2 = 16000 bytes per second.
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
  // The stream closes on return, so the file is complete before the caller loads it. Returning the
  // path lets the call stand inside loadSound().
  return p;
}

// The order of the members matters: timers are built from the clock, and audio from the trace, the
// timers and the clock, so they must be declared before it and are destroyed after it.
struct AudioTest : ::testing::Test {
  ManualClock clock;
  Timers timers{clock};
  Trace trace;
  Audio audio{trace, timers, clock, Audio::Mode::Silent};
  // The process id keeps test processes that run side by side from removing each other's directory
  // in TearDown().
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("audio-" + std::to_string(::getpid()));
  std::vector<AudioDone> done;

  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // Moves in steps of 100 ms with a timer update after each, as frames would. The time is rounded
  // up to a whole step: advance(250) moves the clock by 300.
  void advance(double ms) {
    for (double t = 0; t < ms; t += 100) {
      clock.advance(100);
      timers.update();
    }
  }
  // loops counts the repeats after the first pass: 2 gives three passes, and -1 goes on without
  // end.
  PlayOptions record(int loops = 0) {
    PlayOptions o;
    o.loops = loops;
    o.onComplete = [this](const AudioDone& d) { done.push_back(d); };
    return o;
  }
};

// A sound of 1000 ms with two repeats lasts 3000 ms, so nothing may have ended at 2900 and the
// completion must be in by 3100. The trace gets one event for the whole play, not one for each
// pass.
TEST_F(AudioTest, APlayWithLoopsCompletesAfterAllOfThemAndIsTraced) {
  auto id = audio.loadSound(writeWav(dir / "check.wav", 1.0), "check");
  ASSERT_TRUE(id.ok());
  EXPECT_DOUBLE_EQ(audio.durationMs(id.value()), 1000);
  auto ch = audio.play(id.value(), record(2));
  ASSERT_TRUE(ch.ok());
  EXPECT_TRUE(audio.isPlaying(ch.value()));
  advance(2900);
  EXPECT_TRUE(done.empty());
  advance(200);
  ASSERT_EQ(done.size(), 1u);
  EXPECT_TRUE(done[0].completed);
  EXPECT_FALSE(audio.isPlaying(ch.value()));
  auto ev = trace.eventsOf("audio");
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_EQ(ev[0]["id"], "check");
}

TEST_F(AudioTest, StopEndsThePlayAsNotCompletedAndReleaseFreesTheSound) {
  auto id = audio.loadStream(writeWav(dir / "long.wav", 10));
  ASSERT_TRUE(id.ok());
  auto ch = audio.play(id.value(), record(-1));
  advance(60000);
  EXPECT_TRUE(done.empty());  // loops for ever
  audio.stop(ch.value());
  EXPECT_FALSE(audio.isPlaying(ch.value()));
  // The channel stops counting as playing at once, while the callback is looked for only after
  // another timer update. It must come a single time, with completed false.
  advance(100);
  ASSERT_EQ(done.size(), 1u);
  EXPECT_FALSE(done[0].completed);
  audio.release(id.value());
  EXPECT_FALSE(audio.play(id.value()).ok());
}

TEST_F(AudioTest, ChannelsVolumesAndBadInput) {
  auto id = audio.loadSound(writeWav(dir / "a.wav", 1)).value();
  auto c1 = audio.play(id).value(), c2 = audio.play(id).value();
  // Without a channel in its options a play is given one of its own, so c1 and c2 differ. Channel
  // 5 is used as asked, and 33 is refused.
  PlayOptions on5, on33;
  on5.channel = 5;
  on33.channel = 33;
  EXPECT_NE(c1, c2);
  EXPECT_EQ(audio.play(id, on5).value(), 5);
  // Volume 0.5 on channel 0 leaves the value read back for c1 alone, and the 2 asked of c1 reads
  // back as 1, the top of the range.
  audio.setVolume(0.5, 0);
  audio.setVolume(2, c1);
  EXPECT_DOUBLE_EQ(audio.volume(0), 0.5);
  EXPECT_DOUBLE_EQ(audio.volume(c1), 1);
  EXPECT_FALSE(audio.loadSound(dir / "missing.wav").ok());
  EXPECT_FALSE(audio.play(id, on33).ok());
}

// The sound would end at 500 ms, well within the 1000 ms that pass, but its owner goes at the end
// of the inner block. Were the owner held strongly by the play, it would live on and the callback
// would run.
TEST_F(AudioTest, ACompletionWhoseOwnerDiedIsNotCalled) {
  auto id = audio.loadSound(writeWav(dir / "a.wav", 0.5)).value();
  bool called = false;
  {
    auto owner = std::make_shared<int>(0);
    PlayOptions o;
    o.onComplete = [&](const AudioDone&) { called = true; };
    o.owner = owner;
    (void)audio.play(id, o);
  }
  advance(1000);
  EXPECT_FALSE(called);
}

}  // namespace

// With a sound device wanted, sounds are only checked at start: the device is
// opened, and a sound decoded, at its first play. A device (or mixer) that
// cannot open says so once and the plays go on silently, on the clock.
TEST(AudioDeviceTest, OpensAtTheFirstPlayAndFallsBackToSilence) {
  ::setenv("SDL_AUDIODRIVER", "liventa-no-such-driver", 1);
  ManualClock clock;
  Timers timers{clock};
  Trace trace;
  Audio audio{trace, timers, clock, Audio::Mode::Device};
  auto dir = std::filesystem::temp_directory_path() / ("audio-device-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto a = audio.loadSound(writeWav(dir / "a.wav", 0.5));
  auto b = audio.loadSound(writeWav(dir / "b.wav", 0.25));
  ASSERT_TRUE(a.ok() && b.ok());
  EXPECT_DOUBLE_EQ(audio.durationMs(a.value()), 500) << "the length comes from the header";
  EXPECT_TRUE(trace.eventsOf("console").empty()) << "nothing is opened before a play";
  // Still false although no device is open: silence is reported only after an attempt to open one
  // has failed, which the first play below brings about.
  EXPECT_FALSE(audio.isSilent());

  std::vector<AudioDone> done;
  PlayOptions o;
  o.onComplete = [&](const AudioDone& d) { done.push_back(d); };
  auto ch = audio.play(a.value(), o);
  ASSERT_TRUE(ch.ok()) << ch.error();
  EXPECT_TRUE(audio.isSilent());
  auto console = trace.eventsOf("console");
  ASSERT_EQ(console.size(), 1u);
  EXPECT_NE(console[0]["line"].get<std::string>().find("@ audio: the sound device cannot open"), std::string::npos);
  ASSERT_TRUE(audio.play(b.value()).ok());
  EXPECT_EQ(trace.eventsOf("console").size(), 1u) << "said once";
  // The 600 ms that pass take in the end of the 500 ms sound. The shorter one has ended too, but
  // it was started without a callback, so only one completion is recorded.
  for (int i = 0; i < 6; ++i) {
    clock.advance(100);
    timers.update();
  }
  ASSERT_EQ(done.size(), 1u);
  EXPECT_TRUE(done[0].completed);
  std::filesystem::remove_all(dir);
  ::unsetenv("SDL_AUDIODRIVER");
}
