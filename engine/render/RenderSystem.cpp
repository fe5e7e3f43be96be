#include "engine/render/RenderSystem.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <vector>

namespace eng {
namespace {

// The systems alive, oldest first, and what was installed before the first.
struct Installs {
  std::vector<RenderSystem*> live;
  TextMeasurer* baseMeasurer = nullptr;
  BitmapLoader* baseLoader = nullptr;
};
Installs& installs() {
  static Installs s;
  return s;
}

}  // namespace

RenderSystem::RenderSystem(Trace* trace) {
  auto& s = installs();
  if (s.live.empty()) {
    s.baseMeasurer = TextMeasurer::installed();
    s.baseLoader = BitmapLoader::installed();
  }
  s.live.push_back(this);
  images_.setTrace(trace);
  TextMeasurer::install(&TextLayouts::shared());
  BitmapLoader::install(&images_);
}

RenderSystem::~RenderSystem() {
  auto& s = installs();
  std::erase(s.live, this);
  if (BitmapLoader::installed() == &images_)
    BitmapLoader::install(s.live.empty() ? s.baseLoader : &s.live.back()->images());
  // The measurer is one for all: it goes with the last system.
  if (s.live.empty() && TextMeasurer::installed() == &TextLayouts::shared())
    TextMeasurer::install(s.baseMeasurer);
}

RenderSystem::Collected RenderSystem::collect() {
  images_.trim();
  text().trim();
  malloc_trim(0);
  struct mallinfo2 mi = mallinfo2();
  size_t heap = mi.uordblks + mi.hblkhd;
  if (heap == 0) {
    // An allocator of its own (the sanitizers') tells malloc nothing: take
    // the resident size instead.
    size_t pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    heap = resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
  }
  return {heap, images_.liveBytes()};
}

}  // namespace eng
