#pragma once
// Speaking a text aloud through the engine's speech plug-in, in Russian.
#include <string>

namespace app {

class RunContext;

// Speaks the text (language "ru-RU", voice "ru-RU-locale", pitch 0.8, volume
// 0.9, utterance "fish"); writes "say: ended <utterance>" once it has been
// said. A new text cuts the running one short.
void say(RunContext& app, const std::string& text);

}  // namespace app
