/*
 * Writes "@ " to the app's console on construction and adds no children.
 */
#include "view/ui/cont/Class.h"

#include "run/App.h"

namespace app {

Class::Class(App& app) { app.console("@ "); }

}  // namespace app
