/*
 * Brings decoded bitmaps into display objects, at once or from a decode still running. The static
 * load calls go through one installed loader, held as a plain pointer. A Picture built on a
 * pending decode lives on its header's size until bitmap() calls settle, and SheetPicture picks a
 * frame by moving the shown region over one bitmap.
 */
#include "engine/display/Picture.h"

#include <algorithm>

namespace eng {
namespace {
BitmapLoader* g_loader = nullptr;
}

void BitmapLoader::install(BitmapLoader* l) { g_loader = l; }
BitmapLoader* BitmapLoader::installed() { return g_loader; }
std::shared_ptr<const Bitmap> BitmapLoader::loadFile(const std::filesystem::path& file) {
  return g_loader ? g_loader->load(file) : nullptr;
}

namespace {
// Nothing is decoded until take, and each take asks the loader again. It inherits a size of none,
// so Picture::fromPending decodes it on the spot.
class LoadAtTake : public PendingBitmap {
 public:
  LoadAtTake(BitmapLoader* loader, std::filesystem::path file) : loader_(loader), file_(std::move(file)) {}
  std::shared_ptr<const Bitmap> take() override { return loader_ ? loader_->load(file_) : nullptr; }

 private:
  BitmapLoader* loader_;
  std::filesystem::path file_;
};
}  // namespace

std::unique_ptr<PendingBitmap> BitmapLoader::loadAhead(const std::filesystem::path& file) {
  return std::make_unique<LoadAtTake>(this, file);
}
std::unique_ptr<PendingBitmap> BitmapLoader::loadFileAhead(const std::filesystem::path& file) {
  return g_loader ? g_loader->loadAhead(file) : std::make_unique<LoadAtTake>(nullptr, file);
}

Picture::Picture(std::shared_ptr<const Bitmap> bmp) : bmp_(std::move(bmp)) {
  if (bmp_) {
    region_ = {0, 0, bmp_->width, bmp_->height};
    w_ = bmp_->width;
    h_ = bmp_->height;
  }
}

Picture::Picture(std::shared_ptr<PendingBitmap> pending, PendingBitmap::Size size)
    : pending_(std::move(pending)),
      region_{0, 0, size.width, size.height},
      header_(size),
      w_(size.width),
      h_(size.height) {}

std::unique_ptr<Picture> Picture::fromPending(std::shared_ptr<PendingBitmap> pending) {
  if (!pending) return nullptr;
  // A header with a zero side counts as unreadable, and the pixels are then taken now.
  if (auto size = pending->size(); size && size->width > 0 && size->height > 0)
    return std::unique_ptr<Picture>(new Picture(std::move(pending), *size));
  auto bmp = pending->take();
  if (!bmp) return nullptr;
  return std::make_unique<Picture>(std::move(bmp));
}

void Picture::settle() const {
  auto pending = std::move(pending_);  // leaves none: this runs once
  bmp_ = pending->take();
  // A body that fails to decode leaves an empty picture; one whose pixels
  // disagree with its header is shown whole, at the size it was given.
  if (bmp_ && (bmp_->width != header_.width || bmp_->height != header_.height) &&
      region_ == Region{0, 0, header_.width, header_.height})
    region_ = {0, 0, bmp_->width, bmp_->height};
}

std::unique_ptr<Picture> Picture::fromFile(const std::filesystem::path& file) {
  auto bmp = BitmapLoader::loadFile(file);
  if (!bmp) return nullptr;
  return std::make_unique<Picture>(std::move(bmp));
}

SheetPicture::SheetPicture(std::shared_ptr<const Bitmap> bmp, int frameW, int frameH, int frameCount)
    : Picture(std::move(bmp)), fw_(std::max(1, frameW)), fh_(std::max(1, frameH)), count_(frameCount) {
  // The base constructor took the size of the whole sheet; one frame's size replaces it.
  setWidth(fw_);
  setHeight(fh_);
  setFrame(1);
}

void SheetPicture::setFrame(int f) {
  // The clamp below needs an upper bound of at least 1.
  if (!bitmap() || count_ <= 0) return;
  frame_ = std::clamp(f, 1, count_);
  // In a bitmap 256 wide with 64 by 64 frames, 4 fit in a row, so frame 6 has index 5 and starts
  // at x 64, y 64. The minimum of 1 prevents a division by zero when a frame is wider than the
  // bitmap.
  int perRow = std::max(1, bitmap()->width / fw_);
  int i = frame_ - 1;
  setRegion({(i % perRow) * fw_, (i / perRow) * fh_, fw_, fh_});
}

}  // namespace eng
