#pragma once
// Easing curves in the (elapsed, duration, start, change) form that tweens
// call: each answers start + change * f(elapsed / duration).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

using EasingFn = std::function<double(double t, double d, double b, double c)>;

// The platform's standard curves (Penner's equations).
namespace easing {
double linear(double t, double d, double b, double c);
double inQuad(double t, double d, double b, double c);
double outQuad(double t, double d, double b, double c);
double inOutQuad(double t, double d, double b, double c);
double outInQuad(double t, double d, double b, double c);
double inCubic(double t, double d, double b, double c);
double outCubic(double t, double d, double b, double c);
double inOutCubic(double t, double d, double b, double c);
double outInCubic(double t, double d, double b, double c);
double inQuart(double t, double d, double b, double c);
double outQuart(double t, double d, double b, double c);
double inOutQuart(double t, double d, double b, double c);
double outInQuart(double t, double d, double b, double c);
double inQuint(double t, double d, double b, double c);
double outQuint(double t, double d, double b, double c);
double inOutQuint(double t, double d, double b, double c);
double outInQuint(double t, double d, double b, double c);
double inSine(double t, double d, double b, double c);
double outSine(double t, double d, double b, double c);
double inOutSine(double t, double d, double b, double c);
double outInSine(double t, double d, double b, double c);
double inExpo(double t, double d, double b, double c);
double outExpo(double t, double d, double b, double c);
double inOutExpo(double t, double d, double b, double c);
double outInExpo(double t, double d, double b, double c);
double inCirc(double t, double d, double b, double c);
double outCirc(double t, double d, double b, double c);
double inOutCirc(double t, double d, double b, double c);
double outInCirc(double t, double d, double b, double c);
double inBack(double t, double d, double b, double c);
double outBack(double t, double d, double b, double c);
double inOutBack(double t, double d, double b, double c);
double outInBack(double t, double d, double b, double c);
double inElastic(double t, double d, double b, double c);
double outElastic(double t, double d, double b, double c);
double inOutElastic(double t, double d, double b, double c);
double outInElastic(double t, double d, double b, double c);
double inBounce(double t, double d, double b, double c);
double outBounce(double t, double d, double b, double c);
double inOutBounce(double t, double d, double b, double c);
double outInBounce(double t, double d, double b, double c);
// Start to end over the first half, back to the start over the second.
double continuousLoop(double t, double d, double b, double c);
}  // namespace easing

// The standard curve of that name ("outExpo"); linear for an unknown name.
EasingFn easingByName(std::string_view name);
// True when the name is one of the standard curves.
bool isEasingName(std::string_view name);
// Every standard curve's name.
const std::vector<std::string>& easingNames();

}  // namespace eng
