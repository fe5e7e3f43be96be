/*
 * Offers a phone call as the way to pass on a visit and unlocks the confirm button once a call was
 * placed. Two footers lie on the same strip: the later one covers the pair until a successful call
 * hides it. Confirming sets the status and then closes, and closing copies the status for the
 * callback that runs after the fade-out.
 */
#include "view/screens/terminal/LayerDTMF.h"

#include "controller/phone/HotLine.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/content/Pic.h"
#include "view/ui/text/Text.h"

namespace app {

LayerDTMF::LayerDTMF(App& app, std::string type, std::string code, std::string terminalId, std::string tariffId,
                     std::string token, std::function<void(int)> onDone)
    : ModalLayer(app, "LayerDTMF"),
      type_(std::move(type)),
      code_(std::move(code)),
      terminalId_(std::move(terminalId)),
      tariffId_(std::move(tariffId)),
      token_(std::move(token)),
      onDone_(std::move(onDone)) {
  const Layout l = uikit::layoutOf(app);
  bg_ = &makeBg(app, *this, boxW, boxH, "white", 1);

  pic_ = &insert(std::make_unique<Pic>(app, "data/img/icons/dtmf.png", boxW / 3), "callButton");
  pic_->setColor("greenCallButtonColor");
  pic_->x = (boxW - pic_->w) / 2;
  // Leaves half the picture's height free above the footer: with a box of 1500, a bar of 150 and a
  // picture of 300, the picture starts at 900 and ends at 1200.
  pic_->y = boxH - buttomBottomH - 1.5 * pic_->h;
  pic_->onTap = eng::live(this, [](LayerDTMF& d, const eng::TapEvent&) {
    if (!d.isClosing()) d.call();
    return true;
  });

  txt_ = &insert(std::make_unique<Text>(app, Value("Нет интернета.\nУточнить у оператора?"), l.getContentW(),
                                        "bigCenterText", HAlign::Center),
                 "nfcTxt");
  txt_->x = (boxW - txt_->width()) / 2;
  // Measured upwards from the picture, so the picture has to be placed first.
  txt_->y = pic_->y - 100 - txt_->height();

  const double h = buttomBottomH;
  // Makes the tap handlers of both footers. The status has to be set before the layer is closed,
  // because closing takes a copy of it; "<" passes false twice and so neither sets the status nor
  // reports.
  auto act = [this](bool report, bool done) {
    return eng::live(this, [report, done](LayerDTMF& d, const Value&) {
      if (d.isClosing()) return;
      if (done) d.status = 1;
      d.remove(report);
    });
  };
  footer_ = &insert(std::make_unique<eng::Group>(), "footer");
  auto& bCancel = footer_->insert(
      std::make_unique<Button>(app, Value("<"), boxW / 2, h, "buttonBottom", act(false, false)), "bCancel");
  auto& bOk = footer_->insert(
      std::make_unique<Button>(app, Value("Оформить"), boxW / 2, h, "buttonBottom2", act(true, true)), "bOk");
  bOk.x = boxW / 2 + 1;
  bCancel.y = bOk.y = boxH - h;

  // Until a call is placed only "<" is offered, laid over the pair.
  footer1_ = &insert(std::make_unique<eng::Group>(), "footer1");
  auto& bCancel1 = footer1_->insert(
      std::make_unique<Button>(app, Value("<"), boxW, h, "buttonBottom", act(false, false)), "bCancel");
  bCancel1.y = boxH - h;

  fadeIn(500);
}

bool LayerDTMF::call() {
  if (isClosing()) return false;
  // "Оформить" is offered only once a call has carried the visit.
  bool placed = HotLine(app_, app_.settings.workPhone).checkinCall(type_, code_, terminalId_, tariffId_, token_);
  // A failed call leaves the cover as it is. Once hidden it stays hidden, so a failed repeat does
  // not take the confirm button away again.
  if (placed) footer1_->isVisible = false;
  return placed;
}

// Without a report the callback is left empty and the layer just fades out. A call during the fade
// does nothing, which keeps the report to one.
void LayerDTMF::remove(bool report) {
  if (isClosing()) return;
  auto cb = report ? onDone_ : nullptr;
  close(500, [cb, s = status] {
    if (cb) cb(s);
  });
}

}  // namespace app
