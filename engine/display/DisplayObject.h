#pragma once
// The base of the display tree. A parent owns its children; everything else
// refers to an object through Weak<>, which empties once it is removed.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/display/Geometry.h"

namespace eng {

class Group;
class Stage;

struct TouchEvent {
  enum class Phase { Began, Moved, Ended, Cancelled };
  Phase phase = Phase::Began;
  double x = 0, y = 0;            // content coordinates
  double xStart = 0, yStart = 0;  // where the touch began
  double time = 0;                // app time in ms of this event
  double startTime = 0;           // app time when it began
  int id = 0;
};

struct TapEvent {
  double x = 0, y = 0;
  int numTaps = 1;
};

// Animatable properties (tweens address them by this).
enum class Prop { X, Y, Alpha, XScale, YScale, Rotation, Width, Height };

class DisplayObject : public Tracked {
 public:
  DisplayObject();
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;
  ~DisplayObject() override;

  double x = 0, y = 0;
  double anchorX = 0, anchorY = 0;  // 0..1 of the object's own size; top-left by default
  double alpha = 1;
  bool isVisible = true;
  bool isHitTestable = false;  // takes touches even while hidden or transparent
  // Dimmed on purpose to read as unavailable (a disabled control, an entry
  // switched off): the layout check leaves its texts' contrast alone.
  bool inactiveLook = false;
  double xScale = 1, yScale = 1;
  double rotation = 0;  // degrees, clockwise on screen

  // Listeners answer true when they handled the event (stops the fall-through).
  std::function<bool(const TouchEvent&)> onTouch;
  std::function<bool(const TapEvent&)> onTap;

  // Size of the content before scaling.
  virtual double width() const { return 0; }
  virtual double height() const { return 0; }
  virtual void setWidth(double) {}
  virtual void setHeight(double) {}
  // Content extent in local coordinates, before the anchor shift.
  virtual Bounds localBounds() const { return {0, 0, width(), height()}; }
  // Circles and groups keep their origin where x, y put it.
  virtual bool usesAnchor() const { return true; }

  double get(Prop p) const;
  void set(Prop p, double v);

  Group* parent() const { return parent_; }
  const std::string& name() const { return name_; }  // the name the parent stores it under
  // The stage this object is on, or null while detached.
  Stage* stage() const;

  // Detaches from the parent and destroys the object once the current event
  // has finished; weak references and owned work end at once.
  void removeSelf();
  void toFront();
  void toBack();

  Affine localTransform() const;
  Affine contentTransform() const;  // local -> content coordinates
  Bounds contentBounds() const;
  Point localToContent(Point p) const { return contentTransform().apply(p); }
  Point contentToLocal(Point p) const;
  // Visible on screen: it and every ancestor visible with alpha above 0.
  bool effectivelyVisible() const;

  // Records that other code binds to this object under a key (an endless
  // effect's state): they end with the object, when it is removed.
  std::shared_ptr<void> attachment(const std::string& key) const;
  // Binds the record under the key, replacing (and so ending) the one there;
  // null just removes it.
  void attach(const std::string& key, std::shared_ptr<void> record);

  // Set by the tree whenever something changes that needs a redraw.
  static void markDirty();
  static bool takeDirty();

  // Names this object for as long as it lives; never reused, unlike its address.
  uint64_t serial() const { return serial_; }
  // Changes whenever the object takes a new place among its siblings (insert,
  // to front or back), so a frame that draws only what changed redraws it.
  uint64_t orderStamp() const { return orderStamp_; }

 protected:
  friend class Group;
  // Expire weak references and owner-bound work of this object and its subtree.
  virtual void expire();

 private:
  Group* parent_ = nullptr;
  std::string name_;
  uint64_t serial_;
  uint64_t orderStamp_ = 0;
  std::map<std::string, std::shared_ptr<void>> attached_;
};

// Destroys objects removed during an event once it has run to its end.
void flushRemoved();

}  // namespace eng
