#include "view/screens/terminal/ThiefAlertLayer.h"

#include "run/Request.h"
#include "run/Startup.h"
#include "model/terminal/Protocol.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/layer/WebBox.h"
#include "view/ui/panel/TextBar.h"
#include "view/ui/text/Text.h"

namespace app {

ThiefAlertLayer::ThiefAlertLayer(App& app, std::string serviceAddress, std::function<void()> callback)
    : ModalLayer(app, "ThiefAlertLayer"), callback_(std::move(callback)) {
  const Layout l = uikit::layoutOf(app);
  const double headerH = 200, footerH = buttomBottomH;
  bg_ = &makeBg(app, *this, boxW, boxH, "white", 1);

  list_ = &insert(std::make_unique<ScrollBox>(app, boxW, boxH - headerH - footerH), "scrollBox");
  list_->y = headerH;
  list_->add(std::make_unique<Text>(app,
                                    Value("Мгновенное отключение любой из ваших точек в случае прохищения "
                                          "устройства. \n\nДля повторного входа на заблокированном устройстве - "
                                          "введите заново логин и пароль."),
                                    l.getContentW(), "lobbyComment", HAlign::Left),
             "descrTxt", true, 60);

  header_ = &insert(std::make_unique<TextBar>(app, boxW, headerH, Value("Кого отключить?"), "mainHeaderWhite",
                                              "mainHeaderBgColorStats"),
                    "header");

  footer_ = &insert(std::make_unique<eng::Group>(), "footer");
  const double bw = boxW / 2 - 1;
  auto& bCancel = footer_->insert(
      std::make_unique<Button>(app, Value("<"), bw, footerH, "buttonBottom",
                               eng::live(this, [](ThiefAlertLayer& t, const Value&) { t.remove(true); })),
      "bCancel");
  App* a = &app;
  auto& bCabinet = footer_->insert(
      std::make_unique<Button>(app, Value("Сменить пароли"), bw, footerH, "buttonBottom2",
                               eng::live(this,
                                         [a](ThiefAlertLayer& t, const Value&) {
                                           if (t.isClosing()) return;
                                           openLayer<WebBox>(*a, a->settings.cabinetUrl, "buttonBottom2");
                                         })),
      "bCabinet");
  bCabinet.x = bw + 1;
  bCancel.y = bCabinet.y = boxH - footerH;

  RequestString(app, *this, serviceAddress, stolenDeviceBody(app.terminal->userToken),
                [this](const std::string& reply) { replied(reply); });
  fadeIn(500);
}

void ThiefAlertLayer::replied(const std::string& text) {
  auto r = judgeStolenDeviceReply(text);
  // This test stands before the isClosing() one, so a block still logs out while the panel is
  // fading away.
  if (r.status == StolenDeviceReply::Status::Fail) {
    // The service has blocked this device: out, whatever the panel was doing.
    remove(false);
    // If the panel was already closing, remove(false) did nothing and the earlier call's choice
    // about the callback stands; the logout follows either way.
    doLogout(app_, kStolenText);
    return;
  }
  // A closing panel gets no new buttons, and a reply that is neither Ok nor Fail leaves just the
  // explanation.
  if (r.status != StolenDeviceReply::Status::Ok || isClosing()) return;
  const Layout l = uikit::layoutOf(app_);
  int n = 0;
  for (auto& user : r.list) {
    ++n;
    // A user's button has no action: what disabling one would send is not defined.
    list_->add(std::make_unique<Button>(app_, Value(memberText(user, "name")), l.getContentW(), buttomBottomH,
                                        "banButtonActive", nullptr, Value(memberText(user, "login"))),
               "but" + std::to_string(n), true, n == 1 ? 60 : 20);
  }
  list_->ok();
}

void ThiefAlertLayer::remove(bool instant) {
  if (isClosing()) return;
  // With instant set the copy is empty and the closure skips it. The flag affects the callback
  // alone: the fade lasts 500 in both cases.
  auto cb = instant ? nullptr : callback_;
  close(
      500,
      [cb] {
        if (cb) cb();
      },
      true);
}

}  // namespace app
