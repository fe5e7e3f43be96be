/*
 * Starts the card reader and hands one good tag to whoever is watching. After a good start init
 * arms the listener without a consumer, and a later watch sets both anew. onTag drops tags while
 * the consumer is empty, keeps the watch after a bad read and ends it after a good one.
 */
#include "controller/phone/NFC.h"

#include "engine/host/Runtime.h"
#include "main/RunContext.h"

namespace app {

NFC::NFC(RunContext& app) : app_(app) {}

void NFC::init(std::function<void(bool)> onFailure) {
  app_.rt.plugins.nfc().start(
      [this, onFailure](const eng::NfcStart& r) {
        started_ = !r.isError;
        if (r.isError) {
          if (onFailure) onFailure(true);
          return;
        }
        if (app_.Inf) app_.Inf->say("NFC подключен");
        watch(nullptr);
      },
      lifeToken());
}

void NFC::watch(std::function<void(const std::string&)> cb) {
  consumer_ = std::move(cb);
  listener_ = app_.rt.plugins.nfc().setTagListener(
      [this](const eng::NfcTag& tag) { onTag(tag.isError, tag.isError ? "" : tag.code()); }, lifeToken());
}

void NFC::stop() {
  consumer_ = nullptr;
  listener_.cancel();
}

void NFC::onTag(bool isError, const std::string& code) {
  if (!consumer_) return;  // armed at launch: nobody reads cards now
  if (isError) {
    app_.playSound("fail");
    if (app_.Inf) app_.Inf->say("Сбой сканирования", "critic");
    return;
  }
  app_.playSound("check");
  // The watch ends before the consumer runs, so a second tag is never
  // reported and the consumer may watch again.
  auto cb = std::move(consumer_);
  // stop empties consumer_, so the callback has to be in the local variable by now.
  stop();
  cb(code);
}

std::shared_ptr<NFC> makeNfc(RunContext& app) {
  if (app.rt.system.facts().platform == "ios") return nullptr;
  auto nfc = std::make_shared<NFC>(app);
  // The callback keeps this address, so the context must still exist when the reader reports its
  // start.
  RunContext* a = &app;
  nfc->init([a](bool) {
    a->console("@ nfc.init: the reader did not start");
    if (a->Inf) a->Inf->say("Включите NFC", "critic");
  });
  return nfc;
}

}  // namespace app
