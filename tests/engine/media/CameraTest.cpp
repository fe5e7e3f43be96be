/*
 * Checks that a waiting camera capture is answered once, with a picture or a cancel, and that its
 * callback is dropped when its owner has died. The harness commands are collected in a map and
 * called directly, so no script is read.
 */
#include "engine/media/Camera.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/Trace.h"
#include "engine/media/Media.h"

using namespace eng;

TEST(CameraTest, HarnessAnswersTheWaitingCaptureOnce) {
  ManualClock clock;
  Timers timers{clock};
  Trace trace;
  Media media(trace, timers, clock, false);
  std::map<std::string, CommandFn> cmd;
  registerMediaCommands(media, [&](std::string n, CommandFn f) { cmd[n] = std::move(f); });
  auto pic = std::filesystem::temp_directory_path() / ("photo-" + std::to_string(::getpid()) + ".png");
  // A single letter is enough content: the command takes the file without it being a real picture.
  std::ofstream(pic) << "x";

  EXPECT_FALSE(cmd["photo"]({pic.string()}).ok());  // nothing is waiting
  std::vector<PhotoResult> got;
  media.camera().capture([&](const PhotoResult& r) { got.push_back(r); });
  // A file that does not exist is refused without using up the waiting capture, which the next
  // command still answers.
  EXPECT_FALSE(cmd["photo"]({"/no/such.png"}).ok());
  ASSERT_TRUE(cmd["photo"]({pic.string()}).ok());
  ASSERT_EQ(got.size(), 1u);
  EXPECT_FALSE(got[0].cancelled);
  EXPECT_EQ(got[0].file, pic);
  EXPECT_FALSE(cmd["photo-cancel"]({}).ok());

  media.camera().capture([&](const PhotoResult& r) { got.push_back(r); });
  ASSERT_TRUE(cmd["photo-cancel"]({}).ok());
  EXPECT_TRUE(got.back().cancelled);
  auto ev = trace.eventsOf("photo");
  // The answers are the second and the fourth event. The refused commands add none of their own,
  // or these positions would shift.
  ASSERT_EQ(ev.size(), 4u);
  EXPECT_EQ(ev[1]["phase"], "taken");
  EXPECT_EQ(ev[3]["phase"], "cancel");
  std::filesystem::remove(pic);
}

TEST(CameraTest, ACaptureWhoseOwnerDiedIsDropped) {
  ManualClock clock;
  Timers timers{clock};
  Trace trace;
  Camera cam(trace, timers, Camera::Mode::Scripted);
  bool called = false;
  {
    auto owner = std::make_shared<int>(1);
    cam.capture([&](const PhotoResult&) { called = true; }, owner);
  }
  // cancel() still succeeds, because a capture is waiting; only the call to its callback is left
  // out.
  EXPECT_TRUE(cam.cancel().ok());
  EXPECT_FALSE(called);
}
