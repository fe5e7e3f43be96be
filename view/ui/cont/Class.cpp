/*
 * Writes a mark to the app's console and adds no children.
 */
#include "view/ui/cont/Class.h"

#include "main/App.h"

namespace app {

Class::Class(App& app) { app.console("@ "); }

}  // namespace app
