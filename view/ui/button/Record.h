#pragma once
// List-row buttons that play the theme's "tap" sound: `Record` (a text) and
// `ImageRecord` (a picture and a column of styled texts). Both have the face
// `bg` and the press flash `bgOver` of a theme ButtonStyle; a tap calls the
// action at once, flashes, and releases the touch focus so a list under the
// row still scrolls. Disabled, they dim to 0.2 and ignore taps silently.
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/display/Group.h"
#include "engine/display/Picture.h"
#include "engine/display/Shapes.h"
#include "main/Theme.h"
#include "main/Value.h"
#include "view/ui/Action.h"

namespace app {

class App;
class Text;

class RecordFace : public eng::Group {
 public:
  bool disabled = false;
  ButtonStyle style;
  // true disables (alpha 0.2), false enables (alpha 1), any other value changes nothing.
  void disable(const Value& flag);

  eng::Rect& bg() const { return *bg_; }
  eng::Rect& bgOver() const { return *bgOver_; }
  double recordWidth() const { return w_; }
  double recordHeight() const { return h_; }

 protected:
  RecordFace(App& app, const std::string& styleId, Action action, Value param);
  // Puts `bg` and `bgOver` of this size under everything else.
  void makeFaces(double width, double height);
  App& app_;
  double w_ = 0, h_ = 0;

 private:
  bool handleTap();
  Action func_;
  Value param_;
  eng::Rect* bg_ = nullptr;
  eng::Rect* bgOver_ = nullptr;
  eng::TweenHandle in_, out_;
};

class Record : public RecordFace {
 public:
  // width none: the content width; height none: the text's plus twice vSpace.
  Record(App& app, const Value& label, std::optional<double> width = std::nullopt,
         std::optional<double> height = std::nullopt, const std::string& styleId = "basicButton",
         Action action = nullptr, Value param = nullptr);

  Text& txt() const { return *txt_; }

 private:
  Text* txt_;
};

// The record: {id, img, scaleRatio?, recs: [{text, style}]}; an id that
// begins with "_" marks a reversed item with the `roto` mark.
class ImageRecord : public RecordFace {
 public:
  ImageRecord(App& app, const Value& record, std::optional<double> width = std::nullopt,
              std::optional<double> height = std::nullopt, const std::string& styleId = "basicButton",
              Action action = nullptr, Value param = nullptr);

  std::string id, img;
  double scaleRatio = 1;

  eng::Picture& picture() const { return *img_; }
  eng::Picture& roto() const { return *roto_; }
  eng::Picture& corner() const { return *corner_; }
  eng::Group& texts() const { return *texts_; }

 private:
  eng::Picture* img_;
  eng::Picture* roto_;
  eng::Picture* corner_;
  eng::Group* texts_;
};

}  // namespace app
