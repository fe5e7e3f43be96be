#pragma once
// Touch, tap and key dispatch. The host feeds raw touches and keys in; touches
// go through the stage's hit-testing (or to the focus object alone), taps are
// made from short still touches, keys go to the listeners newest first.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Clock.h"
#include "engine/core/Lifetime.h"
#include "engine/display/Stage.h"

namespace eng {

struct KeyEvent {
  enum class Phase { Down, Up };
  std::string keyName;  // "back" is the Android back key
  Phase phase = Phase::Down;
};

class Input {
 public:
  // A touch that stays within this many content units and ends within this
  // many ms is also a tap.
  static constexpr double kTapSlop = 10;
  static constexpr double kTapMaxMs = 1000;

  Input(Stage& stage, const Clock& clock) : stage_(stage), clock_(clock) {}
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // One touch phase at content coordinates, stamped with the clock's time; an
  // ended touch may also make a tap. Answers whether a listener handled it.
  bool touch(TouchEvent::Phase phase, double x, double y, int id = 0);
  // A whole tap gesture at one point (began and ended at once).
  bool tap(double x, double y);

  // Lower level: one prepared event through the stage's dispatch rules.
  bool dispatchTouch(const TouchEvent& e);
  bool dispatchTap(const TapEvent& e);

  // Answers whether a listener handled the key.
  bool key(const KeyEvent& e);
  // fn answers true when it handled the key; later listeners are asked first.
  Handle addKeyListener(std::function<bool(const KeyEvent&)> fn, std::weak_ptr<void> owner = {});
  size_t keyListeners() const;

  // Touches of the run: a touch that no display object handled (and none has
  // the focus) goes to these, newest first, until one answers true.
  Handle addTouchListener(std::function<bool(const TouchEvent&)> fn, std::weak_ptr<void> owner = {});
  size_t touchListeners() const;

 private:
  struct Track {
    double xStart, yStart, startTime, farthest = 0;
  };
  struct KeyListener;
  Stage& stage_;
  const Clock& clock_;
  std::map<int, Track> touches_;
  std::vector<std::shared_ptr<KeyListener>> keys_;
  struct TouchListener;
  std::vector<std::shared_ptr<TouchListener>> runTouches_;
};

}  // namespace eng
