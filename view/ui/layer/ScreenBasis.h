#pragma once
// A plain screen frame: a white background, the header band with its title
// and the back button "<" (shown only for a back target with an id), an
// optional footer band, and `cont` for the screen's content (below the
// header, which lies on top).
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/TextObject.h"
#include "main/Value.h"

namespace app {

class App;
class Button;

class ScreenBasis : public eng::Group {
 public:
  // back: {"id": screen id, "forced": "true" to open it, else back in the
  // history}; the text "back" (the default) has no id and shows no button.
  explicit ScreenBasis(App& app, const std::string& title = "Empty header", const Value& back = "back",
                       bool footer = false);

  eng::Rect& bg() const { return *bg_; }
  eng::Group* footer() const { return footer_; }
  eng::Group& cont() const { return *cont_; }
  eng::Group& header() const { return *header_; }
  eng::TextObject& headTxt() const { return *headTxt_; }
  Button& btnBack() const { return *btnBack_; }

 private:
  eng::Rect* bg_;
  eng::Group* footer_ = nullptr;
  eng::Group* cont_;
  eng::Group* header_;
  eng::TextObject* headTxt_;
  Button* btnBack_;
};

}  // namespace app
