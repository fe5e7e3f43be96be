/*
 * Provides the frame and the picture chain on which the tour layers are built. A derived layer
 * calls makeFooter and makeList first, since the other methods use the stored pointers unchecked.
 * loadEntries then keeps the entries and their look as members, and loadEntry fetches one picture,
 * adds its entry and calls itself for the next index. The one handle load_ serves the main picture
 * and the entries alike, so a new load should start only after the previous one has delivered.
 */
#include "view/screens/leisure/TourList.h"

#include "controller/tween/Effects.h"
#include "engine/display/Picture.h"
#include "main/DisplayHelpers.h"
#include "main/PicNames.h"
#include "view/ui/UiKit.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/text/Text.h"

namespace app {

TourList::TourList(App& app, std::string kind, double bgAlpha, const std::string& gradId, bool closeAtOnce)
    : LeisureLayer(app, std::move(kind), bgAlpha, gradId, closeAtOnce) {
  App* a = &app;
  // Captures the app rather than the layer, so a copy of this function does not depend on the
  // layer.
  callback = [a](const std::string&) { a->console("callback"); };
}

eng::Group& TourList::makeFooter() {
  footer_ = &uikit::add(*this, std::make_unique<eng::Group>(), "footer");
  auto& bg = uikit::add(*footer_, std::make_unique<eng::Rect>(boxW, kFooterH), "bg");
  bg.fill = uikit::colorPaint(app_, "panelBg");
  makeFoo(bg);
  auto& line = uikit::add(*footer_, std::make_unique<eng::Rect>(boxW, 2), "line");
  line.fill = uikit::colorPaint(app_, "panelBgLine");
  line.alpha = 0.5;
  // With boxH 1136 the footer starts at 1006, which is also the height makeList gives the list, so
  // the two meet without overlapping.
  footer_->y = boxH - kFooterH;
  return *footer_;
}

ScrollBox& TourList::makeList() {
  list_ = &uikit::add(*this, std::make_unique<ScrollBox>(app_, boxW, boxH - kFooterH), "list");
  return *list_;
}

void TourList::loadPicture(const std::string& path, bool preview,
                           std::function<void(std::unique_ptr<eng::Picture>)> done) {
  auto url = leisure::pictureUrl(app_.settings.baseUrl, preview ? fixPicNamePreview(path) : fixPicName(path));
  // done is not called here, so an entry whose path gives no address also ends the chain, and the
  // entries after it are not shown.
  if (!url) {
    app_.console("@ " + kind + ": no picture for this path; nothing loaded");
    return;
  }
  // The handle and the life token bind the download to this list.
  load_ = loadImage(
      app_, *url,
      [this, done = std::move(done)](std::unique_ptr<eng::Picture> pic) {
        // A picture that arrives during the fade-out is dropped, so a closing layer gets no new
        // content.
        if (isClosing()) return;
        // Released before done runs, because done may start the next download and store its handle
        // in load_.
        load_.detach();
        done(std::move(pic));
      },
      0, lifeToken());
}

void TourList::addMainPicture(std::unique_ptr<eng::Picture> pic) {
  pic->x = pic->y = 0;
  fitW(*pic, boxW);
  auto* img = list_->add(std::move(pic), "img", false, 0);
  FadeIn(app_, *img, 0, 1500);
}

void TourList::loadEntries(std::vector<leisure::TourEntry> entries, EntryLook look) {
  // Kept as members because the callbacks run later and look entries up by index; the vector must
  // not change until the chain has ended.
  entries_ = std::move(entries);
  look_ = std::move(look);
  loadEntry(0);
}

void TourList::loadEntry(size_t i) {
  // Ends the recursion, and makes an empty list of entries do nothing.
  if (i >= entries_.size()) return;
  if (!look_.stepLine.empty()) app_.console(look_.stepLine);
  loadPicture(entries_[i].image, look_.preview, [this, i](std::unique_ptr<eng::Picture> pic) {
    auto entry = makeEntry(entries_[i], std::move(pic));
    auto* placed = list_->add(std::move(entry), "entry" + std::to_string(i + 1), false,
                              i == 0 ? look_.firstGap : look_.gap);
    placed->x = 30;
    loadEntry(i + 1);
  });
}

std::unique_ptr<eng::Group> TourList::makeEntry(const leisure::TourEntry& e,
                                                std::unique_ptr<eng::Picture> pic) {
  auto g = std::make_unique<eng::Group>();
  fitW(*pic, boxW - 60);
  // width() and height() do not include the scale set by fitW, so the drawn size is the product;
  // the frame then adds 4 on each side.
  const double pw = pic->width() * pic->xScale, ph = pic->height() * pic->yScale;
  const double fw = pw + 8, fh = ph + 8;
  auto& frame = uikit::add(*g, std::make_unique<eng::Rect>(fw, fh, 1), "frame");
  frame.fill = uikit::colorPaint(app_, "recTextBg");
  pic->x = pic->y = 4;
  uikit::add(*g, std::move(pic), "img");

  auto text = std::make_unique<Text>(app_, Value(e.title), fw - 60, look_.font,
                                     look_.rightAligned ? HAlign::Right : HAlign::Center);
  // The text is measured before the band is built, as the band is 40 higher than it, 20 above and
  // 20 below; it is inserted after the band so that it is drawn over it.
  const double th = text->height();
  auto& band = uikit::add(*g, std::make_unique<eng::Rect>(fw, th + 40, 4), "band");
  band.fill = uikit::colorPaint(app_, look_.bandColor);
  band.alpha = look_.bandAlpha;
  band.y = fh - band.height();
  auto& line = uikit::add(*g, std::make_unique<eng::Rect>(fw, 2), "line");
  line.fill = uikit::colorPaint(app_, "white");
  line.alpha = 0.4;
  line.y = fh - 2;
  // The text box is fw - 60 wide. With fw 588 it is 528: right-aligned it runs from 40 to 568, 20
  // short of the edge; centred it starts at 30.
  text->x = look_.rightAligned ? fw - 20 - (fw - 60) : 30;
  text->y = fh - 20 - th;
  uikit::add(*g, std::move(text), "title");

  toButton(*g,
           eng::live(this,
                     [](TourList& l, const Value& uid) {
                       if (l.isClosing()) return;
                       const std::string id = uid.get<std::string>();
                       l.app_.console("i'm " + id);
                       // Calls a copy, so the running function survives if the handler replaces
                       // callback or destroys the layer; an empty callback is skipped.
                       if (auto cb = l.callback) cb(id);
                     }),
           Value(e.uid));
  return g;
}

}  // namespace app
