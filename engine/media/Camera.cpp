#include "engine/media/Camera.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/core/Trace.h"

namespace eng {

// The chooser runs in its own thread (it blocks until the user answers); its
// pick waits here until the loop takes it. Shared, so a camera destroyed
// meanwhile leaves the thread nothing dangling.
struct Camera::Chooser {
  std::mutex mu;
  bool done = false;
  std::optional<std::string> picked;  // empty: cancelled
};

namespace {
bool haveZenity() { return std::system("command -v zenity >/dev/null 2>&1") == 0; }
}  // namespace

Camera::Camera(Trace& trace, Timers& timers, Mode mode) : trace_(trace), mode_(mode) {
  frame_ = timers.onFrame([this](double) { poll(); }, lifeToken());
}

Camera::~Camera() = default;

void Camera::capture(std::function<void(const PhotoResult&)> cb, std::weak_ptr<void> owner) {
  if (cb_) cancel();
  cb_ = cb ? std::move(cb) : [](const PhotoResult&) {};
  ownerBound_ = boundToOwner(owner);
  owner_ = std::move(owner);
  trace_.emit("photo", {{"phase", "start"}});
  if (mode_ != Mode::Desktop) return;
  if (!haveZenity()) {
    trace_.console("@ photo: no file chooser (zenity); answer with the command: photo FILE");
    return;
  }
  auto ch = std::make_shared<Chooser>();
  chooser_ = ch;
  std::thread([ch] {
    std::string out;
    // A fixed command line: nothing of the user's goes into it.
    if (FILE* p = popen("zenity --file-selection --title='Photo' "
                        "--file-filter='Pictures | *.png *.jpg *.jpeg *.bmp' 2>/dev/null",
                        "r")) {
      char buf[4096];
      while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
      int rc = pclose(p);
      while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
      std::lock_guard<std::mutex> l(ch->mu);
      if (rc == 0 && !out.empty()) ch->picked = out;
      ch->done = true;
      return;
    }
    std::lock_guard<std::mutex> l(ch->mu);
    ch->done = true;
  }).detach();
}

void Camera::poll() {
  if (!chooser_) return;
  std::optional<std::string> picked;
  {
    std::lock_guard<std::mutex> l(chooser_->mu);
    if (!chooser_->done) return;
    picked = chooser_->picked;
  }
  chooser_.reset();
  if (!cb_) return;
  if (picked)
    answer(*picked);
  else
    cancel();
}

Result<void> Camera::answer(const std::filesystem::path& file) {
  if (!cb_) return Error{"no photo is being taken"};
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return Error{"no such picture: " + file.string()};
  trace_.emit("photo", {{"phase", "taken"}, {"file", file.string()}});
  deliver(PhotoResult{false, std::filesystem::absolute(file, ec)});
  return okResult();
}

Result<void> Camera::cancel() {
  if (!cb_) return Error{"no photo is being taken"};
  trace_.emit("photo", {{"phase", "cancel"}});
  deliver(PhotoResult{true, {}});
  return okResult();
}

void Camera::deliver(const PhotoResult& r) {
  chooser_.reset();  // a late pick of an abandoned chooser is ignored
  auto cb = std::move(cb_);
  cb_ = nullptr;
  if (cb && !(ownerBound_ && owner_.expired())) cb(r);
}

}  // namespace eng
