/*
 * Builds sixteen tween curves from four families of normalised in and out curves. Each public ease
 * function passes one curve to apply, which handles the ends and scales the result to the tween's
 * start and change. The combined curves are made by inOut and outIn, which squeeze two single
 * curves into half the time and half the height each.
 */
#include "controller/tween/Easer.h"

namespace app::easer {

namespace {

using Curve = double (*)(double);

// A zero duration is already over: the end value, never a division by zero.
// The ends are exact, whatever rounding the curve's arithmetic leaves.
double apply(Curve f, double t, double d, double b, double c) {
  // Tested first, so the division below only sees a positive duration; with t and d both zero the
  // answer is the end value.
  if (d <= 0 || t >= d) return b + c;
  if (t <= 0) return b;
  // c is the change, not the end value. With cubicIn, t = 1, d = 4, b = 10 and c = 20, u is 0.25,
  // the curve gives 0.015625 and the result is 10.3125.
  return b + c * f(t / d);
}

double inOut(Curve in, Curve out, double u) { return u < 0.5 ? 0.5 * in(2 * u) : 0.5 * out(2 * u - 1) + 0.5; }
// The halves swapped: fast, slow around the middle, fast. The same cubic points give 0.4375 and
// 0.5625.
double outIn(Curve in, Curve out, double u) { return u < 0.5 ? 0.5 * out(2 * u) : 0.5 * in(2 * u - 1) + 0.5; }

// Curve is a plain function pointer and cannot carry the chosen pair, so each combination needs a
// named function of its own.
double cubicInOut(double u) { return inOut(cubicIn, cubicOut, u); }
double cubicOutIn(double u) { return outIn(cubicIn, cubicOut, u); }
double backInOut(double u) { return inOut(backIn, backOut, u); }
double backOutIn(double u) { return outIn(backIn, backOut, u); }
double elasticInOut(double u) { return inOut(elasticIn, elasticOut, u); }
double elasticOutIn(double u) { return outIn(elasticIn, elasticOut, u); }
double bounceInOut(double u) { return inOut(bounceIn, bounceOut, u); }
double bounceOutIn(double u) { return outIn(bounceIn, bounceOut, u); }

}  // namespace

// The single curves are the standard ones; only the halves differ.
double cubicIn(double u) { return eng::easing::inCubic(u, 1, 0, 1); }
// Duration 1, start 0 and change 1 make the engine's tween form return the bare curve value at u.
double cubicOut(double u) { return eng::easing::outCubic(u, 1, 0, 1); }
double backIn(double u) { return eng::easing::inBack(u, 1, 0, 1); }
double backOut(double u) { return eng::easing::outBack(u, 1, 0, 1); }
double elasticIn(double u) { return eng::easing::inElastic(u, 1, 0, 1); }
double elasticOut(double u) { return eng::easing::outElastic(u, 1, 0, 1); }
double bounceIn(double u) { return eng::easing::inBounce(u, 1, 0, 1); }
double bounceOut(double u) { return eng::easing::outBounce(u, 1, 0, 1); }

double easeIn(double t, double d, double b, double c) { return apply(cubicIn, t, d, b, c); }
double easeOut(double t, double d, double b, double c) { return apply(cubicOut, t, d, b, c); }
double easeInOut(double t, double d, double b, double c) { return apply(cubicInOut, t, d, b, c); }
double easeOutIn(double t, double d, double b, double c) { return apply(cubicOutIn, t, d, b, c); }
// Back curves leave the range between b and b + c: this one first moves away from the target, so a
// tweened value must tolerate going past its limits.
double easeInBack(double t, double d, double b, double c) { return apply(backIn, t, d, b, c); }
double easeOutBack(double t, double d, double b, double c) { return apply(backOut, t, d, b, c); }
double easeInOutBack(double t, double d, double b, double c) { return apply(backInOut, t, d, b, c); }
// Here the overshoot falls around the midpoint, not at the ends.
double easeOutInBack(double t, double d, double b, double c) { return apply(backOutIn, t, d, b, c); }
// Elastic curves also swing outside the range between start and end.
double easeInElastic(double t, double d, double b, double c) { return apply(elasticIn, t, d, b, c); }
double easeOutElastic(double t, double d, double b, double c) { return apply(elasticOut, t, d, b, c); }
double easeInOutElastic(double t, double d, double b, double c) { return apply(elasticInOut, t, d, b, c); }
double easeOutInElastic(double t, double d, double b, double c) { return apply(elasticOutIn, t, d, b, c); }
// Bounce curves stay within the range, touching one end several times.
double easeInBounce(double t, double d, double b, double c) { return apply(bounceIn, t, d, b, c); }
double easeOutBounce(double t, double d, double b, double c) { return apply(bounceOut, t, d, b, c); }
double easeInOutBounce(double t, double d, double b, double c) { return apply(bounceInOut, t, d, b, c); }
double easeOutInBounce(double t, double d, double b, double c) { return apply(bounceOutIn, t, d, b, c); }

}  // namespace app::easer
