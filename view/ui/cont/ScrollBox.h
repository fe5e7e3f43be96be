#pragma once
// The vertical scrolling list screens stack their rows on. It keeps its own
// list of entries so it can stack them from the top with a spacer above
// each, centre them, restack after a change, delete one, redraw resizable
// texts and scroll. Usual use: make it, set y, add rows, then ok().
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/ScrollView.h"
#include "main/Layout.h"
#include "main/Value.h"

namespace app {

class App;

// How an entry is placed: true and any other value centred, false at x 0,
// "none" left where it is and taking no room.
enum class EntryAlign { Center, Left, None };
EntryAlign entryAlignFrom(const Value& v);

struct ScrollEntry {
  eng::Weak<eng::DisplayObject> targ;
  std::string id;  // its name among the scroll view's content
  double spacer = 0;
  EntryAlign isCenter = EntryAlign::Center;
  double width = 0, x = 0, y = 0;  // when it was added
  std::string type = "stuff";      // "text" for a Text
  std::string txt;
  double size = 0;
  std::string allowResize;
};

class ScrollBox : public eng::Group {
 public:
  ScrollBox(App& app, double width, double height, bool shades = false, double shadeHeight = 25);

  const std::string type = "ScrollBox";
  double boxW, boxH;
  double lastY = 0;  // bottom edge of the last placed entry
  std::vector<ScrollEntry> contents;

  eng::ScrollView& cont() const { return *cont_; }
  eng::Group& content() const { return cont_->content(); }

  // Places the object (see the class comment); name empty: a fresh unique one.
  // A null object adds nothing and answers null.
  template <class T>
  T* add(std::unique_ptr<T> obj, std::string name = "", const Value& align = true,
         double spacer = CONTENT_V_SPACE) {
    if (!obj) return nullptr;
    T& ref = *obj;
    place(std::move(obj), std::move(name), entryAlignFrom(align), spacer);
    return &ref;
  }
  // The bottom margin: an invisible 1 x 1 "bit" with the spacer above it.
  void ok(double spacer = 100);
  // An invisible unplaced "bit"; recomputes the bottom.
  void refresh();
  // lastY from the placed entries; lets the view scroll over them.
  void update();
  void rebuildList();
  // Without plate: update(data) of the first entry with that id, then a
  // restack; with plate: of the member `id` of the content's child "plates".
  void updateRec(const std::string& id, const Value& data, bool plate = false);
  // Removes the first entry with that id and restacks; the callback gets its height.
  void del(const std::string& id, std::function<void(double height)> callback = nullptr);
  void clear();
  eng::DisplayObject* getById(const std::string& name) const;
  // The first entry's object whose id, or whose record's id, equals it.
  eng::DisplayObject* getRecById(const Value& id) const;
  double getPosition() const;
  void scrollTo(double position, double time = 100);
  void toEnd();
  // Back to the position the history keeps for the current screen.
  void remindScroll();
  void hideShade(const std::string& which);
  void delMargin(double x = -10);
  void updateContentH(double) {}
  void hi() {}
  void status() const;

 private:
  void place(std::unique_ptr<eng::DisplayObject> obj, std::string name, EntryAlign align, double spacer);
  App& app_;
  eng::ScrollView* cont_;
  int unnamed_ = 0;
};

}  // namespace app
