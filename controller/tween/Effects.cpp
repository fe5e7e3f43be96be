/*
 * Fades and scales display objects once, or runs endless effects made of two alternating legs.
 * Blink, Float, Scale and Pulse each supply two functions that make a tween spec, and
 * EffectStarter chains them so that the end of one leg starts the other. The object holds the
 * running effect as an attachment, while the callbacks and the returned handle refer to it weakly.
 */
#include "controller/tween/Effects.h"

#include <cmath>
#include <memory>

#include "controller/tween/Easer.h"
#include "engine/host/Runtime.h"
#include "main/RunContext.h"
#include "main/Random.h"

namespace app {

namespace {

// The endless effects share this one slot, so an object runs one at a time: starting Float on a
// blinking object ends the blinking.
constexpr const char* kSlot = "endlessEffect";

// With To the given alpha is where the tween ends, with From it is where the tween begins.
enum class Way { To, From };

eng::TweenHandle alphaTween(RunContext& app, eng::DisplayObject& obj, Way way, double alpha, double time, double delay,
                            eng::EasingFn easing) {
  eng::TweenSpec s;
  s.set(eng::Prop::Alpha, alpha);
  s.time = time;
  s.delay = delay;
  s.easing = std::move(easing);
  return way == Way::From ? app.rt.tweens.from(obj, std::move(s)) : app.rt.tweens.to(obj, std::move(s));
}

// One alpha tween, bound to the object only: it runs to its end or dies with it.
void fadeTween(RunContext& app, eng::DisplayObject& obj, Way way, double alpha, double time, double delay,
               eng::EasingFn easing = nullptr) {
  alphaTween(app, obj, way, alpha, time, delay, std::move(easing)).detach();
}

// Random bounds that are not whole are cut to whole numbers.
int randomWhole(double a, double b) {
  return rand(static_cast<int>(std::trunc(a)), static_cast<int>(std::trunc(b)));
}

}  // namespace

// The mode is case-sensitive: "in" raises the present alpha to 1, "IN" starts from 0, and an
// unknown mode does nothing.
void Fade(RunContext& app, eng::DisplayObject& obj, const std::string& mode, double time, double delay) {
  if (mode == "in") fadeTween(app, obj, Way::To, 1, time, delay, eng::easing::outSine);
  if (mode == "IN") fadeTween(app, obj, Way::From, 0, time, delay, eng::easing::outSine);
  if (mode == "out") fadeTween(app, obj, Way::To, 0, time, delay, eng::easing::outSine);
}

void FadeIn(RunContext& app, eng::DisplayObject& obj, double delay, double time) {
  fadeTween(app, obj, Way::From, 0, time, delay, eng::easing::outSine);
}

// The same tween as FadeIn, but not detached: the caller receives the handle and can cancel the
// fade.
eng::TweenHandle FadeInHeld(RunContext& app, eng::DisplayObject& obj, double delay, double time) {
  return alphaTween(app, obj, Way::From, 0, time, delay, eng::easing::outSine);
}

void FadeOut(RunContext& app, eng::DisplayObject& obj, double delay, double time) {
  fadeTween(app, obj, Way::To, 0, time, delay);
}

void Slide(RunContext& app, eng::DisplayObject& obj, double delay, double time) {
  fadeTween(app, obj, Way::From, 0, time, delay);
}

void Fall(RunContext& app, eng::DisplayObject& obj, double time, double startScale, double delay) {
  eng::TweenSpec s;
  s.set(eng::Prop::Alpha, 0).set(eng::Prop::XScale, startScale).set(eng::Prop::YScale, startScale);
  s.time = time;
  s.delay = delay;
  s.easing = easer::easeOutElastic;
  app.rt.tweens.from(obj, std::move(s)).detach();
}

// Builds an endless effect: one leg's tween spec for each half of the cycle.
struct EffectStarter {
  using Leg = std::function<eng::TweenSpec()>;

  static eng::Weak<EndlessEffect> start(RunContext& app, eng::DisplayObject& obj, eng::EasingFn easing, Leg off,
                                        Leg on, double stopTime) {
    // The cycle already on the object ends first, so two never fight over it.
    obj.attach(kSlot, nullptr);
    auto fx = std::make_shared<EndlessEffect>();
    fx->app_ = &app;
    fx->obj_ = &obj;
    fx->easing = std::move(easing);
    fx->stopTime_ = stopTime;
    // The legs are stored inside the effect itself, so a shared pointer in them would form a cycle
    // and keep it alive for good.
    eng::Weak<EndlessEffect> self(fx.get());
    auto leg = [self](const Leg& make, bool first) {
      EndlessEffect* e = self.get();
      eng::DisplayObject* o = e ? e->obj_.get() : nullptr;
      if (!o) return;
      eng::TweenSpec s = make();
      s.easing = e->easing;
      s.onComplete = [self, first] {
        if (auto* me = self.get()) {
          // The function is copied before the call, so it stays valid if the effect's members are
          // cleared while it runs; after stop or remove it is empty and the chain ends.
          auto next = first ? me->doImageOn : me->doImageOff;
          if (next) next();
        }
      };
      // Each leg stores its handle over the finished one's, so stop and remove cancel the leg that
      // is running.
      e->tween = e->app_->rt.tweens.to(*o, std::move(s));
    };
    fx->doImageOff = [leg, off = std::move(off)] { leg(off, true); };
    fx->doImageOn = [leg, on = std::move(on)] { leg(on, false); };
    // From here the object owns the effect. Without the attachment the local pointer would be the
    // last owner, and the returned reference would be dead.
    obj.attach(kSlot, fx);
    fx->doImageOff();
    return self;
  }
};

// Breaks the chain by emptying both legs, then fades the object to alpha 0 over stopTime_ with the
// effect's own easing. This holds for moving and scaling effects too, so the object ends up
// transparent, not back in its first state. When the object is gone, the cancelling is all that
// happens.
void EndlessEffect::stop() {
  tween.cancel();
  doImageOff = nullptr;
  doImageOn = nullptr;
  eng::DisplayObject* o = obj_.get();
  if (!o || !app_) return;
  eng::TweenSpec s;
  s.set(eng::Prop::Alpha, 0);
  s.time = stopTime_;
  s.easing = easing;
  tween = app_->rt.tweens.to(*o, std::move(s));
}

// Ends the cycle without the closing fade that stop runs.
void EndlessEffect::remove() {
  tween.cancel();
  doImageOff = nullptr;
  doImageOn = nullptr;
}

EndlessEffect* effectOn(const eng::DisplayObject& obj) {
  // The cast is valid only while nothing but an EndlessEffect is stored under kSlot, as start
  // does.
  return static_cast<EndlessEffect*>(obj.attachment(kSlot).get());
}

eng::Weak<EndlessEffect> Blink(RunContext& app, eng::DisplayObject& obj) {
  auto off = [] {
    eng::TweenSpec s;
    s.set(eng::Prop::Alpha, 0.3);
    // The pause belongs to this leg, so a full cycle lasts 250 + 1500 + 2000 = 3750.
    s.delay = 250;
    s.time = 1500;
    return s;
  };
  auto on = [] {
    eng::TweenSpec s;
    s.set(eng::Prop::Alpha, 1);
    s.time = 2000;
    return s;
  };
  return EffectStarter::start(app, obj, easer::easeOutBounce, off, on, 1000);
}

eng::Weak<EndlessEffect> Float(RunContext& app, eng::DisplayObject& obj, double time) {
  // The starting position is kept once and each target is drawn around it, so the offsets do not
  // add up: from x = 100 the targets stay about 20 to either side.
  const double x0 = obj.x, y0 = obj.y;
  auto somewhere = [x0, y0, time](double delay) {
    eng::TweenSpec s;
    s.set(eng::Prop::X, x0 + rand(-20, 20)).set(eng::Prop::Y, y0 + rand(-20, 20));
    s.delay = delay;
    s.time = time;
    return s;
  };
  return EffectStarter::start(
      app, obj, easer::easeInBounce, [somewhere] { return somewhere(250); },
      [somewhere] { return somewhere(0); }, time / 2);
}

eng::Weak<EndlessEffect> Scale(RunContext& app, eng::DisplayObject& obj, double, double xScale, double yScale) {
  auto off = [] {
    eng::TweenSpec s;
    // The first leg goes to normal scale and the second to the given one, so an object already at
    // scale 1 shows no change until the second leg.
    s.set(eng::Prop::XScale, 1).set(eng::Prop::YScale, 1);
    s.delay = 250;
    s.time = 1500;
    return s;
  };
  auto on = [xScale, yScale] {
    eng::TweenSpec s;
    s.set(eng::Prop::XScale, xScale).set(eng::Prop::YScale, yScale);
    s.time = 2000;
    return s;
  };
  return EffectStarter::start(app, obj, easer::easeInBounce, off, on, 1000);
}

eng::DisplayObject& Pulse(RunContext& app, eng::DisplayObject& obj, double time, double delay, double scale) {
  auto off = [time, delay, scale] {
    eng::TweenSpec s;
    s.set(eng::Prop::XScale, scale).set(eng::Prop::YScale, scale);
    // The spec is made anew for each leg, so pause and length vary from cycle to cycle: a delay of
    // 300 gives bounds of 150 and 450.
    s.delay = randomWhole(delay / 2, 1.5 * delay);
    s.time = time + randomWhole(0, time / 2);
    return s;
  };
  auto on = [time] {
    eng::TweenSpec s;
    s.set(eng::Prop::XScale, 1).set(eng::Prop::YScale, 1);
    s.time = 2 * time;
    return s;
  };
  // The last argument leaves no time for the closing fade, should the effect be stopped.
  EffectStarter::start(app, obj, easer::easeInBounce, off, on, 0);
  return obj;
}

}  // namespace app
