#pragma once
// One-call animation effects for any display object. The one-shot effects
// start one tween and leave nothing behind. The endless ones alternate two
// legs (doImageOff, then doImageOn, then doImageOff again ...) until stopped;
// their state is a record bound to the object itself, so it ends with the
// object, and starting another endless effect on the same object first ends
// the one running there.
#include <functional>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/Lifetime.h"
#include "engine/display/DisplayObject.h"

namespace app {

class RunContext;

// mode "in": to alpha 1; "IN": from alpha 0 to the present alpha; "out": to
// alpha 0; any other mode does nothing. Note: time before delay.
void Fade(RunContext& app, eng::DisplayObject& obj, const std::string& mode = "out", double time = 700,
          double delay = 0);
// From alpha 0 to the present alpha (an object at alpha 0 stays invisible).
void FadeIn(RunContext& app, eng::DisplayObject& obj, double delay = 0, double time = 700);
// The same, held by the caller: the handle's end cancels it.
eng::TweenHandle FadeInHeld(RunContext& app, eng::DisplayObject& obj, double delay = 0, double time = 700);
void FadeOut(RunContext& app, eng::DisplayObject& obj, double delay = 0, double time = 700);
void Slide(RunContext& app, eng::DisplayObject& obj, double delay = 1000, double time = 1000);
// From alpha 0 and the start scale to the present alpha and scale, elastic;
// the start values show through the delay.
void Fall(RunContext& app, eng::DisplayObject& obj, double time = 1800, double startScale = 2, double delay = 600);

// The state of an endless effect, bound to its object.
class EndlessEffect : public eng::Tracked {
 public:
  eng::TweenHandle tween;  // the running leg
  eng::EasingFn easing;    // every leg's curve
  std::function<void()> doImageOff, doImageOn;
  // Blink, Float, Scale: ends the cycle with a fade to alpha 0 (over stopTime).
  void stop();
  // Pulse: ends the cycle where it stands.
  void remove();

 private:
  friend struct EffectStarter;
  RunContext* app_ = nullptr;
  eng::Weak<eng::DisplayObject> obj_;
  double stopTime_ = 1000;
};

// The endless effect running on the object, or null.
EndlessEffect* effectOn(const eng::DisplayObject& obj);

// Alpha to 0.3 over 1500 ms after 250 ms, back to 1 over 2000 ms; bounce out.
eng::Weak<EndlessEffect> Blink(RunContext& app, eng::DisplayObject& obj);
// Wanders within 20 units of where it stood at the call, each leg over `time`.
eng::Weak<EndlessEffect> Float(RunContext& app, eng::DisplayObject& obj, double time = 4000);
// Scale 1 over 1500 ms after 250 ms, then the given scale over 2000 ms.
eng::Weak<EndlessEffect> Scale(RunContext& app, eng::DisplayObject& obj, double time = 0, double xScale = 2,
                               double yScale = 2);
// After a random delay / 2 .. 1.5 delay, swells to `scale` over time + a
// random 0 .. time / 2, back to 1 over 2 time. Answers the object.
eng::DisplayObject& Pulse(RunContext& app, eng::DisplayObject& obj, double time = 200, double delay = 250,
                          double scale = 1.05);

}  // namespace app
