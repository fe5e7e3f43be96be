/*
 * Carries one run from the command line to its exit code. The options, resources folder, display
 * and script are checked first, each with its own message and early return, and only then is the
 * Runtime built. The application starts next, and one of the two hosts runs until it answers the
 * code.
 */
#include "engine/host/RunMain.h"

#include <fstream>
#include <iostream>

#include "engine/host/HeadlessHost.h"
#include "engine/host/Runtime.h"
#include "engine/host/WindowHost.h"

namespace eng {

int runMain(int argc, char** argv, StartApp startApp, std::filesystem::path defaultResources,
            std::filesystem::path requiredResource) {
  auto parsed = parseOptions(argc, argv);
  if (!parsed) {
    std::cerr << "liventa: " << parsed.error() << '\n' << optionsUsage();
    return 2;
  }
  Options opts = std::move(parsed.value());
  if (opts.help) {
    std::cout << optionsUsage();
    return 0;
  }
  if (opts.resources.empty()) opts.resources = defaultResources;
  // A mistyped --resources must not run on fallbacks without a word.
  if (!requiredResource.empty()) {
    // With the error_code overload a missing or unreadable folder answers false instead of
    // throwing, so it ends in the same message.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(opts.resources / requiredResource, ec)) {
      std::cerr << "liventa: the resources folder " << opts.resources << " holds no " << requiredResource.string()
                << '\n';
      return 2;
    }
  }

  if (!opts.headless) {
    if (auto d = WindowHost::probeDisplay(); !d) {
      if (opts.script.empty()) {
        std::cerr << "liventa: cannot open the simulator window: " << d.error()
                  << "; use --headless --script FILE to run without one\n";
        return 1;
      }
      std::cerr << "liventa: cannot open the simulator window: " << d.error() << "; running the script headless\n";
      // Must be set before rt is built: Runtime picks its clock, clipboard and credential store by
      // this flag.
      opts.headless = true;
    }
  }
  // Also guarantees that script is not null where the headless host dereferences it.
  if (opts.headless && opts.script.empty()) {
    std::cerr << "liventa: --headless needs a script (--script FILE, or --script - for standard input)\n";
    return 2;
  }

  std::ifstream scriptFile;
  std::istream* script = nullptr;
  if (opts.script == "-") {
    script = &std::cin;
  } else if (!opts.script.empty()) {
    scriptFile.open(opts.script);
    if (!scriptFile) {
      std::cerr << "liventa: cannot read the script " << opts.script << '\n';
      return 2;
    }
    script = &scriptFile;
  }

  // Takes a copy of opts, which is still read below.
  Runtime rt(opts);
  if (!rt.setupError().empty()) {
    std::cerr << "liventa: " << rt.setupError() << '\n';
    return 2;
  }
  // With a trace the console is in it; without one it must show somewhere.
  if (opts.trace.empty()) rt.trace.setEchoConsole(true);
  std::shared_ptr<void> appState;
  // If startApp throws, guard writes a console line, appState stays null and the host still runs.
  // The echo is set beforehand so that this line can be seen.
  if (startApp) rt.guard([&] { appState = startApp(rt); });

  int code = 0;
  if (opts.headless)
    code = HeadlessHost(rt).run(*script, std::cerr);
  else
    // In the window, "--script -" is simply the command channel on standard input.
    code = WindowHost(rt).run(script == &std::cin ? nullptr : script, true);
  appState.reset();
  return code;
}

}  // namespace eng
