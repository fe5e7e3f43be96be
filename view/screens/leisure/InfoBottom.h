#pragma once
// The bottom navigation of the pages "about" and "place": the picture
// buttons "back" (to "lobby") and "call" (alpha and picture at 0.8) side by
// side in a grid of three columns, in a group "nav" at y 0.
#include "engine/display/Group.h"
#include "view/ui/Action.h"

namespace app {
class App;
}

namespace app::screens {

eng::Group& buildInfoBottom(App& app, eng::Group& view, double buttonW, double gap, Action onCall);

}  // namespace app::screens
