#pragma once
// The catalogue browser: level 1 shows the sections as picture plates two to
// a row, level 2 the goods of the open section as rows. It works on the data
// set's own lists (adding an entry puts it into the catalogue in memory) and
// shows hidden entries only in administrator mode, dimmed.
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/display/Group.h"
#include "main/Value.h"
#include "model/catalogue/JsonData.h"

namespace app {

class App;
class ScrollBox;
class Text;

class DataBrowser : public eng::Group {
 public:
  // The screen's card opener (entry, section flag, new flag) and controls switch ("on"/"off").
  using ShowInfo = std::function<void(const RecordPtr& entry, bool section, bool isNew)>;
  using Controls = std::function<void(const std::string& state)>;

  // Keeps the data set while it lives: a newer screen may replace dataController.
  DataBrowser(App& app, double width, double height, std::shared_ptr<JsonData> data, ShowInfo showObjectInfo,
              Controls controls);

  int level = 1;
  RecordPtr curObj;  // the open section at level 2
  std::string header;
  Value icon = Value::array();
  double scrollPos = 0;

  // Level 2 only: back to the sections, the scroll position restored unless noScroll.
  void back(bool noScroll = false);
  // Appends a new entry (a clone to the section of its source) and opens its card.
  void add(const RecordPtr& entry, bool clone = false);
  void update(const std::string& id, const Value& fields);
  void updateData(const std::string& id, const Value& fields);
  void del(const std::string& id);
  // Lays the sections out again (after a section was deleted).
  void showSections();
  JsonData& getData() { return *data_; }
  int getLevel() const { return level; }
  ScrollBox* scrollBox() const;
  void test(const std::string& label = "Test") const;
  void hi(const std::string& text) const;

 private:
  void layout(int level);
  void tapped(const Value& entry);
  void noRecs(bool show);
  bool shown(const CatalogRecord& r) const;

  App& app_;
  double w_, h_;
  std::shared_ptr<JsonData> data_;
  ShowInfo showObjectInfo_;
  Controls controls_;
  eng::TweenHandle fade_;
};

}  // namespace app
