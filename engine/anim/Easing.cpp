/*
 * Computes the standard easing curves and finds them by name. Each curve is a function of the
 * elapsed fraction u, and templates derive many of the out, in-out and out-in variants from an in
 * form. One macro list pairs each public name with its unit function and is expanded twice: to
 * define the public functions, which scale the result onto start and change, and to fill the table
 * behind the name lookups.
 */
#include "engine/anim/Easing.h"

#include <cmath>
#include <utility>

namespace eng {
namespace {

// Each curve in its normalised form: f(0) = 0 and f(1) = 1 (the loop aside).
using Unit = double (*)(double u);

constexpr double kPi = 3.14159265358979323846;
constexpr double kBack = 1.70158;

double lin(double u) { return u; }
double inQuadU(double u) { return u * u; }
double inCubicU(double u) { return u * u * u; }
double inQuartU(double u) { return u * u * u * u; }
double inQuintU(double u) { return u * u * u * u * u; }
double inSineU(double u) { return 1 - std::cos(u * kPi / 2); }
// The power is still about 0.001 at u = 0, so that end is set to exactly 0.
double inExpoU(double u) { return u == 0 ? 0 : std::pow(2, 10 * (u - 1)); }
double inCircU(double u) { return 1 - std::sqrt(std::max(0.0, 1 - u * u)); }
double inBackU(double u) { return u * u * ((kBack + 1) * u - kBack); }
// Period 0.3 of the duration; the amplitude is the change itself.
double inElasticU(double u) {
  // At u = 0 the formula would give about -0.0005 rather than 0, so both ends are returned as they
  // are.
  if (u == 0 || u == 1) return u;
  double p = 0.3, s = p / 4;
  return -std::pow(2, 10 * (u - 1)) * std::sin((u - 1 - s) * 2 * kPi / p);
}
// Four parabolas that reach 1 at 1/2.75, 2/2.75, 2.5/2.75 and 1, with k = 2.75 squared. For u =
// 0.5 the second applies: the offset from its centre is -0.125/2.75, giving 0.015625 + 0.75 =
// 0.765625.
double outBounceU(double u) {
  const double k = 7.5625, d = 2.75;
  if (u < 1 / d) return k * u * u;
  if (u < 2 / d) {
    u -= 1.5 / d;
    return k * u * u + 0.75;
  }
  if (u < 2.5 / d) {
    u -= 2.25 / d;
    return k * u * u + 0.9375;
  }
  u -= 2.625 / d;
  return k * u * u + 0.984375;
}

// Turns the curve half round: with inQuadU, u = 0.25 gives 1 - 0.75 squared = 0.4375.
template <Unit In>
double outOf(double u) {
  return 1 - In(1 - u);
}
// Each half is a whole curve squeezed to half width and height, and the + 0.5 makes them meet in
// the middle. With inQuadU, u = 0.25 gives 0.5 * 0.25 = 0.125.
template <Unit In, Unit Out>
double inOutOf(double u) {
  return u < 0.5 ? 0.5 * In(2 * u) : 0.5 * Out(2 * u - 1) + 0.5;
}
template <Unit In, Unit Out>
double outInOf(double u) {
  return u < 0.5 ? 0.5 * Out(2 * u) : 0.5 * In(2 * u - 1) + 0.5;
}

// Penner's own in-out forms for these two use enlarged constants.
double inOutBackU(double u) {
  double s = kBack * 1.525;
  u *= 2;
  if (u < 1) return 0.5 * (u * u * ((s + 1) * u - s));
  u -= 2;
  return 0.5 * (u * u * ((s + 1) * u + s) + 2);
}
double inOutElasticU(double u) {
  if (u == 0 || u == 1) return u;
  double p = 0.45, s = p / 4;
  // Maps u to -1..1 so that the halves meet at 0, where sin(-pi/2) = -1 makes both give 0.5.
  u = 2 * u - 1;
  if (u < 0) return -0.5 * std::pow(2, 10 * u) * std::sin((u - s) * 2 * kPi / p);
  return 0.5 * std::pow(2, -10 * u) * std::sin((u - s) * 2 * kPi / p) + 1;
}
double inOutExpoU(double u) {
  if (u == 0 || u == 1) return u;
  u *= 2;
  if (u < 1) return 0.5 * std::pow(2, 10 * (u - 1));
  return 0.5 * (2 - std::pow(2, -10 * (u - 1)));
}
double outExpoU(double u) { return u == 1 ? 1 : 1 - std::pow(2, -10 * u); }
double outElasticU(double u) {
  if (u == 0 || u == 1) return u;
  double p = 0.3, s = p / 4;
  return std::pow(2, -10 * u) * std::sin((u - s) * 2 * kPi / p) + 1;
}
double inBounceU(double u) { return 1 - outBounceU(1 - u); }
double loopU(double u) { return 1 - std::abs(1 - 2 * u); }

template <Unit F>
double curve(double t, double d, double b, double c) {
  // A duration of 0 or less counts as finished, which avoids the division. Example: inQuad with t
  // = 250, d = 500, b = 10, c = 20 gives 10 + 20 * 0.25 = 15.
  return b + c * F(d > 0 ? t / d : 1);
}

// The second column is in parentheses because the commas in a template argument list would
// otherwise split it into several macro arguments.
#define EASING_CURVES(X)                              \
  X(linear, (lin))                                    \
  X(inQuad, (inQuadU))                                \
  X(outQuad, (outOf<inQuadU>))                        \
  X(inOutQuad, (inOutOf<inQuadU, outOf<inQuadU>>))    \
  X(outInQuad, (outInOf<inQuadU, outOf<inQuadU>>))    \
  X(inCubic, (inCubicU))                              \
  X(outCubic, (outOf<inCubicU>))                      \
  X(inOutCubic, (inOutOf<inCubicU, outOf<inCubicU>>)) \
  X(outInCubic, (outInOf<inCubicU, outOf<inCubicU>>)) \
  X(inQuart, (inQuartU))                              \
  X(outQuart, (outOf<inQuartU>))                      \
  X(inOutQuart, (inOutOf<inQuartU, outOf<inQuartU>>)) \
  X(outInQuart, (outInOf<inQuartU, outOf<inQuartU>>)) \
  X(inQuint, (inQuintU))                              \
  X(outQuint, (outOf<inQuintU>))                      \
  X(inOutQuint, (inOutOf<inQuintU, outOf<inQuintU>>)) \
  X(outInQuint, (outInOf<inQuintU, outOf<inQuintU>>)) \
  X(inSine, (inSineU))                                \
  X(outSine, (outOf<inSineU>))                        \
  X(inOutSine, (inOutOf<inSineU, outOf<inSineU>>))    \
  X(outInSine, (outInOf<inSineU, outOf<inSineU>>))    \
  X(inExpo, (inExpoU))                                \
  X(outExpo, (outExpoU))                              \
  X(inOutExpo, (inOutExpoU))                          \
  X(outInExpo, (outInOf<inExpoU, outExpoU>))          \
  X(inCirc, (inCircU))                                \
  X(outCirc, (outOf<inCircU>))                        \
  X(inOutCirc, (inOutOf<inCircU, outOf<inCircU>>))    \
  X(outInCirc, (outInOf<inCircU, outOf<inCircU>>))    \
  X(inBack, (inBackU))                                \
  X(outBack, (outOf<inBackU>))                        \
  X(inOutBack, (inOutBackU))                          \
  X(outInBack, (outInOf<inBackU, outOf<inBackU>>))    \
  X(inElastic, (inElasticU))                          \
  X(outElastic, (outElasticU))                        \
  X(inOutElastic, (inOutElasticU))                    \
  X(outInElastic, (outInOf<inElasticU, outElasticU>)) \
  X(inBounce, (inBounceU))                            \
  X(outBounce, (outBounceU))                          \
  X(inOutBounce, (inOutOf<inBounceU, outBounceU>))    \
  X(outInBounce, (outInOf<inBounceU, outBounceU>))    \
  X(continuousLoop, (loopU))

// Strips the parentheses that protect the commas of a template argument list.
#define EASING_UNWRAP(...) __VA_ARGS__

}  // namespace

namespace easing {
#define EASING_DEFINE(N, U) \
  double N(double t, double d, double b, double c) { return curve<EASING_UNWRAP U>(t, d, b, c); }
EASING_CURVES(EASING_DEFINE)
#undef EASING_DEFINE
}  // namespace easing

namespace {

struct Named {
  const char* name;
  double (*fn)(double, double, double, double);
};

const Named kCurves[] = {
#define EASING_ENTRY(N, U) {#N, easing::N},
    EASING_CURVES(EASING_ENTRY)
#undef EASING_ENTRY
};

// Exact, case-sensitive scan; null when no row matches.
const Named* lookup(std::string_view name) {
  for (auto& c : kCurves)
    if (name == c.name) return &c;
  return nullptr;
}

}  // namespace

// The linear fallback hides an unknown name; isEasingName tells it apart from a real "linear".
EasingFn easingByName(std::string_view name) {
  const Named* c = lookup(name);
  return c ? EasingFn(c->fn) : EasingFn(easing::linear);
}

bool isEasingName(std::string_view name) { return lookup(name) != nullptr; }

// Built once on first use, in table order; the reference stays valid until the program ends.
const std::vector<std::string>& easingNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (auto& c : kCurves) v.emplace_back(c.name);
    return v;
  }();
  return names;
}

}  // namespace eng
