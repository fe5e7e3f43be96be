#pragma once
// Easer: sixteen easing curves of our own beside the engine's standard ones.
// Each has the tweens' form (elapsed, duration, start, change) and answers
// start + change * f(elapsed / duration). The single curves are the
// standard ones; the in-out and out-in curves are made of halves of the
// family's own in and out curves, with the same constants (overshoot
// 1.70158, period 0.3), where the engine's inOutBack and inOutElastic use
// Penner's enlarged constants.
#include "engine/anim/Easing.h"

namespace app {

namespace easer {
// The normalised curves: u from 0 to 1.
double cubicIn(double u);
double cubicOut(double u);
double backIn(double u);
double backOut(double u);
double elasticIn(double u);
double elasticOut(double u);
double bounceIn(double u);
double bounceOut(double u);

double easeIn(double t, double d, double b, double c);
double easeOut(double t, double d, double b, double c);
double easeInOut(double t, double d, double b, double c);
double easeOutIn(double t, double d, double b, double c);
double easeInBack(double t, double d, double b, double c);
double easeOutBack(double t, double d, double b, double c);
double easeInOutBack(double t, double d, double b, double c);
double easeOutInBack(double t, double d, double b, double c);
double easeInElastic(double t, double d, double b, double c);
double easeOutElastic(double t, double d, double b, double c);
double easeInOutElastic(double t, double d, double b, double c);
double easeOutInElastic(double t, double d, double b, double c);
double easeInBounce(double t, double d, double b, double c);
double easeOutBounce(double t, double d, double b, double c);
double easeInOutBounce(double t, double d, double b, double c);
double easeOutInBounce(double t, double d, double b, double c);
}  // namespace easer

// The record of the sixteen curves, as tweens take them.
struct Easer {
  eng::EasingFn easeIn = easer::easeIn, easeOut = easer::easeOut, easeInOut = easer::easeInOut,
                easeOutIn = easer::easeOutIn;
  eng::EasingFn easeInBack = easer::easeInBack, easeOutBack = easer::easeOutBack,
                easeInOutBack = easer::easeInOutBack, easeOutInBack = easer::easeOutInBack;
  eng::EasingFn easeInElastic = easer::easeInElastic, easeOutElastic = easer::easeOutElastic,
                easeInOutElastic = easer::easeInOutElastic, easeOutInElastic = easer::easeOutInElastic;
  eng::EasingFn easeInBounce = easer::easeInBounce, easeOutBounce = easer::easeOutBounce,
                easeInOutBounce = easer::easeInOutBounce, easeOutInBounce = easer::easeOutInBounce;
};

}  // namespace app
