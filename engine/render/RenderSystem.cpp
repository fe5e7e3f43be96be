#include "engine/render/RenderSystem.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace eng {

RenderSystem::RenderSystem(Trace* trace)
    : prevMeasurer_(TextMeasurer::installed()), prevLoader_(BitmapLoader::installed()) {
  images_.setTrace(trace);
  TextMeasurer::install(&TextLayouts::shared());
  BitmapLoader::install(&images_);
}

RenderSystem::~RenderSystem() {
  if (TextMeasurer::installed() == &TextLayouts::shared()) TextMeasurer::install(prevMeasurer_);
  if (BitmapLoader::installed() == &images_) BitmapLoader::install(prevLoader_);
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
