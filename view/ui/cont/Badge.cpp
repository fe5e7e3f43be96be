/*
 * Builds two kinds of round badge from a circle and texts that are measured before they are
 * placed. Badge keeps its text objects and changes the header in place, while BadgeText removes
 * its header or caption and builds a new one through the same methods its constructor uses. For
 * that reason header_ and txt_ always have to point at the current child.
 */
#include "view/ui/cont/Badge.h"

#include "controller/tween/Effects.h"
#include "run/App.h"
#include "view/ui/UiKit.h"
#include "view/ui/text/Text.h"

namespace app {

namespace {

constexpr double kFadeMs = 1500;

std::unique_ptr<eng::Circle> makeCircle(App& app, double d, const std::string& colorId) {
  auto c = std::make_unique<eng::Circle>(d / 2);
  c->fill = uikit::colorPaint(app, colorId);
  // The circle's position is its centre, so half the diameter puts its box at the origin: a
  // diameter of 200 gives radius 100 at (100, 100).
  c->x = d / 2;
  c->y = d / 2;
  return c;
}

// The parts of a header split at "|": the figure and the line under it.
std::pair<std::string, std::optional<std::string>> splitHeader(const std::string& text) {
  size_t bar = text.find('|');
  if (bar == std::string::npos) return {text, std::nullopt};
  std::string rest = text.substr(bar + 1);
  // Whatever follows a second bar is dropped: "5|a|b" gives "5" and "a". A text ending in its only
  // bar, such as "5|", gives an empty second part, not a missing one, so it still counts as split.
  return {text.substr(0, bar), rest.substr(0, rest.find('|'))};
}

}  // namespace

double badgeInnerWidth(double diameter) { return diameter > 80 ? diameter - 80 : diameter; }

Badge::Badge(App& app, const Value& header, const Value& subHeader, double diameter,
             const std::string& colorId)
    : d(diameter), inner(badgeInnerWidth(diameter)), app_(app) {
  const std::string h = toText(header);
  circle_ = &insert(makeCircle(app, d, h.empty() ? "badgeInactiveBg" : colorId), "circle");
  // txtGroup_ stays null from here on, which center and setHeader test before they touch it.
  if (h.empty()) return;
  auto g = std::make_unique<eng::Group>();
  auto& head =
      g->insert(std::make_unique<Text>(app, h, inner, "badgeTextHeaderSmall", HAlign::Center), "headerTxt");
  auto& sub =
      g->insert(std::make_unique<Text>(app, subHeader, inner, "badgeTextHeaderSubSmall", HAlign::Center),
                "headerSubTxt");
  sub.y = 1.3 * head.height();
  txtGroup_ = &insert(std::move(g), "txtGroup");
  center();
}

void Badge::center() {
  if (!txtGroup_) return;
  eng::Bounds b = txtGroup_->localBounds();
  // The group's bounds needn't start at 0, so their minimum is taken off. With d = 200 and bounds
  // from 10 to 110, x is 50 - 10 = 40 and the text spans 50 to 150.
  txtGroup_->x = (d - b.width()) / 2 - b.xMin;
  txtGroup_->y = (d - b.height()) / 2 - b.yMin;
}

void Badge::setHeader(const Value& text) {
  if (!txtGroup_) return;
  auto* head = dynamic_cast<Text*>(txtGroup_->find("headerTxt"));
  if (!head) return;
  head->updateTxt(text);
  center();
  // A fade still running ends first, so the new one runs from 0 to full alpha.
  fade_.cancel();
  txtGroup_->alpha = 1;
  fade_ = FadeInHeld(app_, *txtGroup_, 0, kFadeMs);
}

BadgeText::BadgeText(App& app, const Value& header, const Value& caption, double diameter,
                     const std::string& colorId, std::optional<Value> subText)
    : d(diameter), inner(badgeInnerWidth(diameter)), app_(app) {
  // The height here is provisional: makeCaption calls sizeBg, which sets the final one, so bg_ has
  // to exist before the caption is made.
  auto bg = std::make_unique<eng::Rect>(d, d + 20);
  bg->alpha = 0.01;
  bg_ = &insert(std::move(bg), "bg");
  circle_ = &insert(makeCircle(app, d, colorId), "circle");
  makeHeader(toText(header));
  makeCaption(toText(caption));
  if (subText) {
    const std::string s = toText(*subText);
    auto g = std::make_unique<eng::Group>();
    auto t = std::make_unique<Text>(app, s, std::nullopt, "badgeTextSmall", HAlign::Center);
    // The box leaves 20 at each side of the text and 10 above and below: a text of 60 by 30 gets a
    // box of 100 by 50.
    auto box = std::make_unique<eng::Rect>(t->width() + 40, t->height() + 20, 16);
    box->fill = uikit::colorPaint(app, s == "new" ? "subBadgeColorNew" : "subBadgeColor");
    t->x = 20;
    t->y = 10;
    // The size is read now because box is null once it has been moved into the group.
    const double w = box->width(), h = box->height();
    g->insert(std::move(box), "txtBg");
    g->insert(std::move(t), "txt");
    g->x = d - w;
    // The sub-badge ends at the box's right edge and 20 above the circle's bottom: with d = 200
    // and a box of 100 by 50 it stands at (100, 130).
    g->y = d - 20 - h;
    // A "0" is built but fully transparent, so sub() is still not null for it.
    const bool zero = s == "0";
    g->alpha = zero ? 0 : 1;
    sub_ = &insert(std::move(g), "sub");
  }
}

void BadgeText::makeHeader(const std::string& text) {
  // Both paths below assign header_ again, so the removed object's pointer isn't kept.
  if (header_) removeChild(header_);
  auto [figure, line] = splitHeader(text);
  if (!line) {
    auto t = std::make_unique<Text>(app_, text, inner, "badgeTextHeader", HAlign::Center);
    t->x = (d - inner) / 2;
    t->y = (d - t->height()) / 2;
    header_ = &insert(std::move(t), "headerTxt");
    return;
  }
  auto g = std::make_unique<eng::Group>();
  auto head = std::make_unique<Text>(app_, figure, std::nullopt, "badgeTextHeader", HAlign::Left, "",
                                     std::nullopt, true);
  const double w = head->width();
  // A figure too wide for the circle is shrunk evenly, never enlarged: 240 wide with an inner
  // width of 120 gives a scale of 0.5, a shown width of 120 and x = 0.
  if (w > inner) head->xScale = head->yScale = inner / w;
  const double shownW = w * head->xScale, shownH = head->height() * head->yScale;
  head->x = (inner - shownW) / 2;
  g->insert(std::move(head), "headerTxt");
  // This exact second line is left out, and the figure then stands alone in the group, centred by
  // its own height.
  if (*line != "из 0") {
    auto sub = std::make_unique<Text>(app_, *line, inner, "badgeTextHeaderSub", HAlign::Center);
    sub->alpha = 0.5;
    sub->y = shownH + 20;
    g->insert(std::move(sub), "headerSubTxt");
  }
  const double gh = g->localBounds().height();
  g->x = (d - inner) / 2;
  g->y = (d - gh) / 2;
  header_ = &insert(std::move(g), "headerGroup");
}

void BadgeText::makeCaption(const std::string& text) {
  if (txt_) removeChild(txt_);
  txt_ = nullptr;
  auto t = std::make_unique<Text>(app_, text, d, "badgeText", HAlign::Center);
  t->y = d + 20;
  txt_ = &insert(std::move(t), "txt");
  sizeBg();
}

void BadgeText::sizeBg() {
  // An empty caption counts as no height: with d = 200 the backdrop is 220 high, and with a
  // caption 40 high it is 260.
  const double captionH = txt_ && !txt_->getText().empty() ? txt_->height() : 0;
  bg_->setHeight(d + captionH + 20);
}

void BadgeText::setHeader(const Value& text) {
  makeHeader(toText(text));
  // The rebuilt header was inserted last and would cover the sub-badge, so that is raised again.
  if (sub_) sub_->toFront();
  FadeIn(app_, *header_, 0, kFadeMs);
}

void BadgeText::setText(const Value& text) {
  makeCaption(toText(text));
  FadeIn(app_, *txt_, 0, kFadeMs);
}

}  // namespace app
