#pragma once
// A bulleted list: one row "rec1", "rec2", ... per non-empty line of the
// text, each a bullet `bull` and the line `text` 20 to its right.
#include <string>

#include "engine/display/Group.h"

namespace app {

class App;

class TextList : public eng::Group {
 public:
  // width: the lines' wrap width.
  TextList(App& app, const std::string& text, double width, const std::string& fontId = "basicText");
};

}  // namespace app
