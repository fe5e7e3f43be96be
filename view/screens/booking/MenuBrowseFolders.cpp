/*
 * Walks the user from section headers to a section's entries and on to ChooseRecWin, with both
 * lists shown in turn in one scroll box. inSection_ tells back() which list is up: from the
 * entries it returns to the headers, from the headers it closes. Unlike MenuBrowse, it neither
 * adds the id to chosen_ nor closes itself after a choice; its callback does both.
 */
#include "view/screens/booking/MenuBrowseFolders.h"

#include "run/App.h"
#include "view/screens/booking/ChooseRecWin.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/text/Text.h"

namespace app::booking {

MenuBrowseFolders::MenuBrowseFolders(App& app, const Value& goods, Done done, ChosenIds chosen)
    : Window(app, "MenuBrowseFolders"),
      sections_(sections(goods)),
      done_(std::move(done)),
      chosen_(std::move(chosen)) {
  double W = L.getScreenW(), H = L.getScreenH();
  auto& scroll = insert(std::make_unique<ScrollBox>(app_, W, H - 100), "scroll");
  scroll.y = 100;
  scroll_ = &scroll;
  band(100, "roomsHeaderBgLight");
  title("Добавить в меню", 100, "calOrderHeaderSmall");
  backButton(W / 10 - 40, (100 - 150) / 2.0, 80, 150,
             eng::live(this, [](MenuBrowseFolders& s, const Value&) { s.back(); }));
  showHeaders();
}

// The text is made before its plate because the plate's height comes from it. A name that takes 56
// in height gives a plate of 96, with the text 20 below its top.
void MenuBrowseFolders::row(const Value& rec, bool header, std::function<void()> onTap) {
  double cw = L.getContentW();
  auto g = std::make_unique<eng::Group>();
  auto name = std::make_unique<Text>(app_, toText(rec.value("name", Value(""))), cw - 64,
                                     header ? "recordListHeader" : "recordListText");
  double h = name->height() + 40;
  auto& bg = g->insert(std::make_unique<eng::Rect>(cw, h, 12), "bg");
  bg.fill = themePaint(app_, header ? "recordListHeaderBg" : "recordListTextBg");
  bg.alpha = header ? 0.2 : 1;
  auto& t = g->insert(std::move(name), "name");
  t.x = 32;
  t.y = (h - t.height()) / 2;
  bg.onTap = [onTap](const eng::TapEvent&) {
    onTap();
    return true;
  };
  scroll_->add(std::move(g), "", true, 30);
}

void MenuBrowseFolders::showHeaders() {
  inSection_ = false;
  scroll_->clear();
  for (size_t i = 0; i < sections_.size(); ++i)
    row(sections_[i].header, true, eng::live(this, [i](MenuBrowseFolders& s) { s.showSection(i); }));
  scroll_->ok();
}

void MenuBrowseFolders::showSection(size_t index) {
  // An index past the last section leaves the current list as it is.
  if (index >= sections_.size()) return;
  inSection_ = true;
  scroll_->clear();
  for (const auto& entry : sections_[index].entries) {
    // Only what the light lists offer: active entries with an option on.
    if (holdsId(chosen_, entry.value("id", Value())) || !isActive(entry) || !hasOnOption(entry)) continue;
    // The entry is captured by value, so the tap does not depend on the loop's reference.
    row(entry, false, eng::live(this, [entry](MenuBrowseFolders& s) {
          openWindow<ChooseRecWin>(
              s.host(), s.app_, entry,
              eng::live(&s, [](MenuBrowseFolders& t, const std::string& verdict, const MenuChoice& c) {
                // The headers return on any verdict, and before done_ is called, because the
                // callback may close this chooser, as MenuList::added() does. Nothing of the
                // window is used after that call.
                t.showHeaders();
                if (verdict == "ok" && t.done_) t.done_("add", c);
              }));
        }));
  }
  scroll_->ok();
}

void MenuBrowseFolders::back() {
  if (inSection_)
    showHeaders();
  else
    close();
}

}  // namespace app::booking
