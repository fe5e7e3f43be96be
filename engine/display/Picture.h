#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace eng {

// Decoded pixels: 32-bit premultiplied ARGB (Cairo's ARGB32), row after row.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
};

// A picture file whose decoding was started ahead of its use, so it runs
// beside the caller's own work. `take`, on the thread that uses the loader,
// waits for it and answers what `load` would have, failures reported alike;
// a second `take` loads afresh. Dropping it untaken waits for the decode.
class PendingBitmap {
 public:
  virtual ~PendingBitmap() = default;
  virtual std::shared_ptr<const Bitmap> take() = 0;
};

// Decodes picture files (the renderer installs one on SDL2_image); results
// are cached by path and modification time.
class BitmapLoader {
 public:
  virtual ~BitmapLoader() = default;
  virtual std::shared_ptr<const Bitmap> load(const std::filesystem::path& file) = 0;
  // By default the file is decoded only at `take`. The loader must outlive `take`.
  virtual std::unique_ptr<PendingBitmap> loadAhead(const std::filesystem::path& file);
  // With the installed loader; with none, `take` answers null.
  static std::unique_ptr<PendingBitmap> loadFileAhead(const std::filesystem::path& file);
  static void install(BitmapLoader* l);  // not owned
  static BitmapLoader* installed();
  // Decodes with the installed loader; null when the file is missing or not a picture.
  static std::shared_ptr<const Bitmap> loadFile(const std::filesystem::path& file);
};

// A fill filter of a picture, applied to its pixels before the tint.
struct PictureFilter {
  enum class Kind { None, Blur, Saturate };
  Kind kind = Kind::None;
  // Blur: the radius in bitmap pixels. Saturate: the factor (0 grey, 1 as it
  // is, above 1 more vivid).
  double intensity = 1;
  bool operator==(const PictureFilter&) const = default;
};

// A picture shown at its natural size unless given another; a tint multiplies
// its colours and a filter changes them first.
class Picture : public DisplayObject {
 public:
  explicit Picture(std::shared_ptr<const Bitmap> bmp);
  // From a file; answers null when it cannot be decoded.
  static std::unique_ptr<Picture> fromFile(const std::filesystem::path& file);

  double width() const override { return w_; }
  double height() const override { return h_; }
  void setWidth(double w) override { w_ = w; markDirty(); }
  void setHeight(double h) override { h_ = h; markDirty(); }
  double naturalWidth() const { return bmp_ ? bmp_->width : 0; }
  double naturalHeight() const { return bmp_ ? bmp_->height : 0; }
  const std::shared_ptr<const Bitmap>& bitmap() const { return bmp_; }
  // The part of the bitmap shown (whole by default; image sheets select frames).
  struct Region {
    int x = 0, y = 0, w = 0, h = 0;
  };
  const Region& region() const { return region_; }
  void setRegion(Region r) { region_ = r; markDirty(); }

  std::optional<Color> tint;
  PictureFilter filter;
  void setFilter(PictureFilter f) {
    filter = f;
    markDirty();
  }

 private:
  std::shared_ptr<const Bitmap> bmp_;
  Region region_;
  double w_ = 0, h_ = 0;
};

// A picture cut into equal frames (an image sheet); `setFrame` picks one (from 1).
class SheetPicture : public Picture {
 public:
  SheetPicture(std::shared_ptr<const Bitmap> bmp, int frameW, int frameH, int frameCount);
  int frameCount() const { return count_; }
  int frame() const { return frame_; }
  void setFrame(int f);

 private:
  int fw_, fh_, count_, frame_ = 1;
};

}  // namespace eng
