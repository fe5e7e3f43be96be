#include "view/screens/leisure/City.h"

#include "engine/display/Picture.h"
#include "main/Layout.h"
#include "view/screens/leisure/Descr.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/cont/ScrollBox.h"

namespace app {

City::City(App& app, double bgAlpha, const std::string& gradId, bool closeAtOnce)
    : TourList(app, "City", bgAlpha, gradId, closeAtOnce) {}

void City::init(const Value& record) {
  app_.console("## init");
  const auto city = leisure::CityRecord::from(record);
  const auto L = uikit::layoutOf(app_);
  auto close = eng::live(this, [](City& c, const Value&) { c.closeBox(); });

  auto& footer = makeFooter();
  auto& back = uikit::add(
      footer, std::make_unique<Button>(app_, Value("<"), 200, 126, "bottomButtonActive", close), "bBack");
  back.x = 30;
  back.y = 4;
  auto& more = uikit::add(
      footer, std::make_unique<Button>(app_, Value("..."), 200, 126, "bottomButton", close), "bMore");
  more.x = boxW - 30 - 200;
  more.y = 4;
  const double aboutW = L.getContentW() - 2.2 * 200;
  auto& about = uikit::add(
      footer, std::make_unique<Button>(app_, Value("О городе"), aboutW, 95, "bottomButton", close), "bAbout");
  about.x = (boxW - aboutW) / 2;
  about.y = 4;

  auto descr = makeDescr(app_, city.title, boxW);
  descr->hide();
  auto& list = makeList();

  auto held = std::make_shared<std::unique_ptr<Descr>>(std::move(descr));
  loadPicture(city.image, false,
              [this, held, entries = city.entries](std::unique_ptr<eng::Picture> pic) mutable {
                if (!*held) return;
                addMainPicture(std::move(pic));
                descr_ = this->list().add(std::move(*held), "header", false, 0);
                descr_->show();
                loadEntries(std::move(entries), {false, "recTextFont", "recTextBg", 0.9, false, 40, 30, ""});
              });
  app_.console("POS=" + numberText(list.x));
}

void City::save() { app_.console("SAVE city"); }

void City::removed() { app_.console("delete city"); }

}  // namespace app
