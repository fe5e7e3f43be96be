#include "engine/render/RenderSystem.h"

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

}  // namespace eng
