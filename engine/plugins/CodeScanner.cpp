/*
 * Reads QR and bar codes from grey pixels, picture files or a desktop camera, and hands an
 * accepted code to one callback. show() stores the callback and, in Desktop mode, startDesktop()
 * opens the camera or a file chooser, whose finds wait in a shared Source under its mutex. poll()
 * empties that Source on each frame and passes the finds to answerCode() or answerImage(). These
 * and cancel() end in report(), which closes the source, clears the callback and then runs it. A
 * non-empty cb_ marks the scanner as shown.
 */
#include "engine/plugins/CodeScanner.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zbar.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/SharedLibrary.h"
#include "engine/core/Trace.h"
#include "engine/display/Picture.h"

using namespace zbar;  // the C API lives in this namespace when compiled as C++

namespace eng {
namespace {

#define ZBAR_FUNCTIONS(X) X(zbar_get_symbol_name) X(zbar_image_create) X(zbar_image_destroy) \
  X(zbar_image_first_symbol) X(zbar_image_scanner_create) X(zbar_image_scanner_destroy) \
  X(zbar_image_scanner_set_config) X(zbar_image_set_data) X(zbar_image_set_format) X(zbar_image_set_size) \
  X(zbar_processor_create) X(zbar_processor_destroy) X(zbar_processor_init) X(zbar_processor_set_active) \
  X(zbar_processor_set_config) X(zbar_processor_set_data_handler) X(zbar_processor_set_visible) X(zbar_scan_image) \
  X(zbar_symbol_get_data) X(zbar_symbol_get_data_length) X(zbar_symbol_get_type) X(zbar_symbol_next)
ENG_LIBRARY_TABLE(ZbarApi, ZBAR_FUNCTIONS)

// The decoder is opened when a code is first read, not at start.
LazyLibrary<ZbarApi> g_zbar(LIVENTA_SONAME_ZBAR);

std::string kindOf(zbar_symbol_type_t t) { return t == ZBAR_QRCODE ? "qr" : "bar"; }

bool haveZenity() { return std::system("command -v zenity >/dev/null 2>&1") == 0; }

// Grey over white: a transparent pixel reads as paper, not as ink.
uint8_t greyOf(uint32_t argbPremultiplied) {
  unsigned a = argbPremultiplied >> 24, r = (argbPremultiplied >> 16) & 255, g = (argbPremultiplied >> 8) & 255,
           b = argbPremultiplied & 255;
  // The weights add up to 1000, so y stays within 0 to 255. With premultiplied colour, laying a
  // pixel over white just adds 255 - a: a fully transparent one gives 0 + 255 = 255, half-opaque
  // black (a = 128) gives 127, opaque red gives 76. The min stops the sum from wrapping in a byte
  // when a colour exceeds its alpha.
  unsigned y = (r * 299 + g * 587 + b * 114) / 1000;
  return static_cast<uint8_t>(std::min(255u, y + (255 - a)));
}

void configure(const ZbarApi* z, zbar_image_scanner_t* sc, bool code128Only) {
  if (code128Only) {
    // ZBAR_NONE addresses all symbologies at once, so the order matters: run second, this line
    // would turn Code 128 off again.
    z->zbar_image_scanner_set_config(sc, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    z->zbar_image_scanner_set_config(sc, ZBAR_CODE128, ZBAR_CFG_ENABLE, 1);
  } else {
    z->zbar_image_scanner_set_config(sc, ZBAR_NONE, ZBAR_CFG_ENABLE, 1);
  }
}

}  // namespace

Result<std::vector<DecodedCode>> decodeGrey(int w, int h, const uint8_t* grey, bool code128Only) {
  std::vector<DecodedCode> out;
  // An empty picture is a success with no codes, and it does not open the library.
  if (w <= 0 || h <= 0 || !grey) return out;
  const ZbarApi* z = g_zbar.get();
  if (!z) return Error{"the code reader cannot load (" + g_zbar.error() + ")"};
  zbar_image_scanner_t* sc = z->zbar_image_scanner_create();
  configure(z, sc, code128Only);
  zbar_image_t* img = z->zbar_image_create();
  z->zbar_image_set_format(img, zbar_fourcc('Y', '8', '0', '0'));
  z->zbar_image_set_size(img, w, h);
  // The widening comes before the multiplication, since 50000 x 50000 would overflow an int. With
  // no cleanup handler zbar does not free the pixels; they stay the caller's and must last until
  // the image is destroyed.
  z->zbar_image_set_data(img, grey, static_cast<unsigned long>(w) * h, nullptr);
  if (z->zbar_scan_image(sc, img) > 0) {
    for (const zbar_symbol_t* s = z->zbar_image_first_symbol(img); s; s = z->zbar_symbol_next(s)) {
      zbar_symbol_type_t t = z->zbar_symbol_get_type(s);
      if (code128Only && t != ZBAR_CODE128) continue;  // the filter holds even if a decoder slips through
      // The symbols belong to the image, so the text is copied out before the image goes. The
      // explicit length keeps data that contains zero bytes whole.
      out.push_back({kindOf(t), z->zbar_get_symbol_name(t),
                     std::string(z->zbar_symbol_get_data(s), z->zbar_symbol_get_data_length(s))});
    }
  }
  z->zbar_image_destroy(img);
  z->zbar_image_scanner_destroy(sc);
  return out;
}

Result<std::vector<DecodedCode>> decodeImageFile(const std::filesystem::path& file, bool code128Only) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return Error{"no such picture: " + file.string()};
  int w = 0, h = 0;
  std::vector<uint8_t> grey;
  if (auto bmp = BitmapLoader::loadFile(file)) {
    w = bmp->width;
    h = bmp->height;
    grey.resize(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < grey.size(); ++i) grey[i] = greyOf(bmp->pixels[i]);
  } else {
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s) return Error{"not a picture: " + file.string() + " (" + IMG_GetError() + ")"};
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!c) return Error{"cannot convert the picture: " + file.string()};
    w = c->w;
    h = c->h;
    grey.resize(static_cast<size_t>(w) * h);
    SDL_LockSurface(c);
    for (int y = 0; y < h; ++y) {
      // pitch is the row length in bytes and can be more than w * 4, so each row is found from it
      // and not by counting pixels.
      auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(c->pixels) + y * c->pitch);
      for (int x = 0; x < w; ++x) {
        uint32_t p = row[x];
        unsigned a = p >> 24;
        // SDL_image's colours are not multiplied by alpha, while greyOf() expects that; 200 at
        // alpha 128 becomes 200 * 128 / 255 = 100.
        auto pm = [a](unsigned v) { return v * a / 255; };
        grey[static_cast<size_t>(y) * w + x] =
            greyOf((a << 24) | (pm((p >> 16) & 255) << 16) | (pm((p >> 8) & 255) << 8) | pm(p & 255));
      }
    }
    SDL_UnlockSurface(c);
    SDL_FreeSurface(c);
  }
  return decodeGrey(w, h, grey.data(), code128Only);
}

// What the desktop camera or chooser found, waiting for the event thread.
// Shared with the worker, so a scanner closed meanwhile leaves it nothing dangling.
struct CodeScanner::Source {
  std::mutex mu;
  std::vector<ScanResult> found;
  std::optional<std::string> pickedFile;  // from the chooser
  bool chooserDone = false, chooserCancelled = false;
  zbar_processor_t* proc = nullptr;

  ~Source() {
    // The processor holds a raw pointer to this object, so it is stopped and destroyed here,
    // before the members its handler uses go away.
    if (const ZbarApi* z = g_zbar.get(); proc && z) {
      z->zbar_processor_set_active(proc, 0);
      z->zbar_processor_destroy(proc);
    }
  }
  // Runs on a zbar thread, so it touches neither the scanner nor its callback; the codes wait here
  // for poll().
  static void onData(zbar_image_t* img, const void* self) {
    auto* src = static_cast<Source*>(const_cast<void*>(self));
    const ZbarApi* z = g_zbar.get();  // open: the processor calling here came from it
    for (const zbar_symbol_t* s = z->zbar_image_first_symbol(img); s; s = z->zbar_symbol_next(s)) {
      zbar_symbol_type_t t = z->zbar_symbol_get_type(s);
      std::lock_guard<std::mutex> l(src->mu);
      src->found.push_back({false, std::string(z->zbar_symbol_get_data(s), z->zbar_symbol_get_data_length(s)), kindOf(t), {}});
    }
  }
};

CodeScanner::CodeScanner(Trace& trace, Timers& timers, Mode mode) : trace_(trace), mode_(mode) {
  frame_ = timers.onFrame([this](double) { poll(); }, lifeToken());
}

CodeScanner::~CodeScanner() = default;

void CodeScanner::show(ScanOptions opts, std::function<void(const ScanResult&)> cb, std::weak_ptr<void> owner) {
  if (cb_) cancel();
  opts_ = std::move(opts);
  // cb_ doubles as the shown flag, so a null callback is replaced by one that does nothing.
  cb_ = cb ? std::move(cb) : [](const ScanResult&) {};
  // Read before owner is moved away. The flag is needed because an empty weak_ptr also counts as
  // expired, which would otherwise look like a dead owner.
  ownerBound_ = boundToOwner(owner);
  owner_ = std::move(owner);
  nlohmann::ordered_json ev{{"phase", "start"}, {"topBar", opts_.topBarText}};
  if (opts_.code128Only) ev["symbologies"] = {"code128"};
  trace_.emit("scan", ev);
  if (mode_ == Mode::Desktop) startDesktop();
}

void CodeScanner::startDesktop() {
  auto src = std::make_shared<Source>();
  std::error_code ec;
  const ZbarApi* z = nullptr;
  if (std::filesystem::exists("/dev/video0", ec) && !(z = g_zbar.get()))
    trace_.console("@ scan: the camera cannot be read (" + g_zbar.error() + "); choose a picture instead");
  if (z) {
    src->proc = z->zbar_processor_create(1);
    if (src->proc) {
      if (opts_.code128Only) {
        z->zbar_processor_set_config(src->proc, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
        z->zbar_processor_set_config(src->proc, ZBAR_CODE128, ZBAR_CFG_ENABLE, 1);
      }
      z->zbar_processor_set_data_handler(src->proc, &Source::onData, src.get());
      if (z->zbar_processor_init(src->proc, "/dev/video0", 1) == 0) {
        z->zbar_processor_set_visible(src->proc, 1);
        z->zbar_processor_set_active(src->proc, 1);
        source_ = src;
        return;
      }
      trace_.console("@ scan: the camera /dev/video0 cannot open; choose a picture instead");
      z->zbar_processor_destroy(src->proc);
      // Null keeps ~Source from destroying it twice and lets poll() treat this source as a
      // chooser.
      src->proc = nullptr;
    }
  }
  // Without a source the scan still counts as shown and waits for answerCode(), answerImage() or
  // cancel().
  if (!haveZenity()) {
    trace_.console("@ scan: no camera and no file chooser (zenity); answer with scan-image FILE");
    return;
  }
  source_ = src;
  // The dialog may stay open for minutes, so the thread is detached and not joined on the event
  // thread. It holds src by shared_ptr and never touches the scanner, which may be gone by then.
  std::thread([src] {
    std::string out;
    // Stays -1 when popen fails, which then counts as a cancel just like a closed dialog or an
    // empty path.
    int rc = -1;
    // A fixed command line: nothing of the user's goes into it.
    if (FILE* p = popen("zenity --file-selection --title='Scan a code' "
                        "--file-filter='Pictures | *.png *.jpg *.jpeg *.bmp' 2>/dev/null",
                        "r")) {
      char buf[4096];
      while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
      rc = pclose(p);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    std::lock_guard<std::mutex> l(src->mu);
    if (rc == 0 && !out.empty())
      src->pickedFile = out;
    else
      src->chooserCancelled = true;
    src->chooserDone = true;
  }).detach();
}

void CodeScanner::poll() {
  if (!source_ || !cb_) return;
  std::vector<ScanResult> found;
  std::optional<std::string> picked;
  bool cancelled = false;
  {
    // The lock ends with this block, before anything is delivered: report() drops source_, and
    // this mutex may go with it.
    std::lock_guard<std::mutex> l(source_->mu);
    found.swap(source_->found);
    if (source_->chooserDone) {
      picked = source_->pickedFile;
      cancelled = source_->chooserCancelled;
      source_->chooserDone = false;
    }
  }
  for (auto& f : found)
    if (cb_ && answerCode(f.kind, f.text).ok() && !cb_) return;
  if (picked) {
    auto r = answerImage(*picked);
    if (!r) trace_.console("@ scan: " + r.error());
    if (cb_ && source_ && !source_->proc) cancel();  // the chooser is one-shot: nothing found ends the scan
  } else if (cancelled) {
    cancel();
  }
}

Result<void> CodeScanner::answerCode(const std::string& kind, const std::string& text) {
  if (!cb_) return Error{"the scanner is not shown"};
  if (kind != "qr" && kind != "bar") return Error{"a code is qr or bar, not " + kind};
  // A filtered QR code is still a success: the scan stays open for the next code.
  if (opts_.code128Only && kind != "bar") {
    trace_.console("@ scan: a QR code is ignored by the Code 128 filter");
    return okResult();
  }
  report({false, text, kind, {}});
  return okResult();
}

Result<void> CodeScanner::answerImage(const std::filesystem::path& file) {
  if (!cb_) return Error{"the scanner is not shown"};
  auto codes = decodeImageFile(file, opts_.code128Only);
  if (!codes) return Error{codes.error()};
  if (codes.value().empty()) {
    trace_.console("@ scan-image: no code found in " + file.string());
    return okResult();  // the camera goes on looking
  }
  auto& c = codes.value().front();
  report({false, c.text, c.kind, {}});
  return okResult();
}

Result<void> CodeScanner::cancel() {
  if (!cb_) return Error{"the scanner is not shown"};
  report({true, {}, {}, "cancelled"});
  return okResult();
}

void CodeScanner::report(const ScanResult& r) {
  source_.reset();  // closes the camera; a chooser still open is ignored from now on
  if (r.isError)
    trace_.emit("scan", {{"phase", "error"}, {"message", r.errorMessage}});
  else
    trace_.emit("scan", {{"phase", "read"}, {"code", r.text}, {"kind", r.kind}});
  trace_.emit("scan", {{"phase", "stop"}});
  auto cb = std::move(cb_);
  // Cleared before the call, so the callback finds the scanner already closed; a moved-from
  // std::function is not certain to be empty, hence the explicit null.
  cb_ = nullptr;
  if (cb && !(ownerBound_ && owner_.expired())) cb(r);
}

}  // namespace eng
