/*
 * Finds a picture for a source, fits it into the box and keeps downloaded ones as documents files.
 * choose() decides where the picture comes from and ends in showDocument(), showFile(),
 * showBlank() or startDownload(), whose reply comes back later to the same show methods. update()
 * swaps in a new documents file and, once its upload is reported, makes the new name the source.
 * Both kinds of late reply are tied to this object's life token, so they are dropped when the box
 * is gone.
 */
#include "view/ui/content/Pic.h"

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "controller/file/Files.h"
#include "main/Layout.h"
#include "main/PicNames.h"
#include "run/Request.h"
#include "view/ui/UiKit.h"

namespace app {
namespace {

bool startsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

}  // namespace

Pic::Pic(App& app, const std::string& src, double width, double height, double inset, bool isRemote)
    : w(width),
      h(height > 0 ? height : width),
      space(inset),
      source(src),
      remote(isRemote),
      app_(app),
      appLife_(app.lifeToken()) {
  name = source.substr(0, source.find('/'));
  bg_ = &insert(std::make_unique<eng::Rect>(w, h), "bg");
  bg_->alpha = 0.01;  // invisible, but it takes taps
  choose();
}

// A documents file under the checked name wins over the network, so a picture is downloaded only
// while no readable copy is kept. Offline, the blank picture is shown and no later try is
// scheduled here.
void Pic::choose() {
  const std::optional<std::string> file = safeFileName(source);
  if (remote) {
    if (file && showDocument(*file)) return;
    if (file && *file == "blank.png") return showBlank();
    if (!file) {
      app_.console("@ Pic: no picture file name in " + source);
      return showBlank();
    }
    if (!isOnline(app_)) return showBlank();
    return startDownload(app_.settings.storageUrl + source, *file);
  }
  if (startsWith(source, "data/")) return showFile(app_.rt.fs.path(source, eng::Dir::Resource).string());
  if (file && showDocument(*file)) return;
  if (startsWith(source, "http")) {
    if (!file) {
      app_.console("@ Pic: no picture file name in " + eng::traceableUrl(source));
      return showBlank();
    }
    if (!isOnline(app_)) return showBlank();
    return startDownload(source, *file);
  }
  showBlank();
}

// The upload's report is dropped with this object, so a busy state still held must be given back
// here.
Pic::~Pic() { setBusy(false); }

void Pic::setBusy(bool on) {
  // Repeated calls with the same state are ignored, so this box holds the busy layer at most once
  // and releases only what it took.
  if (busy_ == on) return;
  busy_ = on;
  // app_ is a plain reference; the token is tested first because the box may outlive what it
  // refers to.
  if (!appLife_.expired() && app_.busy) app_.busy->setBusy(on);
}

void Pic::update(const std::string& path, const Upload& upload,
                 std::function<void(const std::string& name)> done) {
  // A download still running would otherwise finish later and replace the picture being set here.
  download_.cancel();
  loading_ = false;
  if (!showDocument(path)) app_.console("@ Pic: cannot show " + path);
  setBusy(true);
  if (!upload) {
    setBusy(false);
    choose();
    return;
  }
  upload(
      path,
      [this, path, done = std::move(done)](const std::optional<std::string>& id) {
        setBusy(false);
        if (!id) {
          // source has not changed yet, so choose() finds the old picture again.
          choose();  // the entry keeps its old picture
          return;
        }
        const std::string newName = *id + ".jpg";
        // The name changes even when the rename fails; fileRename reports it.
        fileRename(app_.env, path, newName);
        name = newName;
        source = newName;
        // If the renamed file cannot be shown, the picture on screen stays, but fileName() still
        // gives the new name.
        if (!showDocument(newName)) fileName_ = newName;
        if (done) done(newName);
      },
      lifeToken());
}

eng::Picture* Pic::img() const { return dynamic_cast<eng::Picture*>(find("img")); }

void Pic::showFile(const std::string& absPath) {
  // Decoded on a worker beside the rest of the screen's build; its pixels are
  // taken where it is first drawn.
  auto pic = eng::Picture::fromPending(eng::BitmapLoader::loadFileAhead(absPath));
  if (!pic) return showBlank();
  // The old picture goes only once the new one exists, and there is never more than one `img`.
  if (auto* old = img()) removeChild(old);
  eng::Picture& p = insert(std::move(pic), "img");
  // A box of 100 with an inset of 10 leaves 80. A 160 by 80 picture is then scaled by 0.5 to 80 by
  // 40 and centred at x 10, y 30.
  const double iw = std::max(0.0, w - 2 * space), ih = std::max(0.0, h - 2 * space);
  if (auto k = fitFactor({p.naturalWidth(), p.naturalHeight()}, iw, ih, true)) {
    p.setWidth(p.naturalWidth() * *k);
    p.setHeight(p.naturalHeight() * *k);
  }
  p.x = (w - p.width()) / 2;
  p.y = (h - p.height()) / 2;
  if (tintId_) p.tint = uikit::toEng(app_.theme.getColor(*tintId_));
  // The new picture was inserted after the border and would cover it.
  if (block_) block_->toFront();
}

void Pic::showBlank() {
  fileName_.clear();
  const auto blank = app_.rt.fs.path(kBlank, eng::Dir::Resource);
  // Tested before showFile(), which itself falls back to showBlank(): a missing blank picture ends
  // here instead of the two calling each other.
  if (!eng::BitmapLoader::loadFile(blank)) {
    app_.console("@ Pic: the blank picture is missing");
    return;
  }
  showFile(blank.string());
}

bool Pic::showDocument(const std::string& file) {
  const auto p = app_.rt.fs.path(file, eng::Dir::Documents);
  if (!app_.rt.fs.exists(p) || !eng::BitmapLoader::loadFile(p)) return false;
  // Set before showFile(), so that a fall back to the blank picture there can still clear it.
  fileName_ = file;
  showFile(p.string());
  return true;
}

// `file` is the checked name of the source: the joined address may read otherwise.
void Pic::startDownload(const std::string& url, const std::string& file) {
  // Into a temporary file first: only a complete picture may replace a kept copy.
  const auto tmp = app_.rt.fs.path("pic-" + tempPictureName(), eng::Dir::Temporary);
  loading_ = true;
  download_ = app_.rt.http.download(
      url, tmp, nullptr,
      [this, url, file, tmp](const eng::HttpReply& r) {
        loading_ = false;
        auto& fs = app_.rt.fs;
        const bool ok2xx = !r.isError && r.status >= 200 && r.status < 300;
        if (ok2xx && fs.exists(tmp) && eng::BitmapLoader::loadFile(tmp)) {
          if (fs.rename(tmp, fs.path(file, eng::Dir::Documents))) {
            showDocument(file);
            return;
          }
          app_.console("@ Pic: cannot keep " + file);
        } else {
          app_.console("@ Pic: download failed " + eng::traceableUrl(url) +
                       (r.isError ? " " + r.errorText : " status " + std::to_string(r.status)));
        }
        if (fs.exists(tmp)) (void)fs.remove(tmp);
        // A readable copy that has appeared under this name in the meantime is still used.
        if (!showDocument(file)) showBlank();
      },
      lifeToken());
}

void Pic::setColor(const std::string& colorId) {
  tintId_ = colorId;
  if (auto* p = img()) p->tint = uikit::toEng(app_.theme.getColor(colorId));
  eng::DisplayObject::markDirty();
}

void Pic::setBgColor(const std::string& id, bool gradient) {
  bg_->fill = gradient ? uikit::gradientPaint(app_, id) : uikit::colorPaint(app_, id);
  // The constructor left it nearly invisible, so a fill alone would not show.
  bg_->alpha = 1;
}

void Pic::setBorder(double thickness, const std::string& colorId, double alpha) {
  if (block_) removeChild(block_.get());
  auto r = std::make_unique<eng::Rect>(w, h);
  r->fill = eng::Paint::none();
  r->stroke = uikit::colorPaint(app_, colorId);
  r->strokeWidth = thickness;
  r->alpha = alpha;
  block_ = &insert(std::move(r), "block");
}

}  // namespace app
