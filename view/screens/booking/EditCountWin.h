#pragma once
// The count window without a comment: "Количество", "Отмена" and "OK".
#include <functional>
#include <optional>

#include "engine/core/Lifetime.h"
#include "engine/native/NativeField.h"
#include "view/screens/booking/Window.h"

namespace app::booking {

class EditCountWin : public Window {
 public:
  // done: the whole number of the count's digits (none when it has no digit) and the parameter.
  using Done = std::function<void(std::optional<double> count, const Value& param)>;
  EditCountWin(App& app, double count, Done done, Value param);

  void ok();

 private:
  Done done_;
  Value param_;
  eng::Weak<eng::NativeField> count_;
};

}  // namespace app::booking
