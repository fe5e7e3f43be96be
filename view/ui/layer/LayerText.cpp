/*
 * Lays out a record's text in the scroll box and places a header band directly after that box
 * among the layer's children, so that entries scrolling up pass beneath it. A record that is not
 * an object gives an empty header and body instead of failing. The fade-in starts last, when band
 * and text are in place.
 */
#include "view/ui/layer/LayerText.h"

#include "engine/anim/Easing.h"
#include "run/App.h"
#include "view/ui/UiKit.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/text/Line.h"
#include "view/ui/text/Text.h"
#include "view/ui/text/TextLines.h"

namespace app {
namespace {

// Used twice, taken off the list's top offset and given to TextLines as the first gap, so a change
// here keeps both in step.
constexpr double kFirstGap = 100;

}  // namespace

LayerText::LayerText(App& app, const Value& record, double alpha, const std::string& gradId)
    // At rest the first piece stands clear of the band: its gap of 100 counts
    // from the band's bottom less 30, so the list starts that much lower.
    : Layer(app, "LayerText", alpha, gradId, false, "crossLightboxTransp",
            uikit::layoutOf(app).getContentY() - kFirstGap) {
  const Layout l = uikit::layoutOf(app);
  const bool isObj = record.is_object();
  auto band = std::make_unique<eng::Group>();
  auto& bg = band->insert(std::make_unique<eng::Rect>(boxW, l.getContentY()), "bg");
  bg.fill = uikit::colorPaint(app, "panelBgTour");
  uikit::makeFoo(bg);
  auto& line = band->insert(std::make_unique<Line>(app, boxW, "white", 2), "line");
  // Set its own thickness above the band's bottom edge: at 118 in a band 120 high.
  line.y = l.getContentY() - 2;
  line.alpha = 0.4;
  auto& text =
      band->insert(std::make_unique<Text>(app, isObj ? record.value("header", Value("")) : Value(""),
                                          std::nullopt, "cityHeader", HAlign::Center, "", std::nullopt, true),
                   "text");
  text.x = (boxW - text.width()) / 2;
  text.y = (l.getContentY() - text.height()) / 2;
  header_ = &insertAt(indexOf(&scrollBox) + 1, std::move(band), "header");

  const Value body = isObj ? record.value("text", Value("")) : Value("");
  TextLines(app, toText(body), scrollBox.boxW, "moreText", scrollBox, kFirstGap, 40);

  eng::TweenSpec in;
  // With from() this alpha is the starting value; the tween ends at the alpha the layer has now.
  in.set(eng::Prop::Alpha, 0);
  in.time = 700;
  in.easing = eng::easing::outSine;
  show_ = app.rt.tweens.from(*this, in);
}

}  // namespace app
