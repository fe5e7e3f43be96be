/*
 * Builds list rows whose size depends on their content. The derived constructors lay out texts and
 * pictures first, work out the height, and then call makeFaces, which slides the background and
 * flash beneath what is already there and attaches the tap. Until that call bg_ and bgOver_ are
 * null, so each row constructor has to make it. RecordFace handles taps for both kinds of row.
 */
#include "view/ui/button/Record.h"

#include <algorithm>

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "main/Texts.h"
#include "view/ui/UiKit.h"
#include "view/ui/button/Button.h"
#include "view/ui/text/Text.h"

namespace app {
namespace {

std::unique_ptr<eng::Picture> scaledPicture(const App& app, const std::string& path, double scale) {
  auto p = uikit::pictureOrBlank(app, path);
  if (!p) p = std::make_unique<eng::Picture>(nullptr);
  // The size itself is changed, not xScale and yScale, so the row layout can read width() and
  // height() as the final measures.
  p->setWidth(p->width() * scale);
  p->setHeight(p->height() * scale);
  return p;
}

}  // namespace

RecordFace::RecordFace(App& app, const std::string& styleId, Action action, Value param)
    : style(app.theme.getRecord(styleId)), app_(app), func_(std::move(action)), param_(std::move(param)) {}

void RecordFace::makeFaces(double width, double height) {
  w_ = width;
  h_ = height;
  auto face = [&](const std::string& gradId, double alpha) {
    auto r = std::make_unique<eng::Rect>(w_, h_, style.borderRound);
    r->fill = uikit::gradientPaint(app_, gradId);
    r->strokeWidth = style.borderSize;
    if (style.borderSize > 0) r->stroke = eng::Paint::solid(uikit::toEng(style.borderColor));
    r->alpha = alpha;
    return r;
  };
  // Indices 0 and 1 are needed because the row's content is inserted earlier; plain inserts would
  // lay the faces over it.
  bg_ = &insertAt(0, face(style.normal, style.alphaValue), "bg");
  bgOver_ = &insertAt(1, face(style.over, 0), "bgOver");
  bg_->onTap = [this](const eng::TapEvent&) { return handleTap(); };
}

bool RecordFace::handleTap() {
  eng::Stage& stage = app_.rt.stage;
  stage.setFocus(bg_);
  if (!disabled) {
    pressFlash(app_, *bgOver_, style.alphaValue, in_, out_);
    // The sound belongs to the enabled tap, and plays even when the row has no action.
    app_.playSound("tap");
    if (func_) {
      // The action may take this row away; only copies are used then.
      auto fn = func_;
      auto p = param_;
      fn(p);
    }
  }
  stage.setFocus(nullptr);
  return true;
}

// Enabling writes alpha 1, whatever alpha the row had before it was disabled.
void RecordFace::disable(const Value& flag) {
  if (!flag.is_boolean()) return;
  disabled = flag.get<bool>();
  inactiveLook = disabled;
  alpha = disabled ? 0.2 : 1;
  markDirty();
}

Record::Record(App& app, const Value& label, std::optional<double> width, std::optional<double> height,
               const std::string& styleId, Action action, Value param)
    : RecordFace(app, styleId, std::move(action), std::move(param)) {
  const double w = width && *width > 0 ? *width : uikit::layoutOf(app).getContentW();
  // The text comes first, since a missing height is taken from its wrapped height.
  txt_ = &insert(std::make_unique<Text>(app, label, w - 2 * style.hSpace, style.font, HAlign::Center), "txt");
  const double h = height && *height > 0 ? *height : txt_->height() + 2 * style.vSpace;
  makeFaces(w, h);
  txt_->x = (w - txt_->width()) / 2;
  txt_->y = (h - txt_->height()) / 2;
}

ImageRecord::ImageRecord(App& app, const Value& record, std::optional<double> width,
                         std::optional<double> height, const std::string& styleId, Action action, Value param)
    : RecordFace(app, styleId, std::move(action), std::move(param)) {
  id = record.is_object() ? toText(record.value("id", Value(""))) : "";
  img = record.is_object() ? toText(record.value("img", Value(""))) : "";
  if (record.is_object() && record.contains("scaleRatio") && record["scaleRatio"].is_number())
    scaleRatio = record["scaleRatio"].get<double>();
  const double w = width && *width > 0 ? *width : uikit::layoutOf(app).getContentW();

  corner_ = &insert(scaledPicture(app, "data/img/small_corner.png", 1), "corner");
  corner_->alpha = 0.2;
  roto_ = &insert(scaledPicture(app, "data/img/roto.png", scaleRatio), "roto");
  roto_->x = 13;
  roto_->y = 35;
  // The mark is inserted in either case and only made transparent, so roto() stays valid for every
  // id.
  roto_->alpha = isStrait(id) ? 0 : 0.4;
  img_ = &insert(scaledPicture(app, img, scaleRatio), "img");
  img_->x = style.hSpace / 2;

  texts_ = &insert(std::make_unique<eng::Group>(), "texts");
  // With w 600, a picture 100 wide and hSpace 20, the picture starts at 10 and the texts at 120; a
  // wrap of 460 ends them at 580, hSpace before the edge.
  const double wrap = w - img_->width() - 2 * style.hSpace;
  double y = 0;
  int n = 0;
  if (record.is_object() && record.contains("recs") && record["recs"].is_array()) {
    for (const auto& line : record["recs"]) {
      // Entries that are not objects take no space and no number, so the names run on from txt1
      // without gaps.
      if (!line.is_object()) continue;
      auto& t = texts_->insert(std::make_unique<Text>(app, line.value("text", Value("")), wrap,
                                                      toText(line.value("style", Value("default")))),
                               "txt" + std::to_string(++n));
      t.y = y;
      y += t.height() + 10;
    }
  }
  const double columnH = std::max(0.0, y - 10);
  double h = 0;
  if (height && *height > 0) {
    h = *height;
    img_->y = 0;  // a given height keeps the picture at the top
  } else {
    h = (img_->height() > columnH + 2 * style.vSpace ? img_->height() : columnH) + 2 * style.vSpace;
    // A picture 100 high beside a column of 70, with vSpace 10, gives a row of 120: picture at y
    // 10, texts at 25.
    img_->y = (h - img_->height()) / 2;
  }
  texts_->x = img_->x + img_->width() + style.hSpace / 2;
  texts_->y = (h - columnH) / 2;
  // The factor 1.2 leaves a fifth of the mark's own size free at the right and bottom edges.
  corner_->x = w - corner_->width() * 1.2;
  corner_->y = h - corner_->height() * 1.2;
  makeFaces(w, h);
}

}  // namespace app
