#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace eng {

// An ordered list of owned children, drawn first to last; a child may also be
// stored under a name and reached by it (`find("bg")`, paths "a.b.c").
class Group : public DisplayObject {
 public:
  ~Group() override;

  // Takes ownership; answers the child for further setting up.
  template <class T>
  T& insert(std::unique_ptr<T> child, std::string name = {}) {
    T& ref = *child;
    insertObject(std::move(child), std::move(name), -1);
    return ref;
  }
  template <class T>
  T& insertAt(int index, std::unique_ptr<T> child, std::string name = {}) {
    T& ref = *child;
    insertObject(std::move(child), std::move(name), index);
    return ref;
  }
  template <class T, class... A>
  T& make(A&&... args) {
    return insert(std::make_unique<T>(std::forward<A>(args)...));
  }

  // The child stored under this name (the latest one given it), or null.
  DisplayObject* find(std::string_view name) const;
  // Dotted path through named children: "cont.footer.okBtn".
  DisplayObject* findPath(std::string_view path) const;
  template <class T>
  T* findAs(std::string_view path) const {
    return dynamic_cast<T*>(findPath(path));
  }

  int numChildren() const { return static_cast<int>(children_.size()); }
  DisplayObject* childAt(int i) const { return children_[i].get(); }
  int indexOf(const DisplayObject* c) const;
  // Destroys a child now (not from inside that child's own listener: use removeSelf).
  void removeChild(DisplayObject* c);
  // Hands a child out of the tree (for moving it to another parent).
  std::unique_ptr<DisplayObject> release(DisplayObject* c);
  void clear();

  // Clips drawing and hit-testing to (0,0,w,h) in local coordinates; 0 = no clip.
  double clipWidth = 0, clipHeight = 0;

  double width() const override { return localBounds().width(); }
  double height() const override { return localBounds().height(); }
  Bounds localBounds() const override;  // union of the children's bounds, hidden ones too
  bool usesAnchor() const override { return false; }

  void moveToFront(DisplayObject* c);
  void moveToBack(DisplayObject* c);

 protected:
  void expire() override;

 private:
  void insertObject(std::unique_ptr<DisplayObject> child, std::string name, int index);
  std::vector<std::unique_ptr<DisplayObject>> children_;
  std::unordered_map<std::string, Weak<DisplayObject>> names_;
};

}  // namespace eng
