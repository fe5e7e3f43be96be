/*
 * Runs the catalogue around a DataBrowser that exists only once the data has loaded. create sets
 * up the background, header and bars, then loadCatalogue fetches the data and loaded puts the
 * browser between them. The browser reports back through two callbacks: one switches the
 * administrator's bars, the other opens an entry's card. A card works on a copy, and its result
 * returns through editWin_cb, which applies it to the browser.
 */
#include "view/screens/catalogue/CatalogueScreen.h"

#include "engine/display/Picture.h"
#include "engine/host/Runtime.h"
#include "run/App.h"
#include "controller/file/Files.h"
#include "main/Layout.h"
#include "run/Navigation.h"
#include "run/Request.h"
#include "model/leisure/Results.h"
#include "view/screens/catalogue/CategoryInfo.h"
#include "view/screens/catalogue/DataBrowser.h"
#include "view/screens/catalogue/ObjectInfo.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/ButtonPic.h"
#include "view/ui/layer/PhonePanel.h"
#include "view/ui/panel/TextBar.h"

namespace app::screens {

namespace {

std::unique_ptr<eng::Rect> line(double w, double h) {
  auto r = std::make_unique<eng::Rect>(w, h);
  r->fill = eng::Paint::solid({1, 1, 1, 1});
  return r;
}

}  // namespace

// Looked up by name on each call, because loaded replaces the browser. Null before the first load
// and once the view is gone, so callers must test it.
DataBrowser* CatalogueScreen::browser() const {
  auto* v = view_.get();
  return v ? dynamic_cast<DataBrowser*>(v->find("browser")) : nullptr;
}

void CatalogueScreen::create(eng::Group& view, const nlohmann::json&) {
  view_ = &view;
  if (app_.leisure->resultsDB) app_.leisure->resultsDB->addScore("init");
  auto L = uikit::layoutOf(app_);
  const double W = L.getScreenW(), H = L.getScreenH();
  if (dressing_ == Dressing::Catalog) {
    // If the picture cannot be loaded, the screen goes on without a background.
    if (auto bg = eng::Picture::fromFile(app_.rt.fs.path("data/img/bg2.jpg", eng::Dir::Resource))) {
      bg->setWidth(W);
      bg->setHeight(H);
      uikit::add(view, std::move(bg), "bg");
    }
  } else {
    auto bg = std::make_unique<eng::Rect>(W, H);
    bg->fill = uikit::gradientPaint(app_, "vineScreenBg");
    uikit::add(view, std::move(bg), "bg");
  }
  double top = 0;
  if (dressing_ == Dressing::Pizza) {
    auto& header = uikit::add(
        view,
        std::make_unique<TextBar>(app_, W, 120, "Наш каталог", "mainHeader",
                                  app_.settings.admin ? "mainHeaderBgColorAdmin" : "mainHeaderBgColor"),
        "header");
    auto& l = uikit::add(view, line(W, 1), "headerLine");
    l.y = header.height() - 1;
    top = header.height();
  }
  // The browser's place has to be fixed before loadCatalogue, which can reach loaded before it
  // returns.
  browserY_ = top;
  browserH_ = H - top - buttomBottomH;
  bottomBar(view);
  auto& l = uikit::add(view, line(W, dressing_ == Dressing::Catalog ? 1 : 4), "bottomLine");
  // The thin line lies on the bar's top edge; the 4-high one sits just above the bar.
  l.y = dressing_ == Dressing::Catalog ? H - buttomBottomH : H - buttomBottomH - 4;
  loadCatalogue();
}

// Visitors get a single bar with back, basket and call. An administrator gets two in the same
// place, one for the list of sections and one for an open section, and updateControls_callback
// shows one of them at a time.
void CatalogueScreen::bottomBar(eng::Group& view) {
  auto L = uikit::layoutOf(app_);
  const double W = L.getScreenW(), H = L.getScreenH(), y = H - buttomBottomH;
  App* a = &app_;
  auto back = [this](const Value&) { back_action(); };
  if (!app_.settings.admin) {
    auto& row = uikit::add(view, std::make_unique<eng::Group>(), "bottomBar");
    row.y = y;
    auto& bBack =
        uikit::add(row, std::make_unique<ButtonPic>(app_, "back", W / 3, buttomBottomH, back), "back");
    auto& bWallet = uikit::add(row,
                               std::make_unique<ButtonPic>(app_, "wallet", W / 3, buttomBottomH,
                                                           [a](const Value&) { gotoScreen(*a, "basket"); }),
                               "wallet");
    auto& bCall = uikit::add(row,
                             std::make_unique<ButtonPic>(
                                 app_, "call", W / 3, buttomBottomH,
                                 [a](const Value&) { openLayer<PhonePanel>(*a, a->settings.callNumbers); }),
                             "call");
    bBack.x = 0, bWallet.x = W / 3, bCall.x = 2 * W / 3;
    return;
  }
  auto add = [this](const Value&) { add_action(); };
  auto& main = uikit::add(view, std::make_unique<eng::Group>(), "mainRow");
  main.y = y;
  auto& mBack =
      uikit::add(main, std::make_unique<ButtonPic>(app_, "back", W / 2, buttomBottomH, back), "back");
  auto& mPlus =
      uikit::add(main, std::make_unique<ButtonPic>(app_, "plus", W / 2, buttomBottomH, add), "plus");
  mBack.x = 0, mPlus.x = W / 2;
  main.isVisible = false;  // the browser's first layout shows it
  auto& sec = uikit::add(view, std::make_unique<eng::Group>(), "sectionRow");
  sec.y = y;
  auto& sBack =
      uikit::add(sec, std::make_unique<ButtonPic>(app_, "back", W / 3, buttomBottomH, back), "back");
  auto& sEdit = uikit::add(sec,
                           std::make_unique<ButtonPic>(app_, "infoFolder", W / 3, buttomBottomH,
                                                       [this](const Value&) {
                                                         if (auto* b = browser())
                                                           if (b->curObj)
                                                             showObjectInfo(b->curObj, true, false);
                                                       }),
                           "infoFolder");
  sEdit.scale(0.8);
  auto& sPlus = uikit::add(sec, std::make_unique<ButtonPic>(app_, "plus", W / 3, buttomBottomH, add), "plus");
  sBack.x = 0, sEdit.x = W / 3, sPlus.x = 2 * W / 3;
  sec.isVisible = false;
  // Set for the administrator alone; in visitor mode both stay empty.
  mainRow_ = &main;
  sectionRow_ = &sec;
}

void CatalogueScreen::loadCatalogue() {
  // The browser keeps the data set alive; a local file reports before the
  // data set is made, so that report is taken up once it is.
  auto made = std::make_shared<std::weak_ptr<JsonData>>();
  // Set when the report comes while the constructor of JsonData is still running: made is empty
  // then, so there is no shared pointer to pass on. made holds the data weakly, so the callback
  // does not keep alive the data set it belongs to.
  auto early = std::make_shared<bool>(false);
  auto onLoaded = eng::whileAlive(*this, [this, made, early](JsonData&) {
    if (auto d = made->lock())
      loaded(d);
    else
      *early = true;
  });
  std::shared_ptr<JsonData> d;
  // The network comes first, and the local copy serves only when offline. Both use the same file
  // name, online with the storage address in front.
  if (isOnline(app_)) {
    d = std::make_shared<JsonData>(app_, app_.catalogue->connector.get(), app_.settings.storageUrl + JsonData::kFile, onLoaded);
  } else if (fileExists(app_.env, JsonData::kFile)) {
    d = std::make_shared<JsonData>(app_, app_.catalogue->connector.get(), JsonData::kFile, onLoaded);
  } else {
    // Without a network and a local copy: the first-run veil, then again.
    if (app_.blockScreen) app_.blockScreen->welcomeScreen(eng::live(this, &CatalogueScreen::loadCatalogue));
    return;
  }
  *made = d;
  // Published before loaded runs, so the controller is in place by the time the browser is built,
  // whichever way the report came.
  app_.catalogue->dataController = d;
  // Makes up for the report that came too soon; a later one finds made filled and calls loaded
  // itself.
  if (*early) loaded(d);
}

// May run again for the same screen. If the view is gone or the data did not load, whatever is
// shown stays as it is.
void CatalogueScreen::loaded(const std::shared_ptr<JsonData>& data) {
  auto* v = view_.get();
  if (!v || !data->loaded()) return;
  // The old browser leaves first, so the name "browser" stands for one child and browser() finds
  // the new one.
  if (auto* old = v->find("browser")) v->removeChild(old);
  auto L = uikit::layoutOf(app_);
  auto b = std::make_unique<DataBrowser>(app_, L.getScreenW(), browserH_, data,
                                         eng::live(this, &CatalogueScreen::showObjectInfo),
                                         eng::live(this, &CatalogueScreen::updateControls_callback));
  b->y = browserY_;
  // The insert puts the browser over the bars, so they are raised again. The order of the names
  // matters: each one lands above those before it, which leaves the lines over their bars.
  uikit::add(*v, std::move(b), "browser");
  // The bars stay above the browser.
  for (const char* n : {"bottomBar", "mainRow", "sectionRow", "bottomLine", "header", "headerLine"})
    if (auto* o = v->find(n)) o->toFront();
}

void CatalogueScreen::updateControls_callback(const std::string& state) {
  if (!app_.settings.admin) return;
  // "on" stands for an open section; any other state brings back the main bar.
  if (auto* m = mainRow_.get()) m->isVisible = state != "on";
  if (auto* s = sectionRow_.get()) s->isVisible = state == "on";
}

// From an open section, level 2, it returns to the sections; from any other level it leaves for
// the lobby. If no browser was ever built, it says so on the console and leaves too, so the user
// is not stuck.
void CatalogueScreen::back_action() {
  auto* b = browser();
  if (!b) {
    app_.console("СБОЙ НА СЕРВЕРЕ");
    gotoScreen(app_, "lobby");
    return;
  }
  if (b->getLevel() == 2)
    b->back();
  else
    gotoScreen(app_, "lobby");
}

void CatalogueScreen::add_action() {
  auto* b = browser();
  if (!b || !app_.catalogue->dataController) return;
  // The fields common to both kinds. The entry starts inactive and unnamed, with the default icon,
  // until the administrator edits it.
  Value fields = {{"id", app_.catalogue->dataController->uniqueId(90000000)},
                  {"isActive", "0"},
                  {"icon", Value::array({app_.settings.defaultIconUrl})},
                  {"content", Value::array()},
                  {"name", ""},
                  {"descr", ""}};
  RecordPtr entry;
  // The level decides what "plus" makes: a section at level 1, otherwise a good, which also needs
  // a price and an item count.
  if (b->getLevel() != 1) {
    fields["item"] = 1;
    fields["price"] = 0;
    entry = CatalogRecord::good(fields);
  } else {
    entry = CatalogRecord::section(fields);
  }
  b->add(entry);
  // Stored at once, hidden, as the card stores it when it opens.
  app_.catalogue->dataController->store();
}

// The bars go to the "off" state before the null test, so a call without an entry still resets
// them.
void CatalogueScreen::showObjectInfo(const RecordPtr& entry, bool section, bool isNew) {
  updateControls_callback("off");
  if (!entry) return;
  // The card works on a copy of the entry's members; what it reports comes back here.
  Value copy = Value::object();
  // Copies just the keys the entry has, so a good without a price reaches the card without one,
  // not with an invented value.
  auto keep = [&](std::initializer_list<const char*> keys) {
    for (const char* k : keys)
      if (auto it = entry->fields.find(k); it != entry->fields.end()) copy[k] = *it;
  };
  auto onResult = eng::live(this, &CatalogueScreen::editWin_cb);
  if (section) {
    // The section's content is left out of the copy, so the card's result does not carry an
    // outdated list of goods back.
    keep({"id", "name", "icon", "isActive"});
    openLayer<CategoryInfo>(app_, std::move(copy), onResult, isNew);
  } else {
    keep({"id", "name", "icon", "isActive", "price", "descr", "item"});
    openLayer<ObjectInfo>(app_, std::move(copy), onResult);
  }
}

// Applies a card's result by action name; an unknown action changes nothing. The section flag
// matters for "del" alone.
void CatalogueScreen::editWin_cb(const std::string& action, const Value& entry, bool section) {
  auto* b = browser();
  if (!b || !entry.is_object()) return;
  // Taken as text, with a missing id becoming an empty one.
  const std::string id = toText(entry.value("id", Value("")));
  if (action == "clone") {
    b->add(CatalogRecord::good(entry), true);
    if (app_.Inf) app_.Inf->say("Запись копирована");
  } else if (action == "update") {
    b->update(id, entry);
  } else if (action == "del") {
    // Removing a section means leaving it, so the browser goes back a level when the section is
    // open. A good is removed by id and the section stays open.
    if (section) {
      // At level 1 too: the plates are laid out again, so no deleted plate stays.
      if (b->getLevel() == 2)
        b->back(true);
      else
        b->showSections();
      if (app_.Inf) app_.Inf->say("Раздел удален");
    } else {
      b->del(id);
      if (app_.Inf) app_.Inf->say("Товар удален");
    }
  }
}

}  // namespace app::screens
