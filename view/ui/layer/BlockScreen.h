#pragma once
// The one blocking overlay of the run: an almost opaque white box over the
// whole screen (in the stage's overlay layer) that swallows every touch while
// a request runs or while a veil tells the user something. One box at a
// time: making a new one removes the old. The veils that wait for the network
// test it once a second and lift themselves when it is back.
//
// At most one wait is pending: a new box, unBlock or a replacing veil cancels
// the old wait with its poll timer, and its callbacks never run. A wait's
// callbacks run at most once, after the veil has lifted. Each operation is
// reported to the trace as `veil` with its name.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Timers.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Lifetime.h"
#include "engine/display/Group.h"
#include "run/App.h"

namespace app {

class BlockScreen : public Veils, public eng::Tracked {
 public:
  explicit BlockScreen(App& app);
  ~BlockScreen() override;
  BlockScreen(const BlockScreen&) = delete;
  BlockScreen& operator=(const BlockScreen&) = delete;

  // The box now made (children `blockBoxBg`, and `cont` or `alertTxt` of a veil), or null.
  eng::Group* blockBox() const { return box_.get(); }

  // Removes the current box and makes a new, empty one that fades in over 700 ms.
  void makeBox();
  void removeBox();

  // Activity indicator on; the current box shown again as it was left (or a new one).
  void block() override;
  // Activity indicator off, isOn false, the box hidden (its content stays).
  void unBlock() override;
  // "Нет связи" / "Включите!"; waits for the network, then unBlock and onBack.
  // While the veil is up already, only adds onBack to its wait.
  void noConnectScreen(std::function<void()> onBack = nullptr) override;
  // A text veil that waits for the network like noConnectScreen.
  void noConnectAlert(const std::string& text = "Нет связи\n Пожалуйста, включите",
                      std::function<void()> onBack = nullptr);
  // The first-run veil; waits for the network, then unBlock and onBack.
  void welcomeScreen(std::function<void()> onBack) override;
  // "Заказ принят" / "Проходите!"; a tap anywhere calls onTap.
  void thankYouScreen(std::function<void()> onTap) override;
  // Removes the content of the current box.
  void thankYouScreenClear() override;
  // True while the no-connection veil is up.
  bool isOn() const override { return isOn_; }
  // Adds cb to the pending network wait (nothing when none waits).
  void addOnBack(std::function<void()> cb) override;

  // Every 1000 ms for ever: network up and isOn -> the veil lifts; network
  // down -> noConnectScreen. The arguments change nothing; a second watch keeps one timer.
  void watch(double interval = 1000, std::function<void()> callback = nullptr);
  void stopWatch();
  bool watching() const { return timer_.active(); }
  // A network wait is pending (its poll timer runs).
  bool waiting() const { return wait_.poll.active(); }

 private:
  struct Wait {
    eng::TimerHandle poll;
    std::vector<std::function<void()>> onBack;
  };
  eng::Group& box();
  void startWait(std::function<void()> onBack);
  void cancelWait();
  void lift();
  bool online();
  // The veil's column: text, picture, text, 60 apart, centred on the screen.
  void addColumn(const std::string& first, const std::string& picture, const std::string& tint,
                 const std::string& second, const std::string& font);
  void veil(const std::string& name);
  // Everything of the box but its white background.
  void clearContent(eng::Group& box);

  App& app_;
  eng::Weak<App> appLife_;
  bool isOn_ = false;
  eng::Weak<eng::Group> box_;
  eng::TweenHandle fade_;
  Wait wait_;
  eng::TimerHandle timer_;  // watch()
};

// Makes the run's overlay; the run adopts it (app.blockScreen) and owns it to its end.
void makeBlockScreen(App& app);

}  // namespace app
