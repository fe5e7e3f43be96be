#pragma once
// Numbers from outside (files, replies, settings, typed text) into integer
// types. A plain cast of a double that the type cannot hold is undefined, so
// every such number goes through here and an out-of-range one answers nothing:
// the caller keeps its fallback or leaves the entry out.
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>

#include "main/Value.h"

namespace app {

// x cut toward zero, or nothing when it is not finite or T cannot hold it.
template <std::integral T>
std::optional<T> narrow(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  const double t = std::trunc(x);
  // 2^digits is exact as a double: the first value past T's top.
  const double past = std::ldexp(1.0, std::numeric_limits<T>::digits);
  const double low = std::numeric_limits<T>::is_signed ? -past : 0.0;
  if (t < low || t >= past) return std::nullopt;
  return static_cast<T>(t);
}

// x cut toward zero when that lies within lo..hi; nothing otherwise.
template <std::integral T>
std::optional<T> narrow(double x, T lo, T hi) {
  auto n = narrow<T>(x);
  if (!n || *n < lo || *n > hi) return std::nullopt;
  return n;
}

// A number or numeric text (toNumber) cut toward zero within lo..hi.
template <std::integral T>
std::optional<T> narrow(const Value& v, T lo, T hi) {
  auto d = toNumber(v);
  if (!d) return std::nullopt;
  return narrow<T>(*d, lo, hi);
}

}  // namespace app
