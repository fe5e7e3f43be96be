#pragma once
// Round badges with a short figure: `Badge` (a header and a sub-header in
// the circle; an empty header leaves an empty circle in "badgeInactiveBg")
// and `BadgeText` (a header that "|" splits into a figure and a line under
// it, a caption under the circle and an optional sub-badge). Both are
// placed by the top-left corner of the circle's box. The inner width is the
// diameter less 80, or the diameter itself for a badge of 80 or less.
#include <optional>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "main/Value.h"

namespace app {

class App;
class Text;

double badgeInnerWidth(double diameter);

class Badge : public eng::Group {
 public:
  Badge(App& app, const Value& header, const Value& subHeader, double diameter,
        const std::string& colorId = "red");

  double d, inner;
  // Replaces the header, centres it again and fades it in over 1500 ms;
  // nothing on a badge built with an empty header.
  void setHeader(const Value& text);

  eng::Circle& circle() const { return *circle_; }
  eng::Group* txtGroup() const { return txtGroup_; }

 private:
  void center();
  App& app_;
  eng::Circle* circle_;
  eng::Group* txtGroup_ = nullptr;
  eng::TweenHandle fade_;  // the header's fade-in
};

class BadgeText : public eng::Group {
 public:
  // sub: the sub-badge's text; none for no sub-badge.
  BadgeText(App& app, const Value& header, const Value& caption, double diameter,
            const std::string& colorId = "red", std::optional<Value> sub = std::nullopt);

  double d, inner;
  // Replaces the header ("|" splits it as at construction), centres it on
  // the circle and fades it in over 1500 ms.
  void setHeader(const Value& text);
  // Replaces the caption, 20 below the circle, and fades it in over 1500 ms.
  void setText(const Value& text);

  eng::Rect& bg() const { return *bg_; }
  eng::Circle& circle() const { return *circle_; }
  // The header: `headerGroup` when split, else the `headerTxt` text.
  eng::DisplayObject* header() const { return header_; }
  Text* txt() const { return txt_; }
  eng::Group* sub() const { return sub_; }

 private:
  void makeHeader(const std::string& text);
  void makeCaption(const std::string& text);
  void sizeBg();
  App& app_;
  eng::Rect* bg_;
  eng::Circle* circle_;
  eng::DisplayObject* header_ = nullptr;
  Text* txt_ = nullptr;
  eng::Group* sub_ = nullptr;
};

}  // namespace app
