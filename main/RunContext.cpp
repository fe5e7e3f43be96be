/*
 * Sets up the context of one run over the engine runtime and makes it reachable through current().
 * Contexts nest: a new one remembers its predecessor and puts it back if still current when
 * destroyed. The overlay and the busy keeper are owned here but reached through plain pointers,
 * which dropComponents clears before destroying them.
 */
#include "main/RunContext.h"

#include "engine/host/Runtime.h"
#include "main/EngineAudio.h"

namespace app {
namespace {
RunContext* g_current = nullptr;
}

RunContext::RunContext(eng::Runtime& r, Settings s)
    : rt(r), settings(std::move(s)), env{r.fs, r.trace, "ru"}, previous_(g_current) {
  g_current = this;
  theme.setTrace(&rt.trace);
  rt.http.setTimeoutMs(settings.requestTimeoutMs);
  audio = std::make_unique<EngineAudio>(rt.media.audio(), rt.fs);
}

RunContext::~RunContext() {
  dropComponents();
  if (g_current == this) g_current = previous_;
}

void RunContext::adopt(std::unique_ptr<Veils> overlay) {
  // Taken before the move empties overlay, so blockScreen already names the new object when the
  // assignment destroys the old one.
  blockScreen = overlay.get();
  ownBlockScreen_ = std::move(overlay);
}

void RunContext::adopt(std::unique_ptr<Busy> keeper) {
  busy = keeper.get();
  ownBusy_ = std::move(keeper);
}

void RunContext::adopt(NoticeBoard& banner, eng::Handle removal) {
  Inf = &banner;
  ownInf_ = std::move(removal);
}

void RunContext::dropComponents() {
  if (blockScreen == ownBlockScreen_.get()) blockScreen = nullptr;
  if (busy == ownBusy_.get()) busy = nullptr;
  ownBlockScreen_.reset();
  ownBusy_.reset();
  ownInf_.cancel();
}

RunContext* RunContext::current() { return g_current; }

bool RunContext::hasScreen(const std::string& id) const { return rt.scenes.has(id); }

bool RunContext::playSound(const std::string& id) {
  if (!audio) {
    console("@ playSound: no audio for " + id);
    return false;
  }
  // The app:: is needed because the member's name hides the free function.
  return app::playSound(theme, *audio, rt.trace, id);
}

void RunContext::console(const std::string& line) const { rt.trace.console(line); }

}  // namespace app
