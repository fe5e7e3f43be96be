/*
 * Collects one card code from whichever source delivers first, the tag reader or the camera, and
 * passes it on after the fade-out. Each source stores the code and goes through the same closing
 * step, which stops the reader, cancels a camera still open and copies code and type for the
 * callback. The closing check at each entry keeps a late tag or scan from reporting a second time.
 */
#include "view/screens/terminal/NFCLayer.h"

#include "controller/phone/NFC.h"
#include "run/Startup.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/content/Pic.h"
#include "view/ui/text/Text.h"

namespace app {

NFCLayer::NFCLayer(App& app, OnRead onRead) : ModalLayer(app, "NFCLayer"), onRead_(std::move(onRead)) {
  const Layout l = uikit::layoutOf(app);
  bg_ = &makeBg(app, *this, boxW, boxH, "white", 1);

  pic_ = &insert(std::make_unique<Pic>(app, "data/img/icons/nfc.png", boxW / 2), "nfcButton");
  pic_->setColor("gray");
  pic_->x = (boxW - pic_->w) / 2;
  pic_->y = (boxH - pic_->h) / 2;

  txt_ = &insert(std::make_unique<Text>(app, Value("Поднесите карту\nдля считывания кода"), l.getContentW(),
                                        "bigCenterText", HAlign::Center),
                 "nfcTxt");
  txt_->x = (boxW - txt_->width()) / 2;
  txt_->y = pic_->y - 100 - txt_->height();

  footer_ = &insert(std::make_unique<eng::Group>(), "footer");
  const double w = boxW / 3, h = buttomBottomH;
  struct Spec {
    const char* name;
    const char* label;
    const char* style;
    std::function<void(NFCLayer&)> act;
  };
  const Spec specs[] = {
      {"bCancel", "<", "buttonBottom", [](NFCLayer& n) { n.remove(); }},
      {"bBar", "Штрих-код", "buttonBottom2", [](NFCLayer& n) { n.scan("bar"); }},
      {"bQR", "QR-код", "buttonBottom2", [](NFCLayer& n) { n.scan("qr"); }},
  };
  double x = 0;
  for (auto& s : specs) {
    // The action is copied into the handler, since the table is local and gone once the
    // constructor returns.
    auto& b = footer_->insert(std::make_unique<Button>(app, Value(s.label), w, h, s.style,
                                                       eng::live(this,
                                                                 [act = s.act](NFCLayer& n, const Value&) {
                                                                   if (!n.isClosing()) act(n);
                                                                 })),
                              s.name);
    b.x = x;
    b.y = boxH - h;
    // One unit is left between neighbours: a box of 900 puts the buttons at 0, 301 and 602.
    x += w + 1;
  }

  fadeIn(500);
  if (!isApple(app) && app.nfc) {
    // Remembers that this layer started the reader, so that closing stops it only in that case.
    watching_ = true;
    app.nfc->watch(eng::live(this, &NFCLayer::onTag));
  }
}

void NFCLayer::onTag(const std::string& code) {
  if (isClosing()) return;
  app_.playSound("check");
  // Code and type have to be stored before finishing, which copies them for the report.
  code_ = code;
  type_ = "nfc";
  finish(true);
}

void NFCLayer::scan(const std::string& type) {
  if (isClosing()) return;
  if (isSimulator(app_)) {
    // No camera in the simulator: the fixed test code stands for a card.
    app_.terminal->scanId = app_.settings.simulatorTestCode;
    // The type is not touched here, so the report says "nfc" whichever of the two scan buttons was
    // tapped.
    code_ = app_.settings.simulatorTestCode;
    app_.playSound("check");
    finish(true);
    return;
  }
  eng::ScanOptions opts;
  opts.topBarText = type == "qr" ? "Сканировать QR-код" : "Сканировать Штрих-код";
  opts.code128Only = type == "bar";
  // Set before the scanner is shown, because the result callback clears it; set afterwards, it
  // could stay true if the result came at once.
  scanning_ = true;
  // The callback uses a bare `this`, so the life token is passed along to tie it to the layer.
  app_.rt.plugins.scanner().show(
      opts,
      [this, type](const eng::ScanResult& r) {
        // Cleared for every outcome, so finishing does not cancel a camera that has already
        // answered, and after an error or a cancel the buttons can start another scan.
        scanning_ = false;
        // An error or a cancel leaves the layer waiting.
        if (r.isError || isClosing()) return;
        app_.playSound("check");
        app_.terminal->scanId = r.text;
        code_ = r.text;
        type_ = type;
        finish(true);
      },
      lifeToken());
}

void NFCLayer::remove() { finish(false); }

void NFCLayer::finish(bool read) {
  if (isClosing()) return;
  if (watching_ && app_.nfc) app_.nfc->stop();
  watching_ = false;
  // A camera this layer opened goes with it (a tag may have been read meanwhile).
  if (scanning_ && app_.rt.plugins.scanner().isShown()) {
    // Lowered before the cancel, so the flag is already down if the scanner answers from within
    // it.
    scanning_ = false;
    (void)app_.rt.plugins.scanner().cancel();
  }
  OnRead cb = read ? onRead_ : nullptr;
  close(500, [cb, code = code_, type = type_] {
    if (cb) cb(code, type);
  });
}

}  // namespace app
