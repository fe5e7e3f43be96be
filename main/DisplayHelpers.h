#pragma once
// The small display helpers every component uses: children under names, taps
// bound to an action, touch swallowing, plain rectangles, anchoring, the list
// aligners, fitting, the swell, remote pictures and picture files.
// Helpers that write a console line or read the content size take the run.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/Lifetime.h"
#include "engine/display/Group.h"
#include "engine/display/Picture.h"
#include "engine/display/Shapes.h"
#include "main/Layout.h"

namespace app {

class RunContext;

// The layout metrics of the run's content area.
Layout runLayout(const RunContext& app);

// Inserts the child into the group, stores it under the name and answers it.
template <class T>
T& add(eng::Group& group, std::unique_ptr<T> child, const std::string& name) {
  return group.insert(std::move(child), name);
}
void consoleAddNote(const RunContext& app, const std::string& note);
// The same, first writing "> add/insert <note>".
template <class T>
T& add(const RunContext& app, eng::Group& group, std::unique_ptr<T> child, const std::string& name,
       const std::string& note) {
  consoleAddNote(app, note);
  return group.insert(std::move(child), name);
}

// The tap listener of setButton/toButton: calls the action with its parameter
// and consumes the tap. Its own type, so unButton removes only this listener.
struct ButtonTap {
  std::function<void()> call;
  bool operator()(const eng::TapEvent&) const {
    if (call) call();
    return true;
  }
};

// A tap on the object calls fn(param) and reaches nothing below. The action
// may remove the object from inside its call.
template <class Fn, class P>
void setButton(eng::DisplayObject& obj, Fn fn, P param) {
  obj.onTap = ButtonTap{[fn = std::move(fn), param = std::move(param)] { fn(param); }};
}
template <class Fn, class P>
void toButton(eng::DisplayObject& obj, Fn fn, P param) {
  setButton(obj, std::move(fn), std::move(param));
}
// Removes the listener that setButton/toButton gave (another one is left
// alone); writes "unButton!". Answers whether one was removed.
bool unButton(const RunContext& app, eng::DisplayObject& obj);
// Calls the function of the pair with its parameter.
template <class Fn, class P>
void clickHandler(const std::pair<Fn, P>& pair) {
  pair.first(pair.second);
}

// The object takes every tap and touch that reaches it and lets none through:
// each gives it the stage's touch focus, releases it at once and is consumed.
void makeFoo(eng::DisplayObject& obj);

// A rectangle at 0, 0, top-left anchored, grey (100 of 255 each channel).
std::unique_ptr<eng::Rect> makeRect(double width, double height, double radius = 0);
// A white rectangle at 0, 0 that swallows touches; the content size by default.
std::unique_ptr<eng::Rect> makeBg(const RunContext& app, std::optional<double> width = std::nullopt,
                                  std::optional<double> height = std::nullopt);

// Anchoring and centring; a null object is left alone.
void corner(eng::DisplayObject* obj);  // anchor 0, 0
void center(eng::DisplayObject* obj);  // anchor 0.5, 0.5
void toCenter(const RunContext& app, eng::DisplayObject* obj);      // centre anchor, x = W / 2
void centerScreen(const RunContext& app, eng::DisplayObject* obj);  // x = W / 2 - width / 2
// Multiplies the object's shown width and height by the factor.
void scale(eng::DisplayObject& obj, double factor = 1.2);
// Centres obj on ref's content box: mode "x", "y" or "c" (both); others do nothing.
void align(eng::DisplayObject& obj, const eng::DisplayObject& ref, const std::string& mode = "c");

using Owned = std::unique_ptr<eng::DisplayObject>;
struct Named {
  Owned obj;
  std::string name;
};
using NamedRef = std::pair<eng::DisplayObject*, std::string>;

// Spreads the objects between top and bottom, centred on the screen, with
// equal gaps (half a gap above the first). "@ alignV".
void alignV(const RunContext& app, double top, double bottom, const std::vector<eng::DisplayObject*>& objs);
// The same, adding each to the group as "obj<position from 1>".
std::vector<eng::DisplayObject*> alignV(const RunContext& app, double top, double bottom, std::vector<Owned> objs,
                                        eng::Group& group);

// Stacks downwards from y at x (at W / 2 - width / 2 when centred), each next
// one its height plus the gap lower. "@ alignList. centerByScreen=<flag>".
void alignList(const RunContext& app, double x, double y, const std::vector<eng::DisplayObject*>& objs, double gap = 1,
               bool centred = false);
// The same, adding each to the group as "obj<position from 1>".
std::vector<eng::DisplayObject*> alignList(const RunContext& app, double x, double y, std::vector<Owned> objs,
                                           double gap, eng::Group& group, bool centred = false);
// As alignList, each object under its own name; answers the pairs.
std::vector<NamedRef> alignObjList(const RunContext& app, double x, double y, const std::vector<NamedRef>& pairs,
                                   double gap = 1, bool centred = false);
std::vector<NamedRef> alignObjList(const RunContext& app, double x, double y, std::vector<Named> pairs, double gap,
                                   eng::Group& group, bool centred = false);
// A row from x 0, each next one its width plus the gap further; y untouched.
// Each added to the group under its name. "@ alignObjLine. centerByScreen=nil".
std::vector<NamedRef> alignObjLine(const RunContext& app, std::vector<Named> pairs, double gap, eng::Group& group);
std::vector<NamedRef> alignObjLine(const RunContext& app, const std::vector<NamedRef>& pairs, double gap = 1);
// Rows of `columns` (below 1 counts as 1), each new row one step down by its
// first object's height plus half the gap. "@ alignGrid".
void alignGrid(const RunContext& app, int columns, const std::vector<eng::DisplayObject*>& objs, double gap = 1);
std::vector<eng::DisplayObject*> alignGrid(const RunContext& app, int columns, std::vector<Owned> objs, double gap,
                                           eng::Group& group);

// Scales the object proportionally so that its content fits the box; with
// mayGrow false a smaller object stays as it is. The scale is set, not
// multiplied, so fitting twice gives the same size. Answers whether it scaled.
bool fit(eng::DisplayObject& obj, double width, double height, bool mayGrow = true);
// Scales proportionally to the width.
bool fitW(eng::DisplayObject& obj, double width);

// Cancels the tween; nothing for none.
void cancel(eng::TweenHandle* tween);
// A swell: the scale jumps to 1.2 and eases back to the present one over
// `time` (in-out quadratic) after `delay`; then `done`. Keep or detach the handle.
eng::TweenHandle bump(RunContext& app, eng::DisplayObject& obj, double time = 300, double delay = 0,
                      std::function<void()> done = nullptr);
// "destroy", then removes the object (at the end of the current event) and GC.
void destroy(RunContext& app, eng::DisplayObject* obj);
// Drops what the engine caches and can rebuild (decoded pictures nothing
// shows, text layouts), so each is made afresh when next needed; writes
// "--/GC: <memory in use, KB rounded up> / <picture memory, MB>".
void GC(RunContext& app);
// Ends a touch listener of the run (see eng::Input::addTouchListener);
// writes "## kill. type=<function, or nil for none>".
void kill(const RunContext& app, eng::Handle& listener);
// Removes each object still alive, writing "\t del arr[<position from 1>]".
void delPanObjects(const RunContext& app, const std::vector<eng::Weak<eng::DisplayObject>>& targets);

// Loads a remote picture into the temporary directory ("<n>image.png"), at
// 50, 50; it fades in from alpha 0 over fadeMs (none for 0) once the caller
// has put it into the tree. On failure "Network error - download failed" and
// `done` is not called. The handle cancels the download.
eng::Handle loadImage(RunContext& app, const std::string& url, std::function<void(std::unique_ptr<eng::Picture>)> done,
                      double fadeMs = 1000, std::weak_ptr<void> owner = {});
// Saves the picture centred on a white width x height box, scaled to the
// height's width, as a PNG of that many pixels in the documents directory.
bool cropImage(RunContext& app, const eng::Picture& picture, const std::string& fileName, double width, double height);
// Saves the object scaled to cover a width x height box, centred and cut to
// it, as a PNG in the documents directory; the object stays where it was.
bool saveImage(RunContext& app, eng::DisplayObject& obj, const std::string& fileName, double width, double height);

}  // namespace app
