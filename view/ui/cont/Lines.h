#pragma once
// A column of text buttons, one per description block (a "//" header and its
// lines): a tap hands the action the record {header, text} of its block.
// `listGroup` holds the buttons "rec1", "rec2", ...
#include <functional>
#include <string>
#include <vector>

#include "engine/display/Group.h"
#include "model/string/LineSplit.h"
#include "view/ui/Action.h"

namespace app {

class App;

class Lines : public eng::Group {
 public:
  // preAction: when given, each button first hands it "<number>) <header>".
  Lines(App& app, double width, std::vector<LineSplitHeader> entries, Action action = nullptr,
        const std::string& styleId = "basicRecord", double gap = 10, Action preAction = nullptr);

  double boxW = 0;
  std::vector<LineSplitHeader> list;
  Action func;

  eng::Group& listGroup() const { return *group_; }

 private:
  eng::Group* group_;
};

}  // namespace app
