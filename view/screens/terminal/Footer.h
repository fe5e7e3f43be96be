#pragma once
// The footer of the login and company screens: the programme's name, the
// application-update bar and the stolen-device button (both hidden), and the
// hot-line call at the right end.
#include "engine/display/Group.h"

namespace app {
class App;
}

namespace app::screens {

// Builds the footer as the child "footer" of `view`, along the bottom edge.
// allHidden: the footer itself is hidden (the login screen).
eng::Group& buildFooter(App& app, eng::Group& view, bool allHidden);

}  // namespace app::screens
