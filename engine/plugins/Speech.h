#pragma once
// Speech, as a recorder: the trace gets `speech` with the text and its settings.
#include <nlohmann/json.hpp>
#include <string>

namespace eng {

class Trace;

class Speech {
 public:
  explicit Speech(Trace& trace) : trace_(trace) {}
  // options: language, rate, pitch as the caller gives them.
  void speak(const std::string& text, const nlohmann::json& options = nlohmann::json::object());
  void stop();
  bool isSpeaking() const { return speaking_; }

 private:
  Trace& trace_;
  bool speaking_ = false;
};

}  // namespace eng
