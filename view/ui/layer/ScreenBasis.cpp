/*
 * Assembles a screen frame from children inserted in the order background, optional footer,
 * content, header, so that later ones lie over earlier ones. The back target is read once, in the
 * constructor, and the button keeps its own copy of the result. That button is made in every case
 * and merely hidden when there is no id, so btnBack() can be used either way.
 */
#include "view/ui/layer/ScreenBasis.h"

#include "run/App.h"
#include "main/DisplayHelpers.h"
#include "main/Layout.h"
#include "run/Navigation.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"

namespace app {
namespace {
// A band of the width and height with a black border of 2.
std::unique_ptr<eng::Rect> band(double w, double h) {
  auto r = std::make_unique<eng::Rect>(w, h);
  r->fill = eng::Paint::solid({1, 1, 1, 1});
  r->stroke = eng::Paint::solid({0, 0, 0, 1});
  r->strokeWidth = 2;
  return r;
}
}  // namespace

ScreenBasis::ScreenBasis(App& app, const std::string& title, const Value& back, bool withFooter) {
  const Layout l = uikit::layoutOf(app);
  bg_ = &insert(makeBg(app), "bg");

  // Without a footer footer_ stays null, so users of footer() must check it.
  if (withFooter) {
    footer_ = &insert(std::make_unique<eng::Group>(), "footer");
    footer_->insert(band(l.getContentW(), FOOTER_H), "footerBg");
    footer_->x = l.getContentX();
    footer_->y = l.getScreenH() - FOOTER_H;
  }
  cont_ = &insert(std::make_unique<eng::Group>(), "cont");

  header_ = &insert(std::make_unique<eng::Group>(), "header");
  // The bands are content-wide, so they sit centred between the margins.
  header_->x = l.getContentX();
  header_->insert(band(l.getContentW(), HEADER_H), "headBg");
  eng::TextStyle st;
  st.text = title;
  st.bold = true;
  st.size = 36;
  // The back button's width is left free on both sides, though the button is on one, to keep the
  // title centred: a band of 600 and a button of 80 would wrap at 440.
  st.wrapWidth = l.getContentW() - 2 * BUTTON_BACK_W;
  st.align = eng::TextAlign::Center;
  headTxt_ = &header_->insert(std::make_unique<eng::TextObject>(st), "headTxt");
  headTxt_->x = BUTTON_BACK_W;
  // The height is measured after wrapping, so a title of two lines is centred as well.
  headTxt_->y = (HEADER_H - headTxt_->height()) / 2;

  // Plain text as the target, a missing id and an id that is not a string all end as "", which
  // hides the button below.
  const std::string id =
      back.is_object() && back.contains("id") && back["id"].is_string() ? back["id"].get<std::string>() : "";
  // Compared with the text "true"; a target without the entry goes back in the history.
  const bool forced = back.is_object() && back.value("forced", Value("")) == Value("true");
  App* a = &app;
  btnBack_ =
      &header_->insert(std::make_unique<Button>(app, Value("<"), BUTTON_BACK_W, BUTTON_BACK_H, "buttonBack",
                                                [a, id, forced](const Value&) {
                                                  if (forced)
                                                    gotoScreen(*a, id);
                                                  else if (a->History)
                                                    a->History->back();
                                                }),
                       "btnBack");
  btnBack_->isVisible = !id.empty();
}

}  // namespace app
