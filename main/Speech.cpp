/*
 * Hands a text to the speech plug-in with fixed voice options and writes a console line when the
 * plug-in calls back.
 */
#include "main/Speech.h"

#include "engine/host/Runtime.h"
#include "main/RunContext.h"

namespace app {

void say(RunContext& app, const std::string& text) {
  // Static, so the callback below can name it without a capture.
  static const char* kUtterance = "fish";
  nlohmann::json options = {{"language", "ru-RU"},
                            {"voice", "ru-RU-locale"},
                            {"pitch", 0.8},
                            {"volume", 0.9},
                            {"utteranceId", kUtterance}};
  app.rt.plugins.speech().speak(text, options, eng::live(&app, [](RunContext& a) {
                                  a.console(std::string("say: ended ") + kUtterance);
                                }));
}

}  // namespace app
