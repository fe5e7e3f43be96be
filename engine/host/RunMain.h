#pragma once
// The program's body: parses the options, builds the run, lets the
// application register its screens and start, and runs the chosen host.
#include <filesystem>
#include <functional>
#include <memory>

namespace eng {

class Runtime;

// Exit codes: 0 success, 1 a failing script line (or no display and no
// script), 2 a bad command line or a script/trace/settings file that cannot
// be used, or a resources folder without `requiredResource` (a file the
// application cannot start without, by its path in the folder).
// `defaultResources` stands in when --resources is not given.
// `startApp` answers the application's state for the run; it is destroyed
// before the engine, so nothing of the application outlives what it uses.
using StartApp = std::function<std::shared_ptr<void>(Runtime&)>;
int runMain(int argc, char** argv, StartApp startApp, std::filesystem::path defaultResources = {},
            std::filesystem::path requiredResource = {});

}  // namespace eng
