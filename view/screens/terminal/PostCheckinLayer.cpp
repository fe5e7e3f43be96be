/*
 * Shows a question with two buttons and turns the tap into a number for the callback. Both buttons
 * share one handler and differ only in the value they carry. An answer is stored before closing,
 * because closing copies the status; the back key closes directly and so reports the initial 0.
 */
#include "view/screens/terminal/PostCheckinLayer.h"

#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/text/Text.h"

namespace app {

PostCheckinLayer::PostCheckinLayer(App& app, const std::vector<std::string>& texts, std::function<void(int)> callback)
    : ModalLayer(app, "PostCheckinLayer"), callback_(std::move(callback)) {
  // Keeps a short list from being read past its end: with the question alone, both buttons have
  // empty labels.
  auto text = [&](size_t i) { return i < texts.size() ? texts[i] : std::string(); };
  const Layout l = uikit::layoutOf(app);
  const double bh = buttomBottomH;
  bg_ = &makeBg(app, *this, boxW, boxH, "white", 1);

  question_ = &insert(std::make_unique<Text>(app, Value(text(0)), l.getContentW(), "alertText", HAlign::Center),
                      "questionTxt");
  question_->x = (boxW - question_->width()) / 2;
  // The question's middle lies half a button height above the box's middle: a box of 1000, a
  // button of 100 and a text of 200 put its top at 350.
  question_->y = boxH / 2 - bh / 2 - question_->height() / 2;

  auto pick = eng::live(this, [](PostCheckinLayer& p, const Value& n) { p.answer(n.get<int>()); });
  footer_ = &insert(std::make_unique<eng::Group>(), "footer");
  const double bw = (l.getContentW() - 40) / 2;
  auto& bOk = footer_->insert(std::make_unique<Button>(app, Value(text(1)), bw, bh, "buttonCheckOk", pick, Value(1)),
                              "bOk");
  auto& bCancel = footer_->insert(
      std::make_unique<Button>(app, Value(text(2)), bw, bh, "buttonCheckCancel", pick, Value(2)), "bCancel");
  bOk.x = (boxW - (2 * bw + 40)) / 2;
  bCancel.x = bOk.x + bw + 40;
  bOk.y = bCancel.y = boxH - 1.5 * bh;

  fadeIn(500);
  listenBack();
}

void PostCheckinLayer::answer(int n) {
  // The first answer stands; a tap during the fade changes nothing.
  if (isClosing()) return;
  status = n;
  remove();
}

void PostCheckinLayer::remove() {
  close(500, [cb = callback_, s = status] {
    if (cb) cb(s);
  });
}

}  // namespace app
