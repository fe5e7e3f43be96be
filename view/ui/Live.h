#pragma once
// Binds a callback to a live object: the callable runs with the object while
// it lives; once the object has gone it does nothing and answers a default
// value (false for a tap handler, so the tap goes on to what lies below).
//
//   button.onTap = live(this, [](MyLayer& l, const eng::TapEvent&) { l.remove(); return true; });
#include <type_traits>
#include <utility>

#include "engine/core/Lifetime.h"

namespace app {

template <class T, class F>
auto live(T* obj, F f) {
  eng::Weak<T> weak(obj);
  return [weak, f = std::move(f)](auto&&... args) {
    using R = std::invoke_result_t<const F&, T&, decltype(args)...>;
    if (auto* o = weak.get()) return f(*o, std::forward<decltype(args)>(args)...);
    if constexpr (!std::is_void_v<R>) return R{};
  };
}

}  // namespace app
