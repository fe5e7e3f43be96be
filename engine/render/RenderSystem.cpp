#include "engine/render/RenderSystem.h"

#include <malloc.h>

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
  return {mi.uordblks + mi.hblkhd, images_.liveBytes()};
}

}  // namespace eng
