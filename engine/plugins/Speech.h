#pragma once
// Speech, as a recorder: the trace gets `speech` with the text and its settings.
// An utterance lasts as long as it would take to say (kMsPerLetter a letter,
// at least kMinMs) and then reports its end; a new one or stop() ends the
// running one without its end being reported.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/Timers.h"

namespace eng {

class Trace;

class Speech {
 public:
  static constexpr double kMsPerLetter = 70;
  static constexpr double kMinMs = 500;

  Speech(Trace& trace, Timers& timers) : trace_(trace), timers_(timers) {}
  // options: language, rate, pitch as the caller gives them. onDone runs when
  // the utterance has been said (not when it was stopped).
  void speak(const std::string& text, const nlohmann::json& options = nlohmann::json::object(),
             std::function<void()> onDone = nullptr);
  void stop();
  bool isSpeaking() const { return speaking_; }

 private:
  Trace& trace_;
  Timers& timers_;
  bool speaking_ = false;
  TimerHandle end_;
};

}  // namespace eng
