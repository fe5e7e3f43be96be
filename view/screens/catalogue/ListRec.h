#pragma once
// A catalogue row (ListRec) and plate (ListRecBox): the entry's picture with
// its name and, for a row, a second line (the description at level 1; at
// level 2 the unit and price, or with a count "n xprice = sum руб."). The
// basket screen lists its lines with the row too. Both show the entry they
// were given as `data` and hand it to on-tap.
#include <functional>
#include <optional>

#include "engine/display/Group.h"
#include "main/Value.h"
#include "view/ui/cont/ListItem.h"

namespace app {

class App;

// The name as rows and plates show it: cut to the limit, a to z in capitals.
std::string recordTitle(const Value& name, size_t limit);
// The second line of a level-2 row: "3 x120 = 360 руб." with a count,
// "шт. • 120 ₽" without; "" when the entry has no price.
std::string priceLine(const App& app, const Value& entry, std::optional<int> count);

class ListRecBase : public eng::Group, public ListItem {
 public:
  using OnTap = std::function<void(const Value& entry)>;
  Value data;

  // Fully opaque for true or "1", dimmed (0.3) for anything else.
  void setActive(const Value& state);
  void update(const Value& entry) override { makeContents(entry, std::nullopt); }
  virtual void makeContents(const Value& entry, std::optional<int> count) = 0;
  Value itemId() const override;
  const Value* itemRecord() const override { return &data; }

 protected:
  ListRecBase(App& app, OnTap onTap, int level, bool remote)
      : app_(app), onTap_(std::move(onTap)), level_(level), remote_(remote) {}
  eng::Group& freshContent();
  void tapArea(double width, double height);
  App& app_;
  OnTap onTap_;
  int level_;
  bool remote_;
};

class ListRec : public ListRecBase {
 public:
  ListRec(App& app, const Value& entry, OnTap onTap, int level, bool remote = false,
          std::optional<int> count = std::nullopt);
  void makeContents(const Value& entry, std::optional<int> count) override;
};

class ListRecBox : public ListRecBase {
 public:
  ListRecBox(App& app, const Value& entry, double side, OnTap onTap, int level, bool remote = false);
  void makeContents(const Value& entry, std::optional<int> count) override;

 private:
  double side_;
};

}  // namespace app
