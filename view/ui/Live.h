#pragma once
// Binds a callback to a live object: the callable runs with the object while
// it lives and does nothing once it has gone.
//
//   button.onTap = live(this, [](MyLayer& l, const Value&) { l.remove(); });
#include <utility>

#include "engine/core/Lifetime.h"

namespace app {

template <class T, class F>
auto live(T* obj, F f) {
  eng::Weak<T> weak(obj);
  return [weak, f = std::move(f)](auto&&... args) {
    if (auto* o = weak.get()) f(*o, std::forward<decltype(args)>(args)...);
  };
}

}  // namespace app
