#pragma once
// Ownership helpers: objects that outside code refers to weakly, and move-only
// handles that cancel asynchronous work when they go out of scope.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace eng {

// Base of anything that asynchronous work can be tied to. The token expires
// when the object is destroyed, so a timer, tween or reply bound to it is
// dropped instead of calling into freed memory.
class Tracked {
 public:
  Tracked() : life_(std::make_shared<char>(0)) {}
  Tracked(const Tracked&) : life_(std::make_shared<char>(0)) {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked() = default;
  std::weak_ptr<void> lifeToken() const { return life_; }
  bool expired() const { return !life_; }

 protected:
  // Ends the object's weak references before its memory goes (deferred removal).
  void expireNow() { life_.reset(); }

 private:
  std::shared_ptr<char> life_;
};

// A non-owning reference that reads null once its target is destroyed.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* p) : ptr_(p) {  // NOLINT: implicit from a raw pointer is the point
    if (p) token_ = static_cast<const Tracked*>(p)->lifeToken();
  }
  T* get() const { return token_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { ptr_ = nullptr; token_.reset(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<void> token_;
};

// True when the weak pointer was made from an owner (alive or already dead),
// false for a default-constructed one that binds to nothing.
inline bool boundToOwner(const std::weak_ptr<void>& w) {
  std::weak_ptr<void> empty;
  return w.owner_before(empty) || empty.owner_before(w);
}

// A move-only ticket for started work (timer, tween, request, listener).
// Destroying or resetting it cancels the work; detach() leaves the work to run
// on, still bound to whatever owner it was started with.
class [[nodiscard]] Handle {
 public:
  Handle() = default;
  explicit Handle(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  Handle(Handle&& o) noexcept : cancel_(std::exchange(o.cancel_, nullptr)) {}
  Handle& operator=(Handle&& o) noexcept {
    if (this != &o) {
      cancel();
      cancel_ = std::exchange(o.cancel_, nullptr);
    }
    return *this;
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { cancel(); }

  void cancel() {
    if (auto c = std::exchange(cancel_, nullptr)) c();
  }
  void detach() { cancel_ = nullptr; }
  bool active() const { return static_cast<bool>(cancel_); }

 private:
  std::function<void()> cancel_;
};

// Binds a callback to the life of an object: it runs with the object while
// the object lives; once the object has gone it does nothing and answers a
// default value (false for a tap handler, so the tap goes on to what lies
// below). One word at the place that hands the callback out, instead of a
// check inside it:
//
//   button.onTap = eng::live(this, [](MyLayer& l, const eng::TapEvent&) { l.remove(); return true; });
//   http.request(req, eng::live(this, &MyScreen::onReply));
template <class T, class F>
auto live(T* obj, F f) {
  Weak<T> weak(obj);
  if constexpr (std::is_member_function_pointer_v<F>) {
    return [weak, f](auto&&... args) {
      using R = decltype((weak.get()->*f)(std::forward<decltype(args)>(args)...));
      if (auto* o = weak.get()) return (o->*f)(std::forward<decltype(args)>(args)...);
      if constexpr (!std::is_void_v<R>) return R{};
    };
  } else {
    return [weak, f = std::move(f)](auto&&... args) {
      using R = std::invoke_result_t<const F&, T&, decltype(args)...>;
      if (auto* o = weak.get()) return f(*o, std::forward<decltype(args)>(args)...);
      if constexpr (!std::is_void_v<R>) return R{};
    };
  }
}

// Binds a callback that takes no object to the life of `owner`: the same
// drop-once-gone rule for a callback that captures what it needs itself.
template <class F>
auto whileAlive(const Tracked& owner, F f) {
  return [token = owner.lifeToken(), f = std::move(f)](auto&&... args) {
    using R = std::invoke_result_t<const F&, decltype(args)...>;
    if (!token.expired()) return f(std::forward<decltype(args)>(args)...);
    if constexpr (!std::is_void_v<R>) return R{};
  };
}

}  // namespace eng
