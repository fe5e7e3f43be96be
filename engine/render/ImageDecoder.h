#pragma once
// Picture files (PNG, JPEG, ...) decoded with SDL2_image into premultiplied
// ARGB32 bitmaps, cached by path and modification time.
#include <atomic>
#include <cstddef>
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Result.h"
#include "engine/display/Picture.h"

namespace eng {

class Trace;

class ImageDecoder : public BitmapLoader {
 public:
  // Bitmaps kept alive by the cache beyond those still in use, in bytes; at
  // most `workers` decodes at once on threads of their own (0: one a core).
  explicit ImageDecoder(size_t budgetBytes = 64u << 20, int workers = 0);

  // Null when missing or not a picture ("@ loadImage: ..." on the console).
  std::shared_ptr<const Bitmap> load(const std::filesystem::path& file) override;
  // Decodes on a worker thread unless the cache holds the file; `take` adds the
  // result to the cache as `load` would. With every worker busy (a screen of
  // many pictures) the file is decoded at `take` instead, as by `load`.
  std::unique_ptr<PendingBitmap> loadAhead(const std::filesystem::path& file) override;
  // The same without the cache, with the reason on failure. A set `stop` ends
  // the decode early, with a failure.
  static Result<std::shared_ptr<Bitmap>> decode(const std::filesystem::path& file,
                                                const std::atomic<bool>* stop = nullptr);

  void setTrace(Trace* t) { trace_ = t; }  // not owned; null: failures go unreported
  size_t cachedBytes() const { return bytes_; }
  int decodeCount() const { return decodes_; }  // files actually decoded so far
  // Drops the bitmaps only the cache holds; pictures still shown keep theirs.
  // Answers the bytes released from the cache.
  size_t trim();
  // Bytes of the decoded bitmaps still alive (shown, or held by the cache).
  size_t liveBytes() const;
  int decodingAhead() const { return *working_; }  // worker threads still decoding

 private:
  struct Slot {
    std::filesystem::file_time_type mtime;
    std::weak_ptr<const Bitmap> bitmap;
  };
  void keep(const std::string& key, const std::shared_ptr<const Bitmap>& b);
  // The file's cache key and stamp, and its bitmap when the cache holds it as it is.
  struct Lookup {
    std::string key;
    std::filesystem::file_time_type mtime;
    std::shared_ptr<const Bitmap> hit;
  };
  Lookup lookup(const std::filesystem::path& file);
  // Takes a decode's result into the cache, or reports its failure.
  std::shared_ptr<const Bitmap> admit(const Lookup& at, Result<std::shared_ptr<Bitmap>> r);
  friend class AheadDecode;
  struct Job;

  size_t budget_;
  int workers_;
  // Shared with the threads, which count themselves out as they end.
  std::shared_ptr<std::atomic<int>> working_ = std::make_shared<std::atomic<int>>(0);
  size_t bytes_ = 0;
  int decodes_ = 0;
  Trace* trace_ = nullptr;
  std::unordered_map<std::string, Slot> slots_;
  // Recently used bitmaps held strongly, newest first.
  std::list<std::pair<std::string, std::shared_ptr<const Bitmap>>> recent_;
  // Decodes begun ahead and not yet taken, by cache key.
  std::unordered_map<std::string, std::weak_ptr<Job>> running_;
};

}  // namespace eng
