#pragma once
// The program's body: parses the options, builds the run, lets the
// application register its screens and start, and runs the chosen host.
#include <filesystem>
#include <functional>

namespace eng {

class Runtime;

// Exit codes: 0 success, 1 a failing script line (or no display and no
// script), 2 a bad command line or a script/trace/settings file that cannot
// be used. `defaultResources` stands in when --resources is not given.
int runMain(int argc, char** argv, std::function<void(Runtime&)> startApp,
            std::filesystem::path defaultResources = {});

}  // namespace eng
