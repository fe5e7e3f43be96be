#include "engine/host/WindowHost.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <thread>

#include "engine/host/Runtime.h"

namespace eng {
namespace {

// Lines from the reader thread to the event thread. Shared, so that a reader
// still blocked in getline when the window closes touches nothing freed.
struct LineQueue {
  // Guards lines alone; closed is atomic because it is read outside the lock.
  std::mutex m;
  std::deque<std::string> lines;
  std::atomic<bool> closed{false};
  // Set before the first push and before the reader thread starts, so it is read without the lock.
  Uint32 wakeEvent = 0;

  void push(std::string line) {
    {
      std::lock_guard<std::mutex> g(m);
      lines.push_back(std::move(line));
    }
    // The event carries no data. It only ends the wait in run(), which then finds the line in the
    // queue.
    if (!closed) {
      SDL_Event e{};
      e.type = wakeEvent;
      SDL_PushEvent(&e);
    }
  }
  bool pop(std::string& out) {
    std::lock_guard<std::mutex> g(m);
    if (lines.empty()) return false;
    out = std::move(lines.front());
    lines.pop_front();
    return true;
  }
  bool empty() {
    std::lock_guard<std::mutex> g(m);
    return lines.empty();
  }
};

// A GPU shows itself as a render node or card under /dev/dri.
bool hasGpu() {
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec)) {
    std::string n = e.path().filename().string();
    if (n.rfind("renderD", 0) == 0 || n.rfind("card", 0) == 0) return true;
  }
  return false;
}

}  // namespace

struct WindowHost::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* sdl = nullptr;
  SDL_Texture* texture = nullptr;
  std::shared_ptr<LineQueue> queue = std::make_shared<LineQueue>();
  // True from a left press to its release; mouse motion outside that span is ignored.
  bool pressed = false;

  // Closes the queue first, so that the reader stops posting events. The texture goes before its
  // renderer and the renderer before its window; the null checks cover a run() that stopped
  // part-way.
  ~Impl() {
    queue->closed = true;
    if (texture) SDL_DestroyTexture(texture);
    if (sdl) SDL_DestroyRenderer(sdl);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // SDL keeps helpers (D-Bus, hint lists) until SDL_Quit; release them when
    // no other part of the run (audio) still uses SDL.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  }
};

// Starts the video subsystem and stops it again, so run() has to start it anew. The environment is
// looked at first: with neither variable set, SDL is not started at all.
Result<void> WindowHost::probeDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  if ((!x || !*x) && (!w || !*w)) return Error{"no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"};
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    // Copied before SDL_Quit, since the text behind SDL_GetError belongs to SDL.
    std::string why = SDL_GetError();
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    return Error{"the display cannot be opened: " + why};
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  return {};
}

WindowHost::WindowHost(Runtime& rt) : rt_(rt), impl_(std::make_unique<Impl>()) {}

// rt_ outlives this host, so the callbacks that reach the window and SDL are taken out before
// impl_ is destroyed.
WindowHost::~WindowHost() {
  rt_.presenter = nullptr;
  rt_.native.keyboard().onFocusChanged = nullptr;
}

void WindowHost::windowSize(int& w, int& h) const {
  w = h = 0;
  if (impl_->window) SDL_GetWindowSize(impl_->window, &w, &h);
}

// Posts the event through SDL's queue, so it takes the same path in run() as a real click. Does
// nothing before the window exists.
void WindowHost::pushMouseButton(bool down, int windowX, int windowY) {
  if (!impl_->window) return;
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.windowID = SDL_GetWindowID(impl_->window);
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = windowX;
  e.button.y = windowY;
  SDL_PushEvent(&e);
}

int WindowHost::run(std::istream* script, bool readStdin) {
  auto& im = *impl_;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::cerr << "liventa: the display cannot be opened: " << SDL_GetError() << '\n';
    return 1;
  }
  const int pw = rt_.options().screenWidth, ph = rt_.options().screenHeight;
  // Scale the device down (never up) to fit the usable desktop, keeping its shape.
  double scale = 1;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
    scale = std::min({1.0, 0.95 * usable.w / pw, 0.95 * usable.h / ph});
  int ww = std::max(1, static_cast<int>(std::lround(pw * scale)));
  int wh = std::max(1, static_cast<int>(std::lround(ph * scale)));
  // One picture needs no GPU: without one (or told --software) the frame goes
  // through SDL's software renderer onto the window's own surface, and the
  // OpenGL stack (a software rasteriser on a virtual display) is never loaded.
  const bool software = rt_.options().software || !hasGpu();
  if (software) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  im.window = SDL_CreateWindow("Ливента", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (im.window) im.sdl = SDL_CreateRenderer(im.window, -1, software ? SDL_RENDERER_SOFTWARE : 0);
  if (im.sdl) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Logical size: SDL letterboxes the device into the window and maps mouse
    // positions back to device pixels for us.
    SDL_RenderSetLogicalSize(im.sdl, pw, ph);
    im.texture = SDL_CreateTexture(im.sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, pw, ph);
  }
  if (!im.texture) {
    std::cerr << "liventa: cannot open the window: " << SDL_GetError() << '\n';
    return 1;
  }
  rt_.trace.setEchoConsole(true);
  // SDL sends text only while a field holds the keyboard focus.
  rt_.native.keyboard().onFocusChanged = [](bool focused) {
    if (focused)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  };
  SDL_StopTextInput();

  auto blit = [&] {
    SDL_SetRenderDrawColor(im.sdl, 0, 0, 0, 255);
    SDL_RenderClear(im.sdl);
    SDL_RenderCopy(im.sdl, im.texture, nullptr, nullptr);
    SDL_RenderPresent(im.sdl);
  };
  // Only the damaged rectangles go to the texture; nothing changed, nothing shown.
  rt_.presenter = [&] {
    const auto& rects = rt_.drawFrame();
    if (rects.empty()) return;
    const auto* px = reinterpret_cast<const unsigned char*>(rt_.renderer.pixels());
    const int stride = rt_.renderer.stride();
    for (const PixelRect& r : rects) {
      SDL_Rect area{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
      SDL_UpdateTexture(im.texture, &area, px + static_cast<size_t>(r.y0) * stride + r.x0 * 4, stride);
    }
    blit();
  };

  im.queue->wakeEvent = SDL_RegisterEvents(1);
  if (script) {
    std::string line;
    while (std::getline(*script, line)) im.queue->push(line);
  }
  if (readStdin) {
    // Detached: it may sit in getline for ever; it holds only the shared queue.
    std::thread([q = im.queue] {
      std::string line;
      while (!q->closed && std::getline(std::cin, line)) q->push(line);
    }).detach();
  }

  auto toContent = [&](int x, int y) { return rt_.renderer.deviceToContent(x, y); };

  rt_.step(0);
  rt_.presenter();  // the first frame even when the start-up drew nothing
  double lastFrame = rt_.now();
  bool running = true;
  while (running && !rt_.harness.quitRequested()) {
    double t = rt_.now();
    bool linesReady = !im.queue->empty() && t >= rt_.harness.holdUntil();
    int timeout = -1;
    if (linesReady) {
      timeout = 0;
    } else {
      double next = INFINITY;
      if (rt_.animating()) next = lastFrame + Runtime::kFrameMs;
      if (double due = rt_.timers.nextDue(); due >= 0) next = std::min(next, due);
      if (!im.queue->empty()) next = std::min(next, rt_.harness.holdUntil());
      if (std::isfinite(next)) timeout = static_cast<int>(std::clamp(std::ceil(next - t), 0.0, 1e6));
    }
    SDL_Event e;
    bool got = timeout < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, timeout);
    bool input = false;
    while (got) {
      switch (e.type) {
        case SDL_QUIT:
          running = false;
          break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) blit();
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.button == SDL_BUTTON_LEFT) {
            Point p = toContent(e.button.x, e.button.y);
            im.pressed = true;
            rt_.touch(TouchEvent::Phase::Began, p.x, p.y);
            input = true;
          }
          break;
        case SDL_MOUSEMOTION:
          if (im.pressed) {
            Point p = toContent(e.motion.x, e.motion.y);
            rt_.touch(TouchEvent::Phase::Moved, p.x, p.y);
            input = true;
          }
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.button == SDL_BUTTON_LEFT && im.pressed) {
            Point p = toContent(e.button.x, e.button.y);
            im.pressed = false;
            rt_.touch(TouchEvent::Phase::Ended, p.x, p.y);  // Input makes the tap of a still press
            input = true;
          }
          break;
        case SDL_KEYDOWN:
          if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
            rt_.key("back");
            input = true;
          } else if (e.key.keysym.sym == SDLK_BACKSPACE) {
            rt_.type(Runtime::Typing::Backspace);
            input = true;
          } else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) {
            rt_.type(Runtime::Typing::Submit);
            input = true;
          }
          break;
        case SDL_TEXTINPUT:
          rt_.type(Runtime::Typing::Text, e.text.text);
          input = true;
          break;
        default:
          break;
      }
      got = SDL_PollEvent(&e);
    }
    if (input) rt_.deliverInput();

    t = rt_.now();
    double due = rt_.timers.nextDue();
    if (t >= lastFrame + Runtime::kFrameMs || (due >= 0 && due <= t)) {
      rt_.step(0);
      lastFrame = t;
    }
    // Harness lines, until one holds the rest (wait, drag) or asks to quit.
    std::string line;
    while (running && !rt_.harness.quitRequested() && rt_.now() >= rt_.harness.holdUntil() &&
           im.queue->pop(line)) {
      auto r = rt_.harness.runLine(line);
      if (!r) std::cerr << "FAIL: " << line << ": " << r.error() << '\n';
      rt_.deliverInput();
    }
  }
  SDL_StopTextInput();
  return 0;
}

}  // namespace eng
