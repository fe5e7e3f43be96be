#include "engine/render/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstdio>
#include <system_error>
#include <thread>

#include "engine/core/Trace.h"

namespace eng {
namespace {
// 3- or 4-byte pixels of whole 8-bit channels, read in the machine's order.
bool directlyReadable(const SDL_PixelFormat* f) {
  if (f->palette || (f->BytesPerPixel != 3 && f->BytesPerPixel != 4)) return false;
  if (f->Rloss || f->Gloss || f->Bloss || (f->Amask && f->Aloss)) return false;
  return SDL_BYTEORDER == SDL_LIL_ENDIAN;
}

struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

[[noreturn]] void onJpegError(j_common_ptr c) { std::longjmp(reinterpret_cast<JpegError*>(c->err)->jump, 1); }
void quietly(j_common_ptr) {}

// A JPEG decoded by libjpeg straight into the bitmap's pixel order, with the
// settings SDL_image decodes it with (the same pixels): a photo is decoded
// without an intermediate surface, and without clearing either buffer first.
// False when the file is not a JPEG, is one this path leaves to SDL_image (CMYK,
// an Adobe four-channel file), or fails to decode. With `headerOnly` it reads
// the size alone, and leaves the pixels empty.
bool decodeJpeg(std::FILE* f, Bitmap& out, const std::atomic<bool>* stop, bool headerOnly = false) {
  unsigned char magic[3] = {0, 0, 0};
  if (std::fread(magic, 1, 3, f) != 3 || magic[0] != 0xFF || magic[1] != 0xD8 || magic[2] != 0xFF)
    return false;
  std::rewind(f);
  // Only plain C objects live in this frame, so the jump on an error skips no destructor.
  jpeg_decompress_struct cinfo;
  JpegError err;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = onJpegError;
  err.mgr.output_message = quietly;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_stdio_src(&cinfo, f);
  jpeg_read_header(&cinfo, TRUE);
  if (cinfo.num_components == 4 || cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  if (headerOnly) {
    const size_t w = cinfo.image_width, h = cinfo.image_height;
    jpeg_destroy_decompress(&cinfo);
    if (w == 0 || h == 0 || w * h > (size_t(1) << 28)) return false;
    out.width = static_cast<int>(w);
    out.height = static_cast<int>(h);
    return true;
  }
  cinfo.out_color_space = JCS_EXT_BGRA;  // 0xAARRGGBB words on a little-endian machine, alpha 255
  cinfo.quantize_colors = FALSE;
  jpeg_start_decompress(&cinfo);
  const size_t w = cinfo.output_width, h = cinfo.output_height;
  if (w == 0 || h == 0 || cinfo.output_components != 4 || w * h > (size_t(1) << 28)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  JSAMPARRAY row = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                              static_cast<JDIMENSION>(w * 4), 1);
  out.pixels.clear();
  out.pixels.reserve(w * h);
  while (cinfo.output_scanline < cinfo.output_height) {
    if (stop && cinfo.output_scanline % 32 == 0 && stop->load(std::memory_order_relaxed)) break;
    if (jpeg_read_scanlines(&cinfo, row, 1) != 1) break;
    const auto* words = reinterpret_cast<const uint32_t*>(row[0]);
    out.pixels.insert(out.pixels.end(), words, words + w);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  if (out.pixels.size() != w * h) return false;
  out.width = static_cast<int>(w);
  out.height = static_cast<int>(h);
  return true;
}
// The common PNG, 8-bit RGB or RGBA without a transparent colour, not
// interlaced, decoded by libpng straight into the bitmap with the pixels
// SDL_image gives (premultiplied as the surface path does); a set `stop` ends
// it between rows. Other layouts answer NotThisPath and go to SDL_image.
enum class PngResult { Done, NotThisPath, Failed };

// The reason goes with the result, as SDL_image's path reports it; nothing on stderr.
[[noreturn]] void onPngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void onPngWarning(png_structp, png_const_charp) {}

PngResult decodePng(std::FILE* f, Bitmap& out, const std::atomic<bool>* stop) {
  unsigned char sig[8];
  if (std::fread(sig, 1, 8, f) != 8 || png_sig_cmp(sig, 0, 8) != 0) return PngResult::NotThisPath;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onPngError, onPngWarning);
  if (!png) return PngResult::Failed;
  png_infop info = png_create_info_struct(png);
  // Only plain C objects live in this frame, so the jump on an error skips no destructor.
  volatile PngResult result = PngResult::Failed;
  if (info && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, f);
    png_set_sig_bytes(png, 8);
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    const int type = png_get_color_type(png, info);
    if (png_get_bit_depth(png, info) != 8 || (type != PNG_COLOR_TYPE_RGB && type != PNG_COLOR_TYPE_RGBA) ||
        png_get_interlace_type(png, info) != PNG_INTERLACE_NONE || png_get_valid(png, info, PNG_INFO_tRNS) ||
        w == 0 || h == 0 || size_t(w) * h > (size_t(1) << 28)) {
      result = PngResult::NotThisPath;
    } else {
      png_set_bgr(png);  // 0xAARRGGBB words on a little-endian machine
      if (type == PNG_COLOR_TYPE_RGB) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
      png_read_update_info(png, info);
      out.pixels.resize(size_t(w) * h);
      png_uint_32 y = 0;
      for (; y < h; ++y) {
        if (stop && y % 32 == 0 && stop->load(std::memory_order_relaxed)) break;
        png_read_row(png, reinterpret_cast<png_bytep>(out.pixels.data() + size_t(y) * w), nullptr);
      }
      if (y == h) {
        // Cairo wants colours premultiplied by alpha.
        for (uint32_t& v : out.pixels) {
          const uint32_t a = v >> 24;
          if (a == 255) continue;
          auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
          v = (a << 24) | (mul((v >> 16) & 255) << 16) | (mul((v >> 8) & 255) << 8) | mul(v & 255);
        }
        out.width = static_cast<int>(w);
        out.height = static_cast<int>(h);
        result = PngResult::Done;
      }
    }
  }
  png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  if (result != PngResult::Done) out.pixels.clear();
  return result;
}

uint32_t bigEndian(const unsigned char* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// The size a PNG's or a JPEG's header gives, read without decoding anything.
std::optional<PendingBitmap::Size> headerSize(const std::filesystem::path& file) {
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return std::nullopt;
  std::optional<PendingBitmap::Size> size;
  unsigned char head[24];
  if (std::fread(head, 1, sizeof head, f) == sizeof head && png_sig_cmp(head, 0, 8) == 0 &&
      std::equal(head + 12, head + 16, "IHDR")) {
    uint32_t w = bigEndian(head + 16), h = bigEndian(head + 20);
    if (w > 0 && h > 0 && w <= (1u << 16) && h <= (1u << 16)) size = {int(w), int(h)};
  } else {
    std::rewind(f);
    Bitmap header;
    if (decodeJpeg(f, header, nullptr, true)) size = {header.width, header.height};
  }
  std::fclose(f);
  return size;
}
}  // namespace

ImageDecoder::ImageDecoder(size_t budgetBytes, int workers)
    : budget_(budgetBytes), workers_(workers > 0 ? workers : std::max(2, int(std::thread::hardware_concurrency()))) {
  // Loads the codecs up front; IMG_Load needs no video subsystem.
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

Result<std::shared_ptr<Bitmap>> ImageDecoder::decode(const std::filesystem::path& file,
                                                     const std::atomic<bool>* stop) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return Error{"no such file: " + file.string()};
  if (SDL_BYTEORDER == SDL_LIL_ENDIAN)
    if (std::FILE* f = std::fopen(file.c_str(), "rb")) {
      auto bmp = std::make_shared<Bitmap>();
      bool done = decodeJpeg(f, *bmp, stop);
      PngResult png = PngResult::NotThisPath;
      if (!done) {
        std::rewind(f);
        png = decodePng(f, *bmp, stop);
      }
      std::fclose(f);
      if (done || png == PngResult::Done) return bmp;
    }
  if (stop && stop->load()) return Error{"stopped: " + file.string()};
  SDL_Surface* raw = IMG_Load(file.string().c_str());
  if (!raw) return Error{"cannot decode " + file.string() + ": " + IMG_GetError()};
  // JPEG and most PNG files come as 8-bit channels of 3 or 4 bytes: those are
  // read straight from the decoded surface; other layouts go through SDL's
  // conversion first. Skipping the conversion halves the cost of a photo.
  SDL_Surface* src = raw;
  if (!directlyReadable(raw->format) || SDL_HasColorKey(raw)) {
    src = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!src) return Error{"cannot convert " + file.string() + ": " + SDL_GetError()};
  }

  auto bmp = std::make_shared<Bitmap>();
  bmp->width = src->w;
  bmp->height = src->h;
  bmp->pixels.resize(static_cast<size_t>(src->w) * src->h);
  const SDL_PixelFormat& f = *src->format;
  const int bpp = f.BytesPerPixel;
  SDL_LockSurface(src);
  for (int y = 0; y < src->h; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(src->pixels) + static_cast<size_t>(y) * src->pitch;
    uint32_t* out = bmp->pixels.data() + static_cast<size_t>(y) * src->w;
    for (int x = 0; x < src->w; ++x) {
      const uint8_t* q = row + static_cast<size_t>(x) * bpp;
      uint32_t v = bpp == 4 ? (q[0] | (q[1] << 8) | (q[2] << 16) | (uint32_t(q[3]) << 24))
                            : (q[0] | (q[1] << 8) | (q[2] << 16));
      uint32_t r = (v & f.Rmask) >> f.Rshift, g = (v & f.Gmask) >> f.Gshift, b = (v & f.Bmask) >> f.Bshift;
      uint32_t a = f.Amask ? (v & f.Amask) >> f.Ashift : 255;
      if (a == 255) {
        out[x] = 0xff000000u | (r << 16) | (g << 8) | b;
        continue;
      }
      // Cairo wants colours premultiplied by alpha.
      auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
      out[x] = (a << 24) | (mul(r) << 16) | (mul(g) << 8) | mul(b);
    }
  }
  SDL_UnlockSurface(src);
  SDL_FreeSurface(src);
  return bmp;
}

void ImageDecoder::keep(const std::string& key, const std::shared_ptr<const Bitmap>& b) {
  // A hit is matched by bitmap, not by key, and spliced to the front, so bytes_ stays as it is.
  for (auto it = recent_.begin(); it != recent_.end(); ++it)
    if (it->second == b) {
      recent_.splice(recent_.begin(), recent_, it);
      return;
    }
  recent_.emplace_front(key, b);
  bytes_ += b->pixels.size() * 4;
  // The newest entry stays even when it alone exceeds the budget.
  while (bytes_ > budget_ && recent_.size() > 1) {
    bytes_ -= recent_.back().second->pixels.size() * 4;
    recent_.pop_back();
  }
}

ImageDecoder::Lookup ImageDecoder::lookup(const std::filesystem::path& file) {
  std::error_code ec;
  Lookup at{file.lexically_normal().string(), std::filesystem::last_write_time(file, ec), nullptr};
  if (!ec) {
    auto it = slots_.find(at.key);
    if (it != slots_.end() && it->second.mtime == at.mtime)
      if (auto b = it->second.bitmap.lock()) {
        keep(at.key, b);
        at.hit = std::move(b);
      }
  }
  return at;
}

std::shared_ptr<const Bitmap> ImageDecoder::admit(const Lookup& at, Result<std::shared_ptr<Bitmap>> r) {
  if (!r) {
    if (trace_) trace_->console("@ loadImage: " + r.error());
    slots_.erase(at.key);
    return nullptr;
  }
  ++decodes_;
  // A changed file replaces its old bitmap in the cache.
  for (auto it = recent_.begin(); it != recent_.end();)
    if (it->first == at.key) {
      bytes_ -= it->second->pixels.size() * 4;
      it = recent_.erase(it);
    } else {
      ++it;
    }
  if (slots_.size() > 4096) std::erase_if(slots_, [](auto& kv) { return kv.second.bitmap.expired(); });
  std::shared_ptr<const Bitmap> b = std::move(r.value());
  slots_[at.key] = {at.mtime, b};
  keep(at.key, b);
  return b;
}

std::shared_ptr<const Bitmap> ImageDecoder::load(const std::filesystem::path& file) {
  auto at = lookup(file);
  if (at.hit) return at.hit;
  return admit(at, decode(file));
}

// One decode on a worker thread, shared by every pending picture of the file
// begun before it is taken. The worker only decodes (`decode` keeps no state);
// the cache and the trace are touched at `take`, on the loader's thread.
struct ImageDecoder::Job {
  Lookup at;
  std::optional<PendingBitmap::Size> size;
  Result<std::shared_ptr<Bitmap>> result = Error{"not decoded"};
  std::shared_ptr<const Bitmap> taken;
  bool done = false;
  std::atomic<bool> stop{false};
  std::thread worker;

  Job(Lookup l, const std::filesystem::path& file, std::shared_ptr<std::atomic<int>> working)
      : at(std::move(l)), size(headerSize(file)) {
    ++*working;
    worker = std::thread([this, file, working = std::move(working)] {
      result = ImageDecoder::decode(file, &stop);
      // SDL keeps its error text per thread, and frees it only for threads it made.
      SDL_TLSCleanup();
      --*working;
    });
  }
  ~Job() {
    stop = true;
    if (worker.joinable()) worker.join();
  }
};

class AheadDecode : public PendingBitmap {
 public:
  AheadDecode(ImageDecoder& owner, std::filesystem::path file, std::shared_ptr<const Bitmap> hit,
              std::shared_ptr<ImageDecoder::Job> job)
      : owner_(owner),
        file_(std::move(file)),
        hit_(std::move(hit)),
        job_(std::move(job)),
        size_(hit_ ? std::optional<Size>(Size{hit_->width, hit_->height}) : job_->size) {}
  std::optional<Size> size() const override { return size_; }
  std::shared_ptr<const Bitmap> take() override {
    if (taken_) return owner_.load(file_);
    taken_ = true;
    if (hit_) return std::move(hit_);
    if (!job_->done) {
      job_->worker.join();
      job_->taken = owner_.admit(job_->at, std::move(job_->result));
      job_->done = true;
    }
    auto b = job_->taken;
    job_.reset();
    return b;
  }

 private:
  ImageDecoder& owner_;
  std::filesystem::path file_;
  std::shared_ptr<const Bitmap> hit_;
  std::shared_ptr<ImageDecoder::Job> job_;
  std::optional<Size> size_;  // still known once taken
  bool taken_ = false;
};

std::unique_ptr<PendingBitmap> ImageDecoder::loadAhead(const std::filesystem::path& file) {
  auto at = lookup(file);
  if (at.hit) return std::make_unique<AheadDecode>(*this, file, std::move(at.hit), nullptr);
  // A second picture of a file still decoding waits for the same decode.
  if (auto job = running_[at.key].lock(); job && !job->done && job->at.mtime == at.mtime)
    return std::make_unique<AheadDecode>(*this, file, nullptr, std::move(job));
  if (*working_ >= workers_) return BitmapLoader::loadAhead(file);
  if (running_.size() > 256) std::erase_if(running_, [](auto& kv) { return kv.second.expired(); });
  auto job = std::make_shared<Job>(at, file, working_);
  running_[at.key] = job;
  return std::make_unique<AheadDecode>(*this, file, nullptr, std::move(job));
}

size_t ImageDecoder::trim() {
  size_t released = bytes_;
  // Clearing recent_ first lets bitmaps nobody else holds expire, so the sweep below drops their
  // slots too.
  recent_.clear();
  bytes_ = 0;
  std::erase_if(slots_, [](auto& kv) { return kv.second.bitmap.expired(); });
  return released;
}

size_t ImageDecoder::liveBytes() const {
  size_t sum = 0;
  for (auto& [key, slot] : slots_)
    if (auto b = slot.bitmap.lock()) sum += b->pixels.size() * 4;
  return sum;
}

}  // namespace eng
