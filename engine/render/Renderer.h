#pragma once
// Draws a stage with Cairo into a premultiplied ARGB32 pixel buffer of the
// device's size, letterboxed from the stage's content area.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Result.h"
#include "engine/display/Group.h"
#include "engine/display/Picture.h"
#include "engine/display/Stage.h"
#include "engine/render/Damage.h"

struct _cairo_surface;

namespace eng {

class Trace;

class Renderer {
 public:
  Renderer(int pixelWidth, int pixelHeight);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // A new device size; the next render fills the new buffer.
  void resize(int pixelWidth, int pixelHeight);
  int pixelWidth() const { return pw_; }
  int pixelHeight() const { return ph_; }

  // Draws the whole frame.
  void render(const Stage& stage);
  // Draws only what changed since the last renderChanges (the whole frame the
  // first time and after a resize), leaving the rest of the buffer as it is;
  // answers the device rectangles redrawn, none when nothing changed. The
  // buffer must hold that last frame (or a whole one drawn since).
  const std::vector<PixelRect>& renderChanges(const Stage& stage);

  // The last frame, row after row; stride() is in bytes.
  const uint32_t* pixels() const;
  int stride() const;
  uint32_t pixel(int x, int y) const { return pixels()[y * (stride() / 4) + x]; }

  // Letterbox of the last frame: device = content * scale + offset.
  double scale() const { return scale_; }
  double offsetX() const { return ox_; }
  double offsetY() const { return oy_; }
  Point deviceToContent(double px, double py) const { return {(px - ox_) / sx_, (py - oy_) / sy_}; }

  // Outside the content area. The content keeps the screen's aspect ratio, so
  // bars are under a pixel wide: the stage's background hides them (render()).
  std::optional<Color> barColor;

  // The last frame as a bitmap, or written as a PNG file (atomically).
  Bitmap capture() const;
  Result<void> writePng(const std::filesystem::path& file) const;
  static Result<void> writePng(const Bitmap& bitmap, const std::filesystem::path& file);
  // A JPEG of the bitmap (alpha composited over white), written atomically.
  static Result<void> writeJpeg(const Bitmap& bitmap, const std::filesystem::path& file, int quality = 90);
  // JPEG for a ".jpg"/".jpeg" name (any case), PNG otherwise.
  static Result<void> writeImage(const Bitmap& bitmap, const std::filesystem::path& file);

  // Draws the group's children in the group's own coordinates (its own
  // position, scale, rotation, alpha and visibility left out), cut to its
  // bounds; pixel size is the bounds' size times `scale`.
  static Bitmap renderBitmap(const Group& group, double scale = 1);
  // The same as a picture of the group's size in content units: placed at the
  // group's position plus its bounds' top-left, it covers the group exactly.
  static std::unique_ptr<Picture> snapshot(const Group& group, double scale = 1);

  void setTrace(Trace* t) { trace_ = t; }  // failures go to its console; not owned

  struct Impl;

 private:
  void place(const Stage& stage);
  std::vector<PixelRect> collectDamage(const Stage& stage);
  void paint(::_cairo_surface* target, const Stage& stage, const PixelRect& area, const DamageTracker* cull);
  std::unique_ptr<Impl> impl_;
  std::vector<PixelRect> changed_;
  int pw_, ph_;
  double scale_ = 1, ox_ = 0, oy_ = 0;
  double sx_ = 1, sy_ = 1;  // the scale drawn at: scale_, or stretched over a sub-pixel bar
  Trace* trace_ = nullptr;
};

}  // namespace eng
