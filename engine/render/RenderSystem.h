#pragma once
// Installs the Pango text measurer and the SDL2_image picture loader for the
// lifetime of this object, and puts back whatever was installed before. Two
// runs may overlap (a restart) and end in either order: the loader of the
// newest one still alive stays installed, never one already gone.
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

  struct Collected {
    size_t heapBytes = 0;     // allocated by the process after the collection
    size_t textureBytes = 0;  // decoded bitmaps still alive
  };
  // Drops what the caches hold and can rebuild (bitmaps no picture shows,
  // every text layout), hands freed memory back to the system and answers
  // what is left in use.
  Collected collect();

 private:
  ImageDecoder images_;
};

}  // namespace eng
