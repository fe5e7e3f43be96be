/*
 * Turns tag reads from a libnfc reader or from harness calls into traced events and calls to one
 * listener. start() opens a reader if it finds one and runs it in a Device thread, which just
 * fills a locked queue; presentTag() and reportError() fill scripted_ instead, and refuse until
 * start() has succeeded. poll() empties both on each frame and gives the tags one by one to
 * deliver(), so the listener runs on the event thread.
 */
#include "engine/plugins/Nfc.h"

#include <nfc/nfc.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/core/Trace.h"

namespace eng {

std::string hexUpper(std::string_view bytes) {
  static const char* d = "0123456789ABCDEF";
  std::string out;
  // unsigned char keeps the shift in range: byte 0xFF gives index 15, where a signed char would
  // give a negative one.
  for (unsigned char c : bytes) {
    out += d[c >> 4];
    out += d[c & 15];
  }
  return out;
}

std::string NfcTag::code() const { return hexUpper(id); }

Result<std::string> bytesFromHex(std::string_view hex) {
  std::string digits;
  for (char c : hex) {
    if (c == ' ' || c == ':' || c == '-') continue;
    if (!std::isxdigit(static_cast<unsigned char>(c))) return Error{"not a hexadecimal identifier: " + std::string(hex)};
    digits += c;
  }
  // Separators are dropped first and do not mark byte borders, so "0-4" is the byte 04, while
  // "04a" has three digits and fails.
  if (digits.empty() || digits.size() % 2) return Error{"a tag identifier needs whole bytes: " + std::string(hex)};
  std::string out;
  for (size_t i = 0; i < digits.size(); i += 2) out += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
  return out;
}

struct Nfc::Listener {
  std::function<void(const NfcTag&)> fn;
  std::weak_ptr<void> owner;
  bool ownerBound = false;
  // An empty weak_ptr also counts as expired, so ownerBound tells a listener without an owner from
  // one whose owner died.
  bool alive() const { return fn && !(ownerBound && owner.expired()); }
};

// A libnfc reader polled in its own thread. Tags wait in `queue` until the
// event thread takes them; the thread never calls into the engine.
struct Nfc::Device {
  nfc_context* ctx = nullptr;
  nfc_device* dev = nullptr;
  std::thread thread;
  std::atomic<bool> quit{false};
  std::mutex mu;
  std::vector<NfcTag> queue;

  ~Device() {
    // The order matters: quit is set before the abort so the woken loop ends, and the join comes
    // before the close because run() uses dev.
    quit = true;
    if (dev) nfc_abort_command(dev);
    if (thread.joinable()) thread.join();
    if (dev) nfc_close(dev);
    if (ctx) nfc_exit(ctx);
  }

  void push(NfcTag t) {
    std::lock_guard<std::mutex> l(mu);
    queue.push_back(std::move(t));
  }

  void run() {
    const nfc_modulation mods[] = {{NMT_ISO14443A, NBR_106}};
    while (!quit) {
      nfc_target nt{};
      // 2 polls of 2 x 150 ms each, so quitting is noticed within a second.
      int r = nfc_initiator_poll_target(dev, mods, 1, 2, 2, &nt);
      if (quit) break;
      if (r > 0) {
        const auto& a = nt.nti.nai;
        NfcTag t;
        t.id.assign(reinterpret_cast<const char*>(a.abtUid), a.szUidLen);
        push(std::move(t));
        // One read per presentation: wait until the tag is taken away.
        while (!quit && nfc_initiator_target_is_present(dev, nullptr) == NFC_SUCCESS)
          std::this_thread::sleep_for(std::chrono::milliseconds(200));
      } else if (r < 0 && r != NFC_ETIMEOUT && r != NFC_EOPABORTED) {
        NfcTag t;
        t.isError = true;
        t.errorMessage = nfc_strerror(dev);
        push(std::move(t));
        // A reader that keeps failing queues about one error a second instead of flooding the
        // queue.
        std::this_thread::sleep_for(std::chrono::seconds(1));
      }
    }
  }
};

Nfc::Nfc(Trace& trace, Timers& timers, Mode mode) : trace_(trace), timers_(timers), mode_(mode) {
  frame_ = timers.onFrame([this](double) { poll(); }, lifeToken());
}

Nfc::~Nfc() = default;

void Nfc::start(std::function<void(const NfcStart&)> onResult, std::weak_ptr<void> owner) {
  NfcStart res;
  if (unavailable_) {
    res = {true, "NFC is not available"};
  } else if (mode_ == Mode::Desktop && !device_) {
    // Use a reader when one is attached; otherwise the harness stands in for it.
    auto d = std::make_shared<Device>();
    nfc_init(&d->ctx);
    if (d->ctx) {
      nfc_connstring found[1];
      if (nfc_list_devices(d->ctx, found, 1) > 0) d->dev = nfc_open(d->ctx, found[0]);
    }
    // Without a reader res stays a success and device_ stays empty, so the harness can present
    // tags. If init fails, d closes the reader on leaving this block.
    if (d->dev && nfc_initiator_init(d->dev) >= 0) {
      // The thread gets a raw pointer: a shared one would keep the Device alive, and its
      // destructor is what ends the thread.
      Device* raw = d.get();
      d->thread = std::thread([raw] { raw->run(); });
      device_ = std::move(d);
    } else if (d->dev) {
      res = {true, nfc_strerror(d->dev)};
    }
  }
  started_ = !res.isError;
  nlohmann::ordered_json ev{{"phase", "start"}, {"isError", res.isError}};
  if (res.isError) ev["message"] = res.errorMessage;
  if (device_) ev["reader"] = nfc_device_get_name(device_->dev);
  trace_.emit("nfc", ev);
  if (!res.isError)
    trace_.console("@ nfc: " + std::string(device_ ? "reader " + std::string(nfc_device_get_name(device_->dev))
                                                    : "no reader attached; tags come from the harness"));
  if (!onResult) return;
  bool bound = boundToOwner(owner);
  // Deferred so that start() returns before the callback runs; the owner is looked at again then,
  // as it may die in between.
  timers_.after(0, [cb = std::move(onResult), res, owner, bound] {
    if (bound && owner.expired()) return;
    cb(res);
  }, lifeToken()).detach();
}

Handle Nfc::setTagListener(std::function<void(const NfcTag&)> fn, std::weak_ptr<void> owner) {
  auto l = std::make_shared<Listener>();
  l->fn = std::move(fn);
  l->ownerBound = boundToOwner(owner);
  l->owner = std::move(owner);
  listener_ = l;
  trace_.emit("nfc", {{"phase", "watch"}});
  std::weak_ptr<Listener> wl = l;
  // The weak pointer and the comparison keep a late handle from removing a listener set after its
  // own.
  return Handle(live(this, [wl](Nfc& n) {
    auto cur = wl.lock();
    if (cur && n.listener_ == cur) n.removeTagListener();
  }));
}

void Nfc::removeTagListener() {
  if (!listener_) return;
  listener_.reset();
  trace_.emit("nfc", {{"phase", "stop"}});
}

bool Nfc::isWatching() const { return listener_ && listener_->alive(); }

Result<void> Nfc::presentTag(std::string_view hex) {
  auto bytes = bytesFromHex(hex);
  if (!bytes) return Error{bytes.error()};
  if (unavailable_) return Error{"the NFC reader is not available"};
  if (!started_) return Error{"the NFC reader was not started"};
  NfcTag t;
  t.id = bytes.value();
  post(std::move(t));
  return okResult();
}

Result<void> Nfc::reportError(std::string text) {
  if (!started_) return Error{"the NFC reader was not started"};
  NfcTag t;
  t.isError = true;
  t.errorMessage = std::move(text);
  post(std::move(t));
  return okResult();
}

void Nfc::setUnavailable() {
  unavailable_ = true;
  if (started_) {
    started_ = false;
    trace_.emit("nfc", {{"phase", "error"}, {"message", "NFC is not available"}});
  }
  // Waits for the reader thread to end. Nothing sets unavailable_ back, so later starts fail.
  device_.reset();
  scripted_.clear();
}

void Nfc::post(NfcTag tag) { scripted_.push_back(std::move(tag)); }

void Nfc::poll() {
  // Taken out first, so a tag presented by a listener waits for the next poll and does not change
  // the vector being walked.
  std::vector<NfcTag> tags = std::move(scripted_);
  scripted_.clear();
  if (device_) {
    std::lock_guard<std::mutex> l(device_->mu);
    for (auto& t : device_->queue) tags.push_back(std::move(t));
    device_->queue.clear();
  }
  // A reader of the tags may end the plugin: it is looked at before each one.
  Weak<Nfc> self(this);
  for (auto& t : tags) {
    if (!self) return;
    deliver(t);
  }
}

void Nfc::deliver(const NfcTag& tag) {
  bool watching = isWatching();
  if (tag.isError) {
    trace_.emit("nfc", {{"phase", "error"}, {"message", tag.errorMessage}});
  } else {
    nlohmann::ordered_json ev{{"phase", "read"}, {"code", tag.code()}};
    // A read with no live listener is traced but not kept for a later one.
    if (!watching) ev["ignored"] = true;
    trace_.emit("nfc", ev);
  }
  if (!watching) return;
  auto l = listener_;  // the listener may remove or replace itself
  l->fn(tag);
}

}  // namespace eng
