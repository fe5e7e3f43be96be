/*
 * Builds each event as a JSON object and passes it to the sink, then the observers, then the kept
 * list that eventsOf searches. Console lines take the same path after an optional echo.
 */
#include "engine/core/Trace.h"

#include <iostream>

namespace eng {

void Trace::emit(const std::string& ev, nlohmann::ordered_json fields) {
  nlohmann::ordered_json e = nlohmann::ordered_json::object();
  e["t"] = clock_ ? static_cast<long long>(clock_()) : 0LL;
  e["ev"] = ev;
  // A field named t or ev replaces the value set above.
  if (fields.is_object())
    for (auto& [k, v] : fields.items()) e[k] = v;
  if (sink_) {
    // Replace bad UTF-8 rather than throw: a trace line must never abort the run.
    (*sink_) << e.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    sink_->flush();
  }
  for (auto& o : observers_) o(e);
  // Comes last because the move empties e, which the observers still read.
  if (keep_) kept_.push_back(std::move(e));
}

void Trace::console(const std::string& line) {
  if (echo_) std::cerr << line << '\n';
  emit("console", {{"line", line}});
}

std::vector<nlohmann::ordered_json> Trace::eventsOf(const std::string& ev) const {
  std::vector<nlohmann::ordered_json> out;
  for (auto& e : kept_)
    if (e["ev"] == ev) out.push_back(e);
  return out;
}

}  // namespace eng
