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
  eng::Weak<MenuBrowseFolders> self = this;
  backButton(W / 10 - 40, (100 - 150) / 2.0, 80, 150, [self](const Value&) {
    if (auto* s = self.get()) s->back();
  });
  showHeaders();
}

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
  eng::Weak<MenuBrowseFolders> self = this;
  for (size_t i = 0; i < sections_.size(); ++i)
    row(sections_[i].header, true, [self, i] {
      if (auto* s = self.get()) s->showSection(i);
    });
  scroll_->ok();
}

void MenuBrowseFolders::showSection(size_t index) {
  if (index >= sections_.size()) return;
  inSection_ = true;
  scroll_->clear();
  eng::Weak<MenuBrowseFolders> self = this;
  for (const auto& entry : sections_[index].entries) {
    // Only what the light lists offer: active entries with an option on.
    if (holdsId(chosen_, entry.value("id", Value())) || !isActive(entry) || !hasOnOption(entry)) continue;
    row(entry, false, [self, entry] {
      auto* s = self.get();
      if (!s) return;
      openWindow<ChooseRecWin>(s->host(), s->app_, entry,
                               [self](const std::string& verdict, const MenuChoice& c) {
                                 auto* t = self.get();
                                 if (!t) return;
                                 t->showHeaders();
                                 if (verdict == "ok" && t->done_) t->done_("add", c);
                               });
    });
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
