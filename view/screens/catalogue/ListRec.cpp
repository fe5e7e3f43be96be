/*
 * Draws catalogue entries as rows or square plates that can be redrawn in place. Both kinds follow
 * one course in makeContents(): keep the entry in `data`, make the background once, replace the
 * "cont" group, lay the tap button over it and set the dimming. The order counts, because
 * setActive() works on the new "cont" and the button has to be added after the contents. Texts
 * come from recordTitle() and priceLine(), which don't depend on the display objects.
 */
#include "view/screens/catalogue/ListRec.h"

#include "run/App.h"
#include "main/Layout.h"
#include "main/Texts.h"
#include "model/catalogue/itemObjects.h"
#include "view/screens/catalogue/PictureUpload.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/content/Pic.h"
#include "view/ui/panel/ScrollFade.h"
#include "view/ui/text/Text.h"

namespace app {

// Cuts first, then changes single bytes. In UTF-8 the bytes of other scripts lie outside a to z,
// so "Pizza Мясная" becomes "PIZZA Мясная" with its Cyrillic part intact.
std::string recordTitle(const Value& name, size_t limit) {
  std::string s = trimString(name, limit);
  // Only Latin letters: other scripts keep their letters as typed.
  for (auto& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

std::string priceLine(const App& app, const Value& entry, std::optional<int> count) {
  auto p = entry.find("price");
  // A missing, null or empty price gives no line at all.
  if (p == entry.end() || p->is_null() || toText(*p).empty()) return "";
  const std::string price = toText(*p);
  // Tests whether a count was given, not its value: a count of 0 still takes this branch. The
  // price is shown as written, but enters the sum as a number, or as 0 if it can't be read as one;
  // "49.5" with 3 gives a sum of 148.5.
  if (count) {
    double sum = toNumber(*p).value_or(0) * *count;
    return std::to_string(*count) + " x" + price + " = " + numberText(sum) + " руб.";
  }
  auto it = entry.find("item");
  std::string word = it == entry.end() ? "" : itemWord(app.catalogue->itemObjects, toNumber(*it).value_or(0));
  return word + " • " + price + " ₽";
}

// Null when the entry has no id.
Value ListRecBase::itemId() const { return data.contains("id") ? data["id"] : Value(); }

// Dims only "cont", so call it after freshContent(): a new group starts without the dimming.
void ListRecBase::setActive(const Value& state) {
  const bool on = state == Value(true) || toText(state) == "1";
  if (auto* c = find("cont")) {
    c->alpha = on ? 1 : 0.3;
    c->inactiveLook = !on;
  }
}

eng::Group& ListRecBase::freshContent() {
  if (auto* old = find("cont")) removeChild(old);
  return uikit::add(*this, std::make_unique<eng::Group>(), "cont");
}

// Made anew at each rebuild so that it again comes after the fresh contents. The handler reads
// `data` at the time of the tap and so passes on the latest entry.
void ListRecBase::tapArea(double width, double height) {
  if (auto* old = find("bgTap")) removeChild(old);
  auto& tap = uikit::add(*this,
                         std::make_unique<Button>(app_, "", width, height, "basicButton",
                                                  eng::live(this,
                                                            [](ListRecBase& s, const Value&) {
                                                              if (s.onTap_) s.onTap_(s.data);
                                                            })),
                         "bgTap");
  tap.alpha = 0.01;
}

// The base class can't build the contents, as makeContents() is pure virtual there, so each
// constructor calls it itself. A class derived from this one would still get this version during
// construction.
ListRec::ListRec(App& app, const Value& entry, OnTap onTap, int level, bool remote, std::optional<int> count)
    : ListRecBase(app, std::move(onTap), level, remote) {
  makeContents(entry, count);
}

void ListRec::makeContents(const Value& entry, std::optional<int> count) {
  data = entry;
  auto L = uikit::layoutOf(app_);
  // For a screen 720 wide: s = 288 - 12 = 276, rowH = 288, textW = 720 - 24 - 276 - 40 = 380. The
  // text column then starts at 11 + 276 + 40 = 327 and ends at 707, inside the screen.
  const double W = L.getScreenW(), s = W * 0.4 - 12, rowH = s + 12, textW = (W - 24 - s) - 40;
  // The background depends on the screen and not on the entry, so it survives a rebuild.
  if (!find("bg")) {
    auto bg = std::make_unique<eng::Rect>(L.getContentW(), rowH);
    bg->cornerRadius = 6;
    bg->alpha = 0.01;
    uikit::add(*this, std::move(bg), "bg");
  }
  auto& cont = freshContent();
  auto& pic = uikit::add(cont, std::make_unique<Pic>(app_, catalogueIcon(entry), s, s, 0, remote_), "pic");
  pic.x = 11;
  pic.y = 6;
  pic.setBorder(1, "picRecBgColor", 0.1);
  auto& col = uikit::add(cont, std::make_unique<eng::Group>(), "txt");
  auto& header = uikit::add(
      col, std::make_unique<Text>(app_, recordTitle(entry.value("name", Value("")), 160), textW, "picRecTxt"),
      "header");
  double bottom = header.height();
  std::string second;
  double gap = 0;
  if (level_ == 1) {
    second = toText(entry.value("descr", Value("")));
    gap = 6;
  } else {
    second = priceLine(app_, entry, count);
    gap = 20;
  }
  if (!second.empty()) {
    auto& sub = uikit::add(
        col, std::make_unique<Text>(app_, trimString(Value(second), 100), textW, "picRecTxtSmall"), "descr");
    sub.alpha = 0.8;
    sub.y = header.height() + gap;
    bottom = sub.y + sub.height();
  }
  col.x = pic.x + s + 40;
  // `bottom` is the height of the header alone or of both lines with their gap. A header of 60, a
  // gap of 20 and a line of 30 make 110, so in a row of 288 the column starts at 89.
  col.y = (rowH - bottom) / 2;
  tapArea(W, rowH);
  // An entry without isActive counts as active.
  setActive(entry.value("isActive", Value("1")));
}

// side_ is set before the body runs, and makeContents() relies on it for all its sizes.
ListRecBox::ListRecBox(App& app, const Value& entry, double side, OnTap onTap, int level, bool remote)
    : ListRecBase(app, std::move(onTap), level, remote), side_(side) {
  makeContents(entry, std::nullopt);
}

void ListRecBox::makeContents(const Value& entry, std::optional<int>) {
  data = entry;
  if (!find("bg")) {
    auto bg = std::make_unique<eng::Rect>(side_, side_);
    bg->cornerRadius = 6;
    bg->alpha = 0.01;
    uikit::add(*this, std::move(bg), "bg");
  }
  auto& cont = freshContent();
  auto& pic =
      uikit::add(cont, std::make_unique<Pic>(app_, catalogueIcon(entry), side_, side_, 0, remote_), "pic");
  pic.setBorder(1, "picRecBgColor", 0.1);
  // Built before the shade, which takes its size from the name's height, but added after it so
  // that the name lies on top.
  auto name = std::make_unique<Text>(app_, recordTitle(entry.value("name", Value("")), 100), side_,
                                     "picRecTxt", HAlign::Center, "white");
  const double nameH = name->height();
  // The fade shade under the name keeps it readable on any picture.
  auto shade = std::make_unique<ScrollFade>(app_, side_, std::min(side_, 5 * nameH), "shadeFadePic");
  shade->y = side_ - shade->height();
  uikit::add(cont, std::move(shade), "shade");
  auto& n = uikit::add(cont, std::move(name), "name");
  // Leaves a fifth of the name's height free below it. With a side of 360 and a name 40 high, the
  // shade covers the lowest 200 and the name starts at 360 - 48 = 312, ending 8 above the edge.
  n.y = side_ - 1.2 * nameH;
  tapArea(side_, side_);
  setActive(entry.value("isActive", Value("1")));
}

}  // namespace app
