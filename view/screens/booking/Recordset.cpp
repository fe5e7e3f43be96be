/*
 * Keeps a list of records in step with a stack of row views and tells the owner about changes
 * through one callback. An added or updated row goes through layout, which stacks the views,
 * rebuilds the bottom bar and ends in report; a deletion reports at once and is laid out after its
 * fade. Row buttons find their row by id at the moment of the tap, since positions shift as rows
 * come and go. The owner may destroy the list inside a callback, so layout, report and del test
 * the life token before they go on after a send.
 */
#include "view/screens/booking/Recordset.h"

#include <algorithm>

#include "engine/anim/Easing.h"
#include "engine/host/Runtime.h"
#include "main/DisplayHelpers.h"
#include "main/Money.h"
#include "model/booking/Goods.h"
#include "run/App.h"
#include "view/screens/booking/Window.h"
#include "view/ui/button/Button.h"
#include "view/ui/text/Text.h"

namespace app::booking {

namespace {

constexpr double kFadeMs = 300;

// Ids are compared by their text, so the JSON type in which an id was stored does not decide the
// match by itself.
bool sameId(const Value& a, const Value& b) { return toText(a) == toText(b); }

Value idOf(const RecPtr& rec) { return rec && rec->is_object() ? rec->value("id", Value()) : Value(); }

}  // namespace

// The callback already runs in here: rowTexts asks for secondField and layout sends refresh, so
// the owner must cope with events before it holds a pointer to the list. With no buttonW, a width
// of 1000 gives buttons 100 wide.
Recordset::Recordset(App& app, double width, std::vector<RecPtr> records, std::optional<double> buttonW,
                     RecordsetCallback callback, RecordsetMode mode, std::vector<Value> excluded,
                     bool hideAdd, bool keepAll)
    : app_(app),
      W_(width),
      bw_(buttonW.value_or(width / 10)),
      cb_(std::move(callback)),
      mode_(mode),
      excluded_(std::move(excluded)),
      hideAdd_(hideAdd),
      keepAll_(keepAll) {
  rowsG_ = &insert(std::make_unique<eng::Group>(), "rows");
  for (auto& rec : records) {
    if (!rec || !admits(*rec)) continue;
    auto view = buildRow(rec);
    eng::Weak<eng::Group> w = view.get();
    // buildRow has just raised serial_, so the name is new even after deletions; the insert has to
    // follow the build.
    rowsG_->insert(std::move(view), "row" + std::to_string(serial_));
    rows_.push_back({rec, idOf(rec), w});
  }
  // Building reads the list; only a change is reported as "save".
  layout(false);
}

// The exclusion list comes first and wins over keepAll, which lifts the header and activity
// filters alone.
bool Recordset::admits(const Value& rec) const {
  Value id = rec.is_object() ? rec.value("id", Value()) : Value();
  for (const auto& x : excluded_)
    if (sameId(x, id)) return false;
  if (keepAll_) return true;
  switch (mode_) {
    case RecordsetMode::Full:
      return true;
    case RecordsetMode::Light:
      return !isHeader(rec) && isActive(rec) && hasOnOption(rec);
    case RecordsetMode::Browse:
      return !isHeader(rec) && hasOnOption(rec);
  }
  return true;
}

Value Recordset::send(RecordsetEvent ev) { return cb_ ? cb_(ev) : Value(); }

// With duplicate ids the first row in order is the one found.
std::optional<size_t> Recordset::indexOf(const Value& id) const {
  for (size_t i = 0; i < rows_.size(); ++i)
    if (sameId(rows_[i].id, id)) return i;
  return std::nullopt;
}

// Builds the view with its named children and leaves sizes and positions to rowTexts, which finds
// them by those names. That is why rowTexts comes last, once base, plate and the three buttons are
// in.
std::unique_ptr<eng::Group> Recordset::buildRow(const RecPtr& rec) {
  ++serial_;
  auto row = std::make_unique<eng::Group>();
  Value id = idOf(rec);

  auto& base = row->insert(std::make_unique<eng::Rect>(W_, kRowH), "base");
  // The base is all but invisible: it spans the full row width and takes the tap that opens the
  // record, while the plate is what shows.
  base.alpha = 0.001;
  base.onTap = eng::live(this, [rec](Recordset& s, const eng::TapEvent&) {
    // The last member is the owner's way back: called when editing ends, it redraws the row
    // through update, which does nothing if the row has been deleted meanwhile.
    s.send({"openRec", rec, Value(), eng::live(&s, [rec](Recordset& t) { t.update(rec); })});
    return true;
  });

  // The handler captures the id, not an index, because an index taken now would be wrong after the
  // next insertion or deletion.
  auto button = [&](const char* label, const char* style, const char* name, double alpha,
                    auto fn) -> Button& {
    auto& b = row->insert(
        std::make_unique<Button>(app_, label, bw_, kRowH, style,
                                 eng::live(this, [id, fn](Recordset& s, const Value&) { fn(s, id); })),
        name);
    b.alpha = alpha;
    return b;
  };
  button(">", "recListButton", "bLeft", 0.5,
         [](Recordset& s, const Value& at) { s.newRecord("newHeader", s.indexOf(at), true); });
  button("+", "recListButton", "bRight", 0.5,
         [](Recordset& s, const Value& at) { s.newRecord("newRec", s.indexOf(at), false); });
  // The Cyrillic "х".
  button("х", "recListButtonDark", "bDel", 1, [](Recordset& s, const Value& at) { s.del(at); });

  // Under the buttons: in "full" the plate's end carries "х".
  auto& plate = row->insertAt(row->indexOf(&base) + 1, std::make_unique<eng::Rect>(W_, kRowH, 16), "plate");
  plate.alpha = 0.3;
  rowTexts(*row, rec, {}, false);
  return row;
}

// Replaces the row's texts, then derives its height and the place of each part from them. Given
// texts win over the record's name; without them a header shows its name alone and an entry asks
// the owner for a second text.
void Recordset::rowTexts(eng::Group& row, const RecPtr& rec, const std::vector<std::string>& texts,
                         bool small) {
  for (const char* n : {"name", "second"})
    if (auto* old = row.find(n)) old->removeSelf();
  auto* base = dynamic_cast<eng::Rect*>(row.find("base"));
  auto* plate = dynamic_cast<eng::Rect*>(row.find("plate"));
  auto* bLeft = row.find("bLeft");
  auto* bRight = row.find("bRight");
  auto* bDel = row.find("bDel");
  if (!base || !plate || !bLeft || !bRight || !bDel) return;

  const Value& r = *rec;
  bool header = isHeader(r);
  double plateX = mode_ == RecordsetMode::Full ? bw_ : 0;
  // With W_ 1000 and bw_ 100 the plate is 800 wide from x 100 in Full, 900 from 0 in Light and
  // 1000 from 0 in Browse.
  double plateW = mode_ == RecordsetMode::Full ? W_ - 2 * bw_ : mode_ == RecordsetMode::Light ? W_ - bw_ : W_;
  double textW = plateW - 64;
  plate->x = plateX;
  plate->setWidth(plateW);
  plate->fill = themePaint(app_, header ? "recordListHeaderBg" : "recordListTextBg");
  plate->alpha = header ? 0.1 : 0.3;
  bLeft->isVisible = bRight->isVisible = mode_ == RecordsetMode::Full;
  bLeft->x = 0;
  bRight->x = W_ - bw_;
  // With the same numbers "х" stands at 800 in Full, on the plate's end, and at 900 in Light,
  // beside the plate.
  bDel->x = mode_ == RecordsetMode::Full ? plateX + plateW - bw_ : W_ - bw_;
  // A record whose "used" is not 0 cannot be deleted from its row; a missing "used" counts as 0.
  bDel->isVisible = mode_ != RecordsetMode::Browse &&
                    onlyNumbers(r.is_object() ? r.value("used", Value(0)) : Value(0)) == 0;

  std::string name = toText(r.is_object() ? r.value("name", Value("")) : Value(""));
  Text* left = nullptr;
  Text* right = nullptr;
  if (!texts.empty()) {
    // The name gets what the right-hand text leaves of its four fifths, so a
    // long name wraps before it runs into the count.
    double leftW = 0.8 * plateW;
    if (!header && texts.size() > 1) {
      right = &row.insert(std::make_unique<Text>(app_, texts[1], std::nullopt,
                                                 small ? "recordListTextSmall" : "recordListHeader"),
                          "second");
      double rightW = std::min(right->width(), plateW / 2);
      // For a Light plate of 900 with "х" at 900 and a right text 200 wide, the name gets min(720,
      // 900 - 16 - 200 - 16 - 32) = 636.
      leftW = std::min(leftW, bDel->x - kMargin - rightW - kMargin - (plateX + 32));
    }
    left = &row.insert(std::make_unique<Text>(app_, texts[0], leftW, "recordListHeader"), "name");
  } else if (header) {
    left = &row.insert(std::make_unique<Text>(app_, name, textW, "recordListHeader"), "name");
  } else {
    std::string second = toText(send({"secondField", rec, Value(), nullptr}));
    if (!second.empty()) {
      left = &row.insert(std::make_unique<Text>(app_, name, 0.8 * textW, "recordListText"), "name");
      right = &row.insert(
          std::make_unique<Text>(app_, second, 0.2 * textW, "recordListTextSmall", HAlign::Right), "second");
    } else {
      left = &row.insert(std::make_unique<Text>(app_, name, textW, "recordListText"), "name");
    }
  }

  // The taller text sets the row: 120 gives a height of 160, and the 100-high buttons then sit at
  // y 30. This has to be known before layout can stack the rows.
  double h = std::max(left->height(), right ? right->height() : 0.0) + 40;
  base->setHeight(h);
  plate->setHeight(h);
  for (auto* b : {bLeft, bRight, bDel}) b->y = (h - kRowH) / 2;
  left->y = (h - left->height()) / 2;
  if (right) right->y = (h - right->height()) / 2;
  if (mode_ == RecordsetMode::Browse) {
    left->x = (W_ - left->width()) / 2;
    if (right) right->x = W_ - right->width() - kMargin;
  } else {
    left->x = plateX + 32;
    // The owner's second text ends 16 before the plate's end; a text passed in ends before the
    // place of "х", which is reserved even when the button is hidden.
    if (right)
      right->x = texts.empty() ? plateX + plateW - 16 - right->width() : bDel->x - kMargin - right->width();
  }
  // Headers keep the full look whatever their activity says.
  bool on = header || isActive(r);
  for (auto* side : {left, right})
    if (side) {
      side->alpha = on ? 1 : kDimmed;
      side->inactiveLook = !on;
    }
}

// The argument serves to find the row; what is drawn is the record the row already holds. Another
// object with the same id therefore does not replace it. An unknown id is ignored, and a found one
// is reported as a change.
void Recordset::update(const RecPtr& rec, const std::vector<std::string>& texts, bool small) {
  auto i = indexOf(idOf(rec));
  if (!i) return;
  auto* view = rows_[*i].view.get();
  if (!view) return;
  rowTexts(*view, rows_[*i].rec, texts, small);
  layout(true);
}

void Recordset::add(const RecPtr& rec) { addNear(rec, std::nullopt, false); }

void Recordset::newRecord(const std::string& event, std::optional<size_t> neighbour, bool before) {
  Value r = send({event, nullptr, Value(), nullptr});
  // An owner that answers with anything but an object declines, and nothing is added.
  if (!r.is_object()) return;
  addNear(std::make_shared<Value>(std::move(r)), neighbour, before);
}

// Excluded ids are refused here as in the constructor, but the mode's filter is not applied to new
// records. In a list of three, neighbour 1 gives position 1 with before and 2 without; no
// neighbour gives 3, the end.
void Recordset::addNear(RecPtr rec, std::optional<size_t> neighbour, bool before) {
  if (!rec) return;
  Value id = idOf(rec);
  for (const auto& x : excluded_)
    if (sameId(x, id)) return;
  size_t at = neighbour ? (before ? *neighbour : *neighbour + 1) : rows_.size();
  at = std::min(at, rows_.size());
  // Taken before the insertion, which changes rows_.size(). It makes the owner hear toEnd when the
  // tapped row was the last one.
  bool wasLast = neighbour && *neighbour + 1 == rows_.size();
  auto view = buildRow(rec);
  eng::Weak<eng::Group> w = view.get();
  rowsG_->insert(std::move(view), "row" + std::to_string(serial_));
  rows_.insert(rows_.begin() + static_cast<long>(at), Row{rec, id, w});
  // Rows added beside another fade in; rows appended without a neighbour appear at once.
  if (neighbour) {
    if (auto* v = w.get()) {
      eng::TweenSpec spec;
      spec.set(eng::Prop::Alpha, 0);
      spec.time = kFadeMs;
      spec.delay = 100;
      spec.easing = eng::easing::inOutCirc;
      app_.rt.tweens.from(*v, std::move(spec)).detach();
    }
  }
  layout(true, wasLast);
}

void Recordset::del(const Value& id) {
  auto i = indexOf(id);
  if (!i) return;
  // The view is copied out first, since erasing the row destroys the struct that refers to it.
  eng::Weak<eng::Group> view = rows_[*i].view;
  // The record leaves the data now; the fade is only the look of it.
  rows_.erase(rows_.begin() + static_cast<long>(*i));
  if (auto* v = view.get()) {
    // A row on its way out acts no more: its "+" or ">" would add at the end.
    for (const char* n : {"bLeft", "bRight", "bDel"})
      if (auto* b = dynamic_cast<Button*>(v->find(n))) b->disable(true);
    if (auto* base = v->find("base")) base->onTap = [](const eng::TapEvent&) { return true; };
    eng::TweenSpec spec;
    spec.set(eng::Prop::Alpha, 0);
    spec.time = kFadeMs;
    spec.easing = eng::easing::inOutCirc;
    // The completion uses this, so the tween gets the list's life token as its owner.
    spec.owner = lifeToken();
    spec.onComplete = [this, view] {
      if (auto* g = view.get()) g->removeSelf();
      // The gap closes only now, after the fade. The deletion was already reported as a change, so
      // this layout passes false and causes no second save.
      layout(false);
    };
    app_.rt.tweens.to(*v, std::move(spec)).detach();
  }
  // The owner may close the list on any report: what follows needs it open.
  auto open = lifeToken();
  // Calls report rather than layout, so the rows below stay where they are while the deleted one
  // fades. The owner hears refresh, then save, then del.
  report(true, false);
  if (!open.expired()) send({"del", nullptr, id, nullptr});
}

// Hands out the shared records themselves, so a change made through them shows up in the next
// save.
std::vector<RecPtr> Recordset::getData() const {
  std::vector<RecPtr> out;
  for (const auto& r : rows_) out.push_back(r.rec);
  return out;
}

eng::Group* Recordset::rowOf(const Value& id) const {
  auto i = indexOf(id);
  return i ? rows_[*i].view.get() : nullptr;
}

// Two rows of 120 put the bottom bar at y 240; height_ becomes 470 with the bar shown and 240
// without it.
void Recordset::layout(bool changed, bool toEnd) {
  double y = 0;
  for (const auto& r : rows_) {
    auto* v = r.view.get();
    if (!v) continue;
    v->y = y;
    auto* base = v->find("base");
    y += base ? base->height() : kRowH;
  }
  if (auto* old = bottom_.get()) old->removeSelf();
  auto bottom = std::make_unique<eng::Group>();
  bottom->y = y;
  bool light = mode_ == RecordsetMode::Light;
  auto& plus =
      bottom->insert(std::make_unique<Button>(app_, "+", W_, kRowH, "bottomAddButton",
                                              eng::live(this,
                                                        [light](Recordset& s, const Value&) {
                                                          // In Light the owner is merely asked to open its own
                                                          // choice and brings records in through add; in the
                                                          // other modes it must answer with a record right
                                                          // away.
                                                          if (light)
                                                            s.send({"newRecWin", nullptr, Value(), nullptr});
                                                          else
                                                            s.newRecord("newRec", std::nullopt, false);
                                                        })),
                     "bAdd");
  auto& strip = bottom->insert(std::make_unique<eng::Rect>(W_, kRowH), "strip");
  strip.y = kRowH + 30;
  strip.alpha = 0;
  // Light looks at hideAdd alone. In the other modes the row count decides: without hideAdd the
  // bar shows for an empty list, with it for a filled one.
  bool shown = light ? !hideAdd_ : hideAdd_ ? !rows_.empty() : rows_.empty();
  plus.isVisible = shown;
  bottom->isVisible = shown;
  bottom_ = &insert(std::move(bottom), "bottom");
  height_ = y + (shown ? 2 * kRowH + 30 : 0);
  if (!light && hideAdd_ && rows_.empty()) {
    auto open = lifeToken();
    send({"noRecs", nullptr, Value(), nullptr});
    if (open.expired()) return;
  }
  report(changed, toEnd);
}

void Recordset::report(bool changed, bool toEnd) {
  auto open = lifeToken();
  send({"refresh", nullptr, Value(), nullptr});
  if (open.expired()) return;
  if (changed) {
    Value list = Value::array();
    // Copies each record's present value, so the saved list stays as it is when a row is edited
    // later. The dereference relies on null records being refused on the way in.
    for (const auto& r : rows_) list.push_back(*r.rec);
    send({"save", nullptr, list, nullptr});
    if (open.expired()) return;
  }
  if (toEnd) send({"toEnd", nullptr, Value(), nullptr});
}

}  // namespace app::booking
