#pragma once
// The count window: "Количество" and "Комментарий", "Отмена" and "OK".
#include <functional>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/native/NativeField.h"
#include "view/screens/booking/Window.h"

namespace app::booking {

class EditCountCommentWin : public Window {
 public:
  // done: the number read from the count and the comment ("" when none).
  using Done = std::function<void(double count, const std::string& comment)>;
  EditCountCommentWin(App& app, double count, Done done, const Value& record);

  void ok();

 private:
  Done done_;
  eng::Weak<eng::NativeField> count_, comment_;
};

}  // namespace app::booking
