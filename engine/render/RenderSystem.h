#pragma once
// Installs the Pango text measurer and the SDL2_image picture loader for the
// lifetime of this object, and puts back whatever was installed before.
#include "engine/render/ImageDecoder.h"
#include "engine/render/TextLayouts.h"

namespace eng {

class Trace;

class RenderSystem {
 public:
  explicit RenderSystem(Trace* trace = nullptr);
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  TextLayouts& text() { return TextLayouts::shared(); }
  ImageDecoder& images() { return images_; }

 private:
  ImageDecoder images_;
  TextMeasurer* prevMeasurer_;
  BitmapLoader* prevLoader_;
};

}  // namespace eng
