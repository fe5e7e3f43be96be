/*
 * Records a print request in the trace once the file is known to exist, then reports completion as
 * true from a timer, since nothing is printed here.
 */
#include "engine/plugins/Printer.h"

#include "engine/core/Trace.h"

namespace eng {

Result<void> Printer::printHtml(const std::filesystem::path& file, const nlohmann::json& settings,
                                std::function<void(bool)> done, std::weak_ptr<void> owner) {
  // With an error code, a failed file lookup gives false instead of throwing.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    trace_.console("@ print: no such file " + file.string());
    return Error{"no such file: " + file.string()};
  }
  trace_.emit("print", {{"file", file.string()}, {"settings", settings}});
  if (done) {
    bool bound = boundToOwner(owner);
    timers_.after(0, [done, owner, bound] {
      if (!(bound && owner.expired())) done(true);
    }, lifeToken()).detach();
  }
  return okResult();
}

}  // namespace eng
