/*
 * Builds one scrolling page from the settings' venue data and gives it two ways out of the app,
 * the site and the mail form. The venue is read from the settings again wherever it is needed,
 * once to fill the page and once more when the site button is tapped, so no copy is kept in the
 * scene. The site and mail buttons reach the scene's own methods, while the bottom bar works on
 * the App alone.
 */
#include "view/screens/leisure/about.h"

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "main/DisplayHelpers.h"
#include "run/Navigation.h"
#include "model/leisure/Venue.h"
#include "view/screens/leisure/InfoBottom.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/cont/Img.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/layer/ModalLayer.h"
#include "view/ui/layer/PhonePanel.h"
#include "view/ui/text/Text.h"

namespace app::screens {

std::unique_ptr<eng::Scene> makeAbout(App& app) { return std::make_unique<About>(app); }

void About::create(eng::Group& view, const nlohmann::json&) {
  const auto L = uikit::layoutOf(app_);
  const double W = L.getScreenW(), H = L.getScreenH(), cw = L.getContentW();
  const auto venue = leisure::Venue::from(app_.settings.raw);

  auto& bg = uikit::add(view, uikit::pictureOrBlank(app_, "data/img/bg2.jpg"), "bg");
  bg.setWidth(W);
  bg.setHeight(H);

  // The list stops buttomBottomH short of the screen's foot, the strip the bottom bar is moved
  // into below. Both places must use the same height, or the bar covers the last entries.
  auto& list = uikit::add(view, std::make_unique<ScrollBox>(app_, W, H - buttomBottomH, true, 25), "list");
  list.add(std::make_unique<Img>(app_, "data/img/about.jpg", cw), "aboutImg", true, 60);
  list.add(std::make_unique<Text>(app_, Value(venue.story), cw, "contentTextBig"), "story", true, 80);
  list.add(std::make_unique<Img>(app_, venue.staffPhoto, cw), "staffImg", true, 80);
  list.add(std::make_unique<Text>(app_, Value(venue.card), cw, "contentTextBig"), "card", true, 50);
  list.add(std::make_unique<Button>(app_, Value("Открыть наш сайт"), cw, 140, "buttonSite",
                                    eng::live(this, [](About& s, const Value&) { s.openSite(); })),
           "siteBtn", true, 100);
  list.add(std::make_unique<Button>(app_, Value("Написать нам сообщение"), cw, 140, "buttonEmail",
                                    eng::live(this, [](About& s, const Value&) { s.writeUs(); })),
           "mailBtn", true, 40);
  list.ok();

  // The call handler holds a copy of the App pointer and not the scene, so it does not depend on
  // this page still being there.
  App* a = &app_;
  auto& nav = buildInfoBottom(app_, view, W / 2 - 1, 1,
                              [a](const Value&) { openLayer<PhonePanel>(*a, a->settings.callNumbers); });
  nav.y = H - buttomBottomH;
}

void About::openSite() {
  const auto venue = leisure::Venue::from(app_.settings.raw);
  // The address comes from the settings and goes straight to the system, so its scheme is tested
  // first. A rejected one leaves a console line and the page stays as it is.
  if (!leisure::isWebAddress(venue.site)) {
    app_.console("@ about: the site address is no http or https address; not opened");
    return;
  }
  app_.rt.system.openURL(venue.site);
}

void About::writeUs() {
  eng::MailMessage m;
  m.to = {app_.settings.orderEmail};
  m.subject = "Сообщение из мобильного приложения";
  app_.rt.native.mail().show(m);
}

}  // namespace app::screens
