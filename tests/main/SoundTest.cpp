/*
 * Runs the theme's sounds through a recording audio double, so the tests can read back which files
 * were loaded, what was played and at which volume, without opening a device. A small parsed theme
 * supplies one sound that loads and one that does not. Loading comes first, because whether a
 * sound may be played later depends on how its file loaded.
 */
#include "main/Sound.h"

#include <gtest/gtest.h>

namespace app {

namespace {

class FakeAudio : public Audio {
 public:
  bool load(const std::string& file) override {
    loaded.push_back(file);
    // A name containing "missing" fails to load, which is how the theme's second sound becomes
    // unplayable.
    return file.find("missing") == std::string::npos;
  }
  void setChannelVolume(int channel, double volume) override { volumes.emplace_back(channel, volume); }
  void play(const std::string& file, int channel, int loops) override { played.push_back({file, channel, loops}); }
  void setMasterVolume(double v) override { master = v; }

  struct Play {
    std::string file;
    int channel, loops;
  };
  std::vector<std::string> loaded;
  std::vector<std::pair<int, double>> volumes;
  std::vector<Play> played;
  // Lies outside the volumes used here, so an untouched master volume cannot pass for a set one.
  double master = -1;
};

Theme themeWithSounds() {
  auto t = parseTheme(R"({"sounds":[{"id":"ok","channel":4,"volume":0.3,"loop":0,"file":"data/sound/ok.wav"},
                                    {"id":"bad","channel":5,"volume":1,"loop":0,"file":"data/sound/missing.wav"}],
                          "colors":[],"gradients":[],"fonts":[],"buttons":[],"basicButtons":[],
                          "carousels":[],"lists":[],"picButtons":[]})");
  EXPECT_TRUE(t);
  return std::move(t.value());
}

}  // namespace

TEST(Sound, LoadsInFileOrderAndPlaysOnItsChannel) {
  Theme t = themeWithSounds();
  FakeAudio audio;
  eng::Trace trace;
  loadSounds(t, audio, trace);
  // The 2 counts both theme entries, including the one whose file fails to load.
  EXPECT_EQ(trace.eventsOf("console").at(0)["line"], "@ loadSounds. 2");
  EXPECT_EQ(audio.loaded, (std::vector<std::string>{"data/sound/ok.wav", "data/sound/missing.wav"}));

  EXPECT_TRUE(playSound(t, audio, trace, "ok"));
  ASSERT_EQ(audio.played.size(), 1u);
  EXPECT_EQ(audio.played[0].channel, 4);
  EXPECT_EQ(audio.volumes.at(0), std::make_pair(4, 0.3));
  EXPECT_EQ(trace.eventsOf("sound").at(0)["id"], "ok");

  EXPECT_FALSE(playSound(t, audio, trace, "bad"));   // did not load
  EXPECT_FALSE(playSound(t, audio, trace, "nope"));  // not in the theme
  EXPECT_EQ(audio.played.size(), 1u);
}

TEST(Sound, OffLeavesATenthOfTheVolume) {
  SoundState s;
  FakeAudio audio;
  setSound(s, false, &audio);
  EXPECT_FALSE(s.isSoundOn);
  EXPECT_EQ(s.masterVolume, 0.1);
  EXPECT_EQ(audio.master, 0.1);
  // Changed while the sound is off, so the level restored by switching on must come from this
  // field.
  s.soundMasterVolume = 0.8;
  setSound(s, true, &audio);
  EXPECT_TRUE(s.isSoundOn);
  EXPECT_EQ(audio.master, 0.8);
}

}  // namespace app
