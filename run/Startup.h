#pragma once
// The start-up pass: it makes the singletons in their fixed order and ends
// with `init`, which loads the theme and labels, logs in again with a saved
// login when it can and opens the first screen under the splash.
#include <functional>
#include <string>

namespace app {

class App;

// Singletons that layers above the shell make (the component library, the
// terminal). Each is called at its place in the start-up order when set.
struct StartupParts {
  std::function<void(App&)> makeBlockScreen;  // step 5
  std::function<void(App&)> makeNfc;          // step 6, not on iOS
  std::function<void(App&)> makeInf;          // step 16
};

void startup(App& app, const StartupParts& parts);
void init(App& app);
// Shows `message` (when given) in the failure look and opens "lobby"; keeps
// the login state and the saved login.
void doLogout(App& app, const std::string& message = "");
bool isApple(const App& app);
bool isSimulator(const App& app);

}  // namespace app
