/*
 * Fills the tour layer in two stages. init puts up the footer and an empty list at once and asks
 * for the main picture; when the picture arrives, its callback adds the title bar, picture and
 * title panel, and layDownContent appends the text and starts the chain of route points. Without
 * that picture the list stays empty, though the footer still works. The raw tour record is kept in
 * obj, which doCheckout hands to the booking form.
 */
#include "view/screens/leisure/Tour.h"

#include "controller/tween/Effects.h"
#include "engine/display/Picture.h"
#include "main/Layout.h"
#include "view/screens/leisure/Descr.h"
#include "view/screens/leisure/TourCheckout.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/layer/LayerText.h"
#include "view/ui/panel/TextBar.h"
#include "view/ui/text/Text.h"

namespace app {

Tour::Tour(App& app, double bgAlpha, const std::string& gradId, bool closeAtOnce)
    : TourList(app, "Tour", bgAlpha, gradId, closeAtOnce) {}

std::unique_ptr<TextBar> Tour::makeBar(const std::string& text, const std::string& font) {
  auto bar = std::make_unique<TextBar>(app_, boxW, 80, Value(text), font, "itm1");
  makeFoo(bar->bg());
  auto& line = uikit::add(*bar, std::make_unique<eng::Rect>(boxW, 2), "whiteLine");
  line.fill = uikit::colorPaint(app_, "white");
  line.alpha = 0.4;
  // The line is 2 high, so 78 sets it on the bottom edge of the 80-high bar.
  line.y = 78;
  return bar;
}

// Call once per layer: each run would add another footer and another list.
void Tour::init(const Value& tourRecord, const Value& cityRecord) {
  obj = tourRecord;
  const auto tour = leisure::TourRecord::from(tourRecord);
  const auto city = leisure::CityRecord::from(cityRecord);
  const auto L = uikit::layoutOf(app_);

  auto& footer = makeFooter();
  auto& back = uikit::add(footer,
                          std::make_unique<Button>(app_, Value("<"), 100, 95, "bottomButtonActive",
                                                   eng::live(this,
                                                             [](Tour& t, const Value&) {
                                                               t.app_.console("close");
                                                               t.closeBox();
                                                             })),
                          "bBack");
  back.x = 30;
  back.y = (kFooterH - 95) / 2;
  const double priceW = L.getContentW() - 100;
  auto& price =
      uikit::add(footer,
                 std::make_unique<Button>(app_, Value("2500р."), priceW, 95, "bottomButtonCheck",
                                          eng::live(this, [](Tour& t, const Value&) { t.doCheckout(); })),
                 "bPrice");
  // The price button is centred in the space right of "<". With boxW 640 and priceW 480, right is
  // 130, 30 is left over, and the button starts at 145.
  const double right = back.x + 100;
  price.x = right + (boxW - right - priceW) / 2;
  price.y = back.y;

  auto top = makeBar(city.title, "lobbyHeader");
  top->isVisible = false;
  auto descr = makeDescr(app_, tour.title, boxW, "", "panelBgTour");
  descr->hide();
  // Has to come before loadPicture, whose callback reaches the list through list().
  makeList();

  // The callback is stored in a std::function, which must be copyable, and unique_ptr is not; the
  // shared pair lets the closure own both pieces until the picture comes. If it never comes, they
  // are freed with the closure.
  auto held = std::make_shared<std::pair<std::unique_ptr<TextBar>, std::unique_ptr<Descr>>>(std::move(top),
                                                                                            std::move(descr));
  loadPicture(tour.image, false, [this, held, tour](std::unique_ptr<eng::Picture> pic) {
    // The first run moves the bar out and leaves this pointer null, so a repeated call would add
    // nothing twice.
    if (!held->first) return;
    app_.console("@ setupImage!");
    auto* bar = list().add(std::move(held->first), "headerTop", false, 0);
    addMainPicture(std::move(pic));
    // descr_ is null until this point, so descr() gives nothing before the main picture has
    // arrived.
    descr_ = list().add(std::move(held->second), "header", false, 0);
    bar->isVisible = true;
    descr_->show();
    layDownContent(tour);
  });
}

void Tour::layDownContent(const leisure::TourRecord& tour) {
  app_.console("@ layDownContent");
  const auto L = uikit::layoutOf(app_);
  const double cw = L.getContentW();
  const auto lead = leisure::descriptionLead(tour.description);
  list().add(std::make_unique<Text>(app_, Value(lead.text), cw, "tourDescr"), "textDescr", true, 20);
  if (lead.more) {
    // The action holds the app and its own copy of the record, not the layer, so opening the full
    // text does not depend on this tour's state.
    App* a = &app_;
    Value record{{"header", tour.title}, {"text", tour.description}};
    list().add(std::make_unique<Button>(app_, Value("Подробнее..."), cw, 95, "bottomButton",
                                        [a, record](const Value&) {
                                          a->console("@moreBtn_tap");
                                          openLayer<LayerText>(*a, record);
                                        }),
               "moreBtn", true, 20);
  }
  list().add(makeBar("Точки маршрута", "lobbyHeaderSmall"), "subHeader", true, 80);
  // The points are appended as their pictures arrive, so this call comes last; anything added
  // after it could land between them.
  loadEntries(tour.points, {true, "recTextPointFont", "recTextBgPoint", 0.5, true, 30, 30, "setupImageRec"});
}

void Tour::doCheckout() {
  app_.console("@ doCheckout");
  auto& form = openLayer<TourCheckout>(app_, obj);
  FadeIn(app_, form, 0, 700);
}

void Tour::save() { app_.console("SAVE tour"); }

// A string is written as it is, without JSON quotes; other values are dumped as JSON.
void Tour::test(const Value& value) {
  app_.console("test " + (value.is_string() ? value.get<std::string>() : dumpJson(value)));
}

void Tour::closeAsked() { app_.console("closebox tours"); }

void Tour::removed() { app_.console("delete tour"); }

}  // namespace app
