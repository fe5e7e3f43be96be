#pragma once
// Printing an HTML file through the system's print service, as a recorder:
// the file and the settings go to the trace as `print`; the completion
// listener hears on the next loop turn.
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/anim/Timers.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Result.h"

namespace eng {

class Trace;

class Printer : public Tracked {
 public:
  Printer(Trace& trace, Timers& timers) : trace_(trace), timers_(timers) {}
  // settings: e.g. {"colorMode": "none", "orientation": "portrait"}.
  Result<void> printHtml(const std::filesystem::path& file, const nlohmann::json& settings = nlohmann::json::object(),
                         std::function<void(bool completed)> done = {}, std::weak_ptr<void> owner = {});

 private:
  Trace& trace_;
  Timers& timers_;
};

}  // namespace eng
