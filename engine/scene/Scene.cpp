/*
 * Turns a scene phase into text; anything but Will gives "did".
 */
#include "engine/scene/Scene.h"

namespace eng {

const char* scenePhaseName(ScenePhase p) { return p == ScenePhase::Will ? "will" : "did"; }

}  // namespace eng
