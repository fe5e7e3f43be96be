/*
 * Shows a question with two buttons and reduces each way of leaving the box to one number. A
 * button goes through choose(), which records its number before remove() starts the fade; the back
 * key calls remove() directly and so leaves choice at 0.
 */
#include "view/ui/layer/TwoOptionsBox.h"

#include "main/Layout.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/text/Text.h"

namespace app {

TwoOptionsBox::TwoOptionsBox(App& app, const std::vector<std::string>& texts, std::function<void(int)> callback)
    : ModalLayer(app, "TwoOptionsBox"), callback_(std::move(callback)) {
  // An index past the end gives an empty string, so a short list is never read out of range.
  auto text = [&](size_t i) { return i < texts.size() ? texts[i] : std::string(); };
  const Layout l = uikit::layoutOf(app);
  bg_ = &makeBg(app, *this, boxW, boxH, "white", 1);

  question_ = &insert(std::make_unique<Text>(app, Value(text(0)), l.getContentW(), "alertText", HAlign::Center),
                      "questionTxt");
  question_->x = (boxW - question_->width()) / 2;
  question_->y = (boxH - question_->height()) / 2;

  footer_ = &insert(std::make_unique<eng::Group>(), "footer");
  const double margin = boxW / 20;
  // Two margins and the gap of 15 come off before halving. With boxW 640 the margin is 32 and w is
  // (640 - 64 - 15) / 2 = 280.5; the second button then runs from 327.5 to 608, again 32 from the
  // edge.
  const double w = (boxW - 2 * margin - 15) / 2, h = buttomBottomH;
  // One handler serves both buttons: the Value given to each, 1 or 2, arrives here as n.
  auto pick = eng::live(this, [](TwoOptionsBox& b, const Value& n) { b.choose(n.get<int>()); });

  ok_ = &footer_->insert(std::make_unique<Button>(app, Value(text(1)), w, h, "buttonBottomRound", pick, Value(1)),
                         "bOk");
  cancel_ = &footer_->insert(
      std::make_unique<Button>(app, Value(text(2)), w, h, "buttonBottom2Round", pick, Value(2)), "bCancel");
  ok_->x = margin;
  cancel_->x = margin + w + 15;
  ok_->y = cancel_->y = boxH - margin - h;

  fadeIn();
  listenBack();
}

void TwoOptionsBox::choose(int n) {
  // Without this a tap during the fade would change choice after the callback's copy was taken,
  // and the two would differ.
  if (isClosing()) return;
  choice = n;
  remove();
}

void TwoOptionsBox::remove() {
  // The choice is fixed once the box starts closing.
  close(500, [cb = callback_, c = choice] {
    if (cb) cb(c);
  });
}

}  // namespace app
