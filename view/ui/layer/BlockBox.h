#pragma once
// A code lock: a field "Код" and "OK" over a white screen. Only the exact
// code given by the creator opens it: the keyboard is released, the lock
// fades out over 500 ms and then the callback is called. Without a callback
// even the right code leaves it in place. Neither the code nor what was
// typed is ever written to the console or the trace.
#include <functional>
#include <string>

#include "engine/native/NativeField.h"
#include "view/ui/layer/ModalLayer.h"

namespace app {

class Button;

class BlockBox : public ModalLayer {
 public:
  static constexpr double kAlpha = 0.95;  // the screen's alpha when none is given

  BlockBox(App& app, double alpha, std::string code, std::function<void()> onUnlock = nullptr);
  BlockBox(App& app, std::string code, std::function<void()> onUnlock = nullptr)
      : BlockBox(app, kAlpha, std::move(code), std::move(onUnlock)) {}

  void remove();
  // The field and the button from y 0, still centred across.
  void toTop();

  eng::Rect& bg() const { return *bg_; }
  eng::Group& cont() const { return *cont_; }
  eng::NativeField* fieldName() const { return field_.get(); }
  Button& submitBtn() const { return *submit_; }

 private:
  void submit();
  void place(double top);
  std::string code_;
  std::function<void()> onUnlock_;
  eng::Rect* bg_;
  eng::Rect* subBg_;
  eng::Group* cont_;
  eng::Weak<eng::NativeField> field_;
  Button* submit_;
};

}  // namespace app
