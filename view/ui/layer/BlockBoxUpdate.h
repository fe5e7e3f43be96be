#pragma once
// A blocker that asks the user to update the application: the message and
// "Обновить", which opens the address given (any number of times) and
// leaves the blocker up. Only its creator removes it: a 500 ms fade, then
// the callback. No back key.
#include <functional>
#include <string>

#include "view/ui/layer/ModalLayer.h"

namespace app {

class Button;
class Text;

class BlockBoxUpdate : public ModalLayer {
 public:
  BlockBoxUpdate(App& app, const std::string& message, std::string address,
                 std::function<void()> onClose = nullptr);

  void remove();

  eng::Rect& bg() const { return *bg_; }
  Button& submitBtn() const { return *submit_; }
  Text& messageTxt() const { return *message_; }

 private:
  std::function<void()> onClose_;
  eng::Rect* bg_;
  Button* submit_;
  Text* message_;
};

}  // namespace app
