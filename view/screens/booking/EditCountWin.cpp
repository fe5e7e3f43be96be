/*
 * Asks for one count and returns it together with a parameter that the window carries through
 * unread. The constructor prefills and focuses the field; "Отмена" closes without a report, and
 * ok() closes first and reports after.
 */
#include "view/screens/booking/EditCountWin.h"

#include "engine/host/Runtime.h"
#include "main/Money.h"
#include "run/App.h"
#include "view/ui/button/Button.h"
#include "view/ui/text/TextField.h"

namespace app::booking {

EditCountWin::EditCountWin(App& app, double count, Done done, Value param)
    : Window(app, "EditCountWin"), done_(std::move(done)), param_(std::move(param)) {
  double W = L.getScreenW(), cw = L.getContentW();
  FieldOptions num;
  num.inputType = "number";
  num.owner = this;
  num.name = "countField";
  auto& c = TextField(app_, numberText(count), cw, 100, 60, "Количество", num);
  c.x = (W - cw) / 2;
  c.y = 120;
  count_ = &c;
  app_.rt.native.keyboard().setFocus(&c);

  // The two buttons and the gap of 10 span the content width, and they start at 120 + 100 + 30 =
  // 250.
  double bw = (cw - 10) / 2;
  auto& cancel =
      insert(std::make_unique<Button>(app_, "Отмена", bw, buttomBottomH, "bottomMenuButton",
                                      eng::live(this, [](EditCountWin& s, const Value&) { s.close(); })),
             "bCancel");
  auto& okB = insert(std::make_unique<Button>(app_, "OK", bw, buttomBottomH, "bottomMenuButton",
                                              eng::live(this, [](EditCountWin& s, const Value&) { s.ok(); })),
                     "bOk");
  cancel.x = (W - cw) / 2;
  okB.x = cancel.x + bw + 10;
  cancel.y = okB.y = c.y + 100 + 30;
}

// Just an empty field is refused here. Text without a digit passes, and the callback then gets no
// number, so it has to handle that case. The callback and the parameter are copied out before
// close(), as the call after it must not lean on the window.
void EditCountWin::ok() {
  auto* c = count_.get();
  if (!c) return;
  if (c->text().empty()) {
    if (app_.Inf) app_.Inf->say("Введите количество", "critic");
    return;
  }
  auto n = clearNumber(c->text());
  auto done = done_;
  Value param = param_;
  close();
  if (done) done(n, param);
}

}  // namespace app::booking
