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
// a second `take` loads afresh. Dropping it untaken stops the decode.
class PendingBitmap {
 public:
  struct Size {
    int width = 0, height = 0;
  };
  virtual ~PendingBitmap() = default;
  // The size the file's header gives, known before the pixels; none when the
  // header is unreadable or of a kind not read ahead (then only `take` tells).
  virtual std::optional<Size> size() const { return std::nullopt; }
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
  // From a decode still running: a picture of the header's size at once, whose
  // pixels are taken where they are first needed (mostly its first drawing),
  // so the caller need not wait for them. Without a readable header it takes
  // them now, and answers null when they cannot be decoded.
  static std::unique_ptr<Picture> fromPending(std::shared_ptr<PendingBitmap> pending);

  double width() const override { return w_; }
  double height() const override { return h_; }
  void setWidth(double w) override { w_ = w; markDirty(); }
  void setHeight(double h) override { h_ = h; markDirty(); }
  double naturalWidth() const { return pending_ ? header_.width : bmp_ ? bmp_->width : 0; }
  double naturalHeight() const { return pending_ ? header_.height : bmp_ ? bmp_->height : 0; }
  // Null when there are no pixels; a picture still decoding waits for them here.
  const std::shared_ptr<const Bitmap>& bitmap() const {
    if (pending_) settle();
    return bmp_;
  }
  bool decoding() const { return pending_ != nullptr; }
  // The part of the bitmap shown (whole by default; image sheets select frames).
  struct Region {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Region&) const = default;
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
  Picture(std::shared_ptr<PendingBitmap> pending, PendingBitmap::Size size);
  void settle() const;

  // These change only in `settle`, once, where the pixels come in.
  mutable std::shared_ptr<const Bitmap> bmp_;
  mutable std::shared_ptr<PendingBitmap> pending_;
  mutable Region region_;
  PendingBitmap::Size header_;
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
