/*
 * Shows a data set as a two-level list and moves between the levels. layout() is the centre: it
 * throws the old scroll box away and builds one for the sections or for the goods of curObj. Rows
 * and plates carry JSON copies, so a tap comes back through tapped(), which finds the live record
 * by id and either opens the section or calls the card opener. Changes go into the shared records
 * first, and the view is then refreshed from them.
 */
#include "view/screens/catalogue/DataBrowser.h"

#include "engine/host/Runtime.h"
#include "run/App.h"
#include "main/Layout.h"
#include "view/screens/catalogue/ListRec.h"
#include "view/ui/UiKit.h"
#include "view/ui/cont/ScrollBox.h"
#include "view/ui/text/Text.h"

namespace app {

DataBrowser::DataBrowser(App& app, double width, double height, std::shared_ptr<JsonData> data,
                         ShowInfo showObjectInfo, Controls controls)
    : app_(app),
      w_(width),
      h_(height),
      data_(std::move(data)),
      showObjectInfo_(std::move(showObjectInfo)),
      controls_(std::move(controls)) {
  // This already calls the controls switch with "off", before the caller has the finished browser
  // in hand.
  layout(1);
}

// Looked up by name each time because layout() replaces the box: don't keep the pointer across a
// call that may lay out again.
ScrollBox* DataBrowser::scrollBox() const { return dynamic_cast<ScrollBox*>(find("scrollBox")); }

bool DataBrowser::shown(const CatalogRecord& r) const { return app_.settings.admin || r.isActive() == "1"; }

// Replaces an earlier note, so repeated calls don't pile up.
void DataBrowser::noRecs(bool show) {
  if (auto* old = find("noRecsScreen")) removeChild(old);
  if (!show) return;
  auto L = uikit::layoutOf(app_);
  auto& g = uikit::add(*this, std::make_unique<eng::Group>(), "noRecsScreen");
  auto& t = uikit::add(
      g, std::make_unique<Text>(app_, "Раздел\nпока пуст", L.getContentW(), "noRecsText", HAlign::Center),
      "txt");
  double bottom = t.height();
  if (app_.settings.admin) {
    auto& t2 = uikit::add(g,
                          std::make_unique<Text>(app_, "Нажмите плюсик\nчтобы добавить запись",
                                                 L.getContentW(), "noRecsText2", HAlign::Center),
                          "txt2");
    t2.y = t.height() + 80;
    bottom = t2.y + t2.height();
  }
  g.x = (L.getScreenW() - L.getContentW()) / 2;
  // The group is a child of the browser, so the browser's own y is taken off to centre on the
  // screen. With H 1280, a bar of 120, texts 360 high and the browser at 100: 400 - 100 = 300.
  g.y = (L.getScreenH() - buttomBottomH - bottom) / 2 - y;
}

// Level 2 needs curObj to be set beforehand, since its content is the list shown.
void DataBrowser::layout(int lvl) {
  if (auto* old = find("scrollBox")) removeChild(old);
  auto& box = uikit::add(*this, std::make_unique<ScrollBox>(app_, w_, h_, true, 35), "scrollBox");
  // `level` still holds the old value during this call; a callback has to rely on the state it is
  // given.
  if (controls_) controls_(lvl == 2 ? "on" : "off");
  const auto& list = lvl == 1 ? data_->content() : curObj->content;
  noRecs(list.empty());
  auto onTap = eng::live(this, &DataBrowser::tapped);
  if (lvl == 1) {
    const double side = w_ / 2;
    auto plates = std::make_unique<eng::Group>();
    // `pos` numbers hidden entries too, `placed` counts plates only, so the grid has no holes. If
    // the second of three sections is hidden, the third gets num 3 but takes slot 1: x = side, y =
    // 0.
    int pos = 0, placed = 0;
    for (const auto& s : list) {
      s->fields["num"] = ++pos;
      if (!shown(*s)) continue;
      auto plate = std::make_unique<ListRecBox>(app_, s->toJson(), side, onTap, 1, true);
      plate->x = (placed % 2) * side;
      plate->y = (placed / 2) * side;
      ++placed;
      plates->insert(std::move(plate), s->id());
    }
    // All the plates form one item of the box, which is why update() searches inside "plates" at
    // level 1 while goods are reached by their own ids.
    box.add(std::move(plates), "plates", true, 2);
  } else {
    int pos = 0;
    for (const auto& g : list) {
      g->fields["num"] = ++pos;
      if (!shown(*g)) continue;
      box.add(std::make_unique<ListRec>(app_, g->toJson(), onTap, 2, true), g->id(), true, 0);
    }
  }
  box.ok();
  level = lvl;
  box.alpha = 0;
  eng::TweenSpec spec;
  spec.set(eng::Prop::Alpha, 1);
  spec.time = 1000;
  fade_ = app_.rt.tweens.to(box, std::move(spec));
}

void DataBrowser::tapped(const Value& entry) {
  auto rec = data_->find(toText(entry.value("id", Value(""))));
  if (!rec) return;
  if (auto* box = scrollBox()) scrollPos = box->getPosition();
  if (level == 1) {
    curObj = rec;
    header = rec->name();
    icon = rec->fields.value("icon", Value::array());
    if (!rec->hasContent) rec->hasContent = true;
    layout(2);
    return;
  }
  if (showObjectInfo_) showObjectInfo_(rec, false, false);
}

void DataBrowser::back(bool noScroll) {
  if (level != 2) return;
  curObj.reset();
  layout(1);
  if (!noScroll)
    if (auto* box = scrollBox()) box->scrollTo(scrollPos, 100);
}

// Unlike back(), works from either level and leaves the scroll position alone.
void DataBrowser::showSections() {
  curObj.reset();
  layout(1);
}

void DataBrowser::add(const RecordPtr& entry, bool clone) {
  // A row may be appended below without a new layout, so the "empty" note has to be removed here.
  noRecs(false);
  std::vector<RecordPtr>* target = &data_->content();
  if (level == 2) {
    // A clone belongs to the section of its source, which need not be the open one; if that
    // section isn't found, the open one takes it.
    RecordPtr section = clone ? data_->sectionOf(entry->text("oldId")) : curObj;
    if (!section) section = curObj;
    section->hasContent = true;
    target = &section->content;
  }
  target->push_back(entry);
  auto* box = scrollBox();
  // Plates sit in one group and need a full layout; a good is appended as a single row, and only
  // if it went into the open section's list.
  if (level == 1 || !box) {
    layout(level == 2 ? 2 : 1);
  } else if (level == 2 && curObj && target == &curObj->content) {
    box->add(std::make_unique<ListRec>(app_, entry->toJson(), eng::live(this, &DataBrowser::tapped), 2, true),
             entry->id(), true, 8);
    box->ok();
  }
  // The new entry is last: show the end of the list (toEnd, as positions run negative).
  if (auto* b = scrollBox()) b->toEnd();
  if (showObjectInfo_) showObjectInfo_(entry, level == 1, level == 1);
}

void DataBrowser::updateData(const std::string& id, const Value& fields) {
  if (auto rec = data_->find(id)) rec->set(fields);
}

void DataBrowser::update(const std::string& id, const Value& fields) {
  updateData(id, fields);
  auto rec = data_->find(id);
  auto* box = scrollBox();
  // The record is updated even when nothing on screen shows it. The redraw uses the record's full
  // JSON, as `fields` may hold just a part.
  if (!rec || !box) return;
  if (level == 1) {
    if (auto* plates = dynamic_cast<eng::Group*>(box->content().find("plates")))
      if (auto* plate = dynamic_cast<ListRecBox*>(plates->find(id))) plate->update(rec->toJson());
  } else {
    box->updateRec(id, rec->toJson());
  }
}

// Removes the row from the box and leaves the data set untouched; does nothing at level 1.
void DataBrowser::del(const std::string& id) {
  if (level != 2) return;
  if (auto* box = scrollBox()) {
    box->del(id, [this](double height) { scrollPos += height; });
  }
}

void DataBrowser::test(const std::string& label) const {
  app_.console("<" + label + "-------------------");
  int i = 0;
  for (const auto& s : data_->content()) {
    app_.console(std::to_string(++i) + " " + s->id() + " " + std::to_string(s->content.size()));
    int k = 0;
    for (const auto& g : s->content) app_.console("\t" + std::to_string(++k) + " " + g->id());
  }
}

void DataBrowser::hi(const std::string& text) const { app_.console("*** DataBrowser: " + text); }

}  // namespace app
