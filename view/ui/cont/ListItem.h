#pragma once
// What a list row may offer the scrolling list beyond being displayed: an
// id, a record `obj` with an id, and an update from new data.
#include "main/Value.h"

namespace app {

class ListItem {
 public:
  virtual ~ListItem() = default;
  // The row's own id (null when it has none).
  virtual Value itemId() const { return nullptr; }
  // The record the row shows (null when none); its member `id` identifies it too.
  virtual const Value* itemRecord() const { return nullptr; }
  // Shows new data.
  virtual void update(const Value& data) { (void)data; }
};

}  // namespace app
