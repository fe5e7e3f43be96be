#pragma once
// The run's trace: one JSON object a line with the app time `t` and a kind
// `ev`. It never carries a body, a password or a token; callers pass only
// what the event table allows. Console lines go through here as well.
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

namespace eng {

class Trace {
 public:
  using Clock = std::function<double()>;  // app time in ms

  void setClock(Clock c) { clock_ = std::move(c); }
  // Where trace lines go (null: nowhere). Not owned.
  void setSink(std::ostream* out) { sink_ = out; }
  // Echo console lines to standard error (the window host and tools do).
  void setEchoConsole(bool on) { echo_ = on; }
  // Keep every event in memory (tests read them back).
  void setKeep(bool on) { keep_ = on; }

  // Emit an event: `fields` are its members besides t and ev.
  void emit(const std::string& ev, nlohmann::ordered_json fields = nlohmann::ordered_json::object());
  // A console line ("@ name: ..." for failures).
  void console(const std::string& line);

  const std::vector<nlohmann::ordered_json>& events() const { return kept_; }
  std::vector<nlohmann::ordered_json> eventsOf(const std::string& ev) const;
  void clearKept() { kept_.clear(); }
  // Observers see every event as it is emitted (the harness, tests).
  void addObserver(std::function<void(const nlohmann::ordered_json&)> f) { observers_.push_back(std::move(f)); }

 private:
  Clock clock_;
  std::ostream* sink_ = nullptr;
  bool echo_ = false;
  bool keep_ = true;
  std::vector<nlohmann::ordered_json> kept_;
  std::vector<std::function<void(const nlohmann::ordered_json&)>> observers_;
};

}  // namespace eng
