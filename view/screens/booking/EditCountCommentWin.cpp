/*
 * Lets the user edit a count and a comment, then hands both to a callback. The constructor fills
 * the fields from the given count and the record's "comm" and puts the focus on the count.
 * "Отмена" closes the window with no report, while ok() checks the count, closes and then calls
 * done_.
 */
#include "view/screens/booking/EditCountCommentWin.h"

#include "engine/host/Runtime.h"
#include "main/Money.h"
#include "run/App.h"
#include "view/ui/button/Button.h"
#include "view/ui/text/TextField.h"

namespace app::booking {

EditCountCommentWin::EditCountCommentWin(App& app, double count, Done done, const Value& record)
    : Window(app, "EditCountCommentWin"), done_(std::move(done)) {
  // The rows stack from y = 120: the comment starts at 120 + 100 + 20 = 240 and the buttons at
  // 360. With cw = 600 each button is 295 wide, so two of them and the gap of 10 fill the column.
  double W = L.getScreenW(), cw = L.getContentW();
  FieldOptions num;
  num.inputType = "decimal";
  num.owner = this;
  num.name = "countField";
  auto& c = TextField(app_, numberText(count), cw, 100, 60, "Количество", num);
  FieldOptions text;
  text.owner = this;
  text.name = "commentField";
  std::string comm = record.is_object() ? toText(record.value("comm", Value(""))) : "";
  auto& m = TextField(app_, comm, cw, 100, 60, "Комментарий", text);
  c.x = m.x = (W - cw) / 2;
  c.y = 120;
  m.y = c.y + 100 + 20;
  count_ = &c;
  comment_ = &m;
  app_.rt.native.keyboard().setFocus(&c);

  double bw = (cw - 10) / 2, y = m.y + 100 + 20;
  auto& cancel = insert(
      std::make_unique<Button>(app_, "Отмена", bw, buttomBottomH, "bottomMenuButton",
                               eng::live(this, [](EditCountCommentWin& s, const Value&) { s.close(); })),
      "bCancel");
  auto& okB =
      insert(std::make_unique<Button>(app_, "OK", bw, buttomBottomH, "bottomMenuButton",
                                      eng::live(this, [](EditCountCommentWin& s, const Value&) { s.ok(); })),
             "bOk");
  cancel.x = (W - cw) / 2;
  okB.x = cancel.x + bw + 10;
  cancel.y = okB.y = y;
}

// An empty count keeps the window open with a notice; an empty comment is accepted. The number,
// the comment and the callback are taken into locals first, so nothing after close() reads the
// window's members.
void EditCountCommentWin::ok() {
  auto* c = count_.get();
  if (!c) return;
  if (c->text().empty()) {
    if (app_.Inf) app_.Inf->say("Введите количество", "critic");
    return;
  }
  double n = onlyNumbers(c->text());
  std::string comm = comment_.get() ? comment_.get()->text() : "";
  auto done = done_;
  close();
  if (done) done(n, comm);
}

}  // namespace app::booking
