#pragma once
// A control's action: a function and the one parameter fixed when the control is made.
#include <functional>

#include "main/Value.h"

namespace app {

using Action = std::function<void(const Value& param)>;

}  // namespace app
