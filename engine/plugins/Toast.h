#pragma once
// Short system messages (toasts), as a recorder: the trace gets `toast`
// with the text and how long it shows.
#include <nlohmann/json.hpp>
#include <string>

namespace eng {

class Trace;

class Toast {
 public:
  explicit Toast(Trace& trace) : trace_(trace) {}
  void show(const std::string& text, double durationMs = 2000);

 private:
  Trace& trace_;
};

}  // namespace eng
