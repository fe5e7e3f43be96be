/*
 * Turns one goods entry into a menu choice in two steps: the window shows up to two options side
 * by side, and a tap leads through choose to askCount, which opens the count window. The count
 * comes back as a MenuChoice or as nothing, and finish closes the option window and reports "ok"
 * or "cancel".
 */
#include "view/screens/booking/ChooseRecWin.h"

#include "main/Money.h"
#include "main/Narrow.h"
#include "model/booking/Goods.h"
#include "model/booking/Vocabulary.h"
#include "run/App.h"
#include "view/screens/booking/EditCountCommentWin.h"
#include "view/ui/text/Text.h"

namespace app::booking {

void askCount(App& app, eng::Group& host, const Value& entry, int option,
              std::function<void(std::optional<MenuChoice>)> answer) {
  Value copy = entry;
  openWindow<EditCountCommentWin>(
      host, app, 1,
      [copy, option, answer](double count, const std::string& comm) {
        // A count of 0 answers with no choice, which choose reports as "cancel".
        if (count == 0) {
          answer(std::nullopt);
          return;
        }
        MenuChoice c;
        c.id = copy.value("id", Value());
        c.option = option;
        c.count = count;
        c.obj = copy;
        c.obj["comm"] = comm;
        answer(c);
      },
      copy);
}

ChooseRecWin::ChooseRecWin(App& app, const Value& entry, Done done)
    : Window(app, "ChooseRecWin"),
      copy_(entry.is_object() ? entry : Value::object()),
      done_(std::move(done)) {
  double W = L.getScreenW(), H = L.getScreenH(), cw = L.getContentW();
  band(80, "roomsFooterBg");
  backButton(10, 10, W / 5 - 20, 60,
             eng::live(this, [](ChooseRecWin& s, const Value&) { s.finish("cancel", {}); }));
  auto& name = insert(
      std::make_unique<Text>(app_, toText(copy_.value("name", Value(""))), cw, "lobbyText", HAlign::Center),
      "name");
  name.x = (W - cw) / 2;
  name.y = 112;

  const Value opts = copy_.value("options", Value::array());
  // Options that are not an array give no tiles, and entries past the second are ignored.
  int n = opts.is_array() ? std::min<int>(2, static_cast<int>(opts.size())) : 0;
  double top = name.y + name.height(), space = H - top;
  double bw = (cw - 80) / 2, bh = 0.8 * space;
  // Centres the row of tiles: with cw = 1000 each is 460 wide, so two and their gap take 960, and
  // a single one sits in the middle.
  double x0 = (W - (n * bw + (n - 1) * 40)) / 2;
  for (int i = 0; i < n; ++i) {
    const Value& o = opts[static_cast<size_t>(i)];
    // A skipped entry leaves its slot empty, so the other tile keeps its place and its option
    // number.
    if (!o.is_object()) continue;
    auto& g = insert(std::make_unique<eng::Group>(), "option" + std::to_string(i + 1));
    g.x = x0 + i * (bw + 40);
    g.y = top + (space - bh) / 2;
    auto& r = g.insert(std::make_unique<eng::Rect>(bw, bh, 16), "bg");
    r.fill = themePaint(app_, "gray");
    r.alpha = 0.1;
    std::string amount = toText(o.value("val", Value(0))) + " " +
                         unitName(narrow<int>(onlyNumbers(o.value("unit", Value(1)))).value_or(0));
    auto& t1 =
        g.insert(std::make_unique<Text>(app_, amount, bw, "optionButtonText1", HAlign::Center), "amount");
    auto& t2 = g.insert(std::make_unique<Text>(app_, toText(o.value("price", Value(0))) + " ₽", bw,
                                               "optionButtonText2", HAlign::Center),
                        "price");
    double th = t1.height() + 40 + t2.height();
    t1.y = (bh - th) / 2;
    t2.y = t1.y + t1.height() + 40;
    int option = i + 1;
    r.onTap = eng::live(this, [option](ChooseRecWin& s, const eng::TapEvent&) {
      s.choose(option);
      return true;
    });
  }
}

void ChooseRecWin::opened() {
  auto on = onOptions(copy_);
  if (on.size() == 1) choose(on[0]);
}

void ChooseRecWin::choose(int option) {
  // Either answer also ends this window; a count of 0 does not lead back to the options.
  askCount(app_, host(), copy_, option, eng::live(this, [](ChooseRecWin& s, std::optional<MenuChoice> c) {
             if (c)
               s.finish("ok", *c);
             else
               s.finish("cancel", {});
           }));
}

void ChooseRecWin::finish(const std::string& verdict, const MenuChoice& choice) {
  // Copied before close so that the callback can run without reading a member of a window that may
  // be gone.
  auto done = done_;
  close();
  if (done) done(verdict, choice);
}

}  // namespace app::booking
