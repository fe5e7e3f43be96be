/*
 * Wraps a Carousel and keeps a header and a footer text in step with its position. Each change the
 * carousel reports runs showTexts, which replaces both texts, starts their fades and finally calls
 * place, since the positions depend on the new texts' sizes.
 */
#include "view/ui/caro/CarouselText.h"

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "main/Labels.h"
#include "main/Layout.h"
#include "view/ui/UiKit.h"
#include "view/ui/caro/Carousel.h"
#include "view/ui/text/Text.h"

namespace app {

CarouselText::CarouselText(App& app, double width, double height, const CarouselStyle& style,
                           Action itemAction, int start)
    : boxW(width),
      boxH(height),
      OBJ(style),
      items(style.items),
      space(CONTENT_H_SPACE),
      layout(style.layout),
      app_(app) {
  auto bg = std::make_unique<eng::Rect>(width, height);
  bg->fill = uikit::colorPaint(app, "red");
  bg->alpha = 0.01;
  bg_ = &insert(std::move(bg), "bg");
  auto& cont = insert(std::make_unique<eng::Group>(), "cont");
  const Layout l = uikit::layoutOf(app);
  // The inner carousel is sized from the screen layout, not from this component's width and
  // height: a screen 1900 high gives it a height of 1000.
  caro_ = &cont.insert(std::make_unique<Carousel>(app, l.getScreenW(), l.getScreenH() / 1.9, style,
                                                  std::move(itemAction), start == 0 ? 1 : start),
                       "caro");
  headerCont_ = &cont.insert(std::make_unique<eng::Group>(), "headerCont");
  footerCont_ = &cont.insert(std::make_unique<eng::Group>(), "footerCont");
  caro_->setCallback(
      eng::live(this, [](CarouselText& c, const std::string&, int position) { c.showTexts(position); }));
  // The callback reports only later changes, so the first texts are put up here. Without items cur
  // is 0, which showTexts turns away, leaving both groups empty.
  showTexts(caro_->cur);
}

Text* CarouselText::head_txt() const { return dynamic_cast<Text*>(headerCont_->find("head_txt")); }
Text* CarouselText::footer_txt() const { return dynamic_cast<Text*>(footerCont_->find("footer_txt")); }

void CarouselText::showTexts(int position) {
  if (position < 1 || position > static_cast<int>(items.size())) return;
  const CarouselItem& it = items[position - 1];
  const double w = boxW - 2 * space;
  auto fadeIn = [this](Text& t, eng::TweenHandle& h) {
    t.alpha = 0;
    eng::TweenSpec s;
    s.set(eng::Prop::Alpha, 1);
    s.time = 600;
    s.delay = 300;
    h = app_.rt.tweens.to(t, std::move(s));
  };
  auto put = [&](eng::Group& g, const char* name, const std::string& key, const char* font) -> Text& {
    // The old text goes first, so the name that head_txt() and footer_txt() look up belongs to one
    // child at a time.
    if (auto* old = g.find(name)) g.removeChild(old);
    return g.insert(std::make_unique<Text>(app_, getLabel(app_.LABELS, key), w, font, HAlign::Center), name);
  };
  fadeIn(put(*headerCont_, "head_txt", it.header, "carouselHeader"), headFade_);
  fadeIn(put(*footerCont_, "footer_txt", it.footer, "carouselFooter"), footFade_);
  place();
}

void CarouselText::place() {
  headerCont_->x = boxW / 2 - headerCont_->width() / 2;
  footerCont_->x = boxW / 2 - footerCont_->width() / 2;
  const double top = caro_->y;
  if (layout == "132") {
    // The footer is placed first because the header is measured from it. With top 0, a footer font
    // size of 50 and a footer 60 high, the footer's y is 0 - 10 - 60 = -70; a header font size of
    // 40 and a header 50 high then give -70 - 30 - 50 = -150.
    footerCont_->y = top - 0.2 * OBJ.footerFontSize - footerCont_->height();
    headerCont_->y = footerCont_->y - 0.75 * OBJ.headerFontSize - headerCont_->height();
  } else {
    headerCont_->y = top - headerCont_->height();
    footerCont_->y = boxH;
  }
  markDirty();
}

}  // namespace app
