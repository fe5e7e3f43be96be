/*
 * Supplies the screen and the runtime that the host tests share. HostRun fills in missing options,
 * builds the runtime, sends harness output to a string stream and registers the screen, but opens
 * nothing until a script or test does. Each call of script uses a new host on the same runtime, so
 * the open screen, the clock and the trace carry over between calls.
 */
#pragma once
// A fresh headless run in its own sandbox, with a small screen to drive: a
// button (a rectangle with a tap listener and its label) whose tap changes
// the status text.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "engine/display/Shapes.h"
#include "engine/display/TextObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/Runtime.h"
#include "engine/scene/Scene.h"
#include "tests/support/HttpPeer.h"

namespace hosttest {

class ButtonScene : public eng::Scene {
 public:
  void create(eng::Group& view, const nlohmann::json& params) override {
    auto& bg = view.insert(std::make_unique<eng::Rect>(800, 1423), "bg");
    bg.fill = eng::Paint::solid({0.93, 0.95, 1.0, 1});
    auto& button = view.insert(std::make_unique<eng::Group>(), "button");
    button.x = 200;
    button.y = 400;
    auto& face = button.insert(std::make_unique<eng::Rect>(400, 100, 16), "face");
    face.fill = eng::Paint::solid({0.1, 0.4, 0.8, 1});
    auto& label = button.insert(std::make_unique<eng::TextObject>(eng::TextStyle{"Нажми", "", true, 40}), "label");
    label.fill = eng::Paint::solid({1, 1, 1, 1});
    label.x = 140;
    label.y = 25;
    // The opening text can be set through the "status" parameter; without it the default is used.
    auto& status = view.insert(
        std::make_unique<eng::TextObject>(eng::TextStyle{params.value("status", std::string("Ждём")), "", false, 36}),
        "status");
    status.x = 200;
    status.y = 200;
    // The listener outlives this method, so it captures the object's address instead of the local
    // reference. The pointer is good only while the view still holds the status text.
    eng::TextObject* s = &status;
    face.onTap = [s, this](const eng::TapEvent&) {
      ++taps;
      s->setText("Готово");
      return true;
    };
  }
  int taps = 0;
};

struct HostRun {
  explicit HostRun(eng::Options o = {}) : rt(prepare(std::move(o), sandbox)) {
    rt.harness.setOutput(&out);
    rt.scenes.add("fixture", [] { return std::make_unique<ButtonScene>(); });
  }
  static eng::Options prepare(eng::Options o, const testsup::TempSandbox& sb) {
    o.headless = true;
    // Only empty paths are filled in, so a test can pass its own folders.
    if (o.sandbox.empty()) o.sandbox = sb.path();
    if (o.resources.empty()) o.resources = sb.path();
    return o;
  }
  // Runs a script through the headless host; err gets the failure, if any.
  int script(const std::string& text) {
    std::istringstream in(text);
    // Errors are cleared for each script, while out keeps growing until a test empties it.
    err.str("");
    eng::HeadlessHost host(rt);
    return host.run(in, err);
  }
  // Gives null when the current scene is of another type or there is none.
  ButtonScene* scene() { return dynamic_cast<ButtonScene*>(rt.scenes.current()); }
  std::vector<std::string> console() const {
    std::vector<std::string> lines;
    for (auto& e : rt.trace.eventsOf("console")) lines.push_back(e["line"]);
    return lines;
  }

  // Declared before rt so that they are built earlier and destroyed later: prepare reads the
  // sandbox path while rt is being initialised, and the harness is given a pointer to out.
  testsup::TempSandbox sandbox{"liventa-host"};
  std::ostringstream out, err;
  eng::Runtime rt;
};

}  // namespace hosttest
