#pragma once
// An editable list of section headers and goods entries (or of a booking's
// menu lines): rows with ">" (a header before), "+" (an entry after) and "х"
// (delete), a bottom "+", in one of three modes. Every change and request
// goes to the owner through one callback; the owner answers with new records
// and row texts and does the saving. Rows hold the records themselves, so an
// editor that changes a row's record changes what the owner saves.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/display/Group.h"
#include "main/Value.h"

namespace app {
class App;
class Button;
class Text;
}  // namespace app

namespace app::booking {

using RecPtr = std::shared_ptr<Value>;

enum class RecordsetMode { Full, Light, Browse };

struct RecordsetEvent {
  std::string name;  // newRec, newHeader, secondField, newRecWin, noRecs, refresh, save, toEnd, openRec, del
  RecPtr rec;        // secondField, openRec
  Value arg;         // save: the rows' records in order; del: the id
  std::function<void()> done;  // openRec: call once the record's editing has ended
};
// The answer matters for newRec and newHeader (a record) and secondField (a text).
using RecordsetCallback = std::function<Value(const RecordsetEvent&)>;

class Recordset : public eng::Group {
 public:
  static constexpr double kRowH = 100, kMargin = 16, kPad = 20, kDimmed = 0.5;

  // buttonW: none for width / 10; excluded: ids never added as rows;
  // keepAll: the light mode lists every record handed to it (a booking's
  // menu keeps lines of withdrawn entries).
  Recordset(App& app, double width, std::vector<RecPtr> records, std::optional<double> buttonW,
            RecordsetCallback callback, RecordsetMode mode = RecordsetMode::Full,
            std::vector<Value> excluded = {}, bool hideAdd = false, bool keepAll = false);

  // Refreshes the row of the record's id; texts: {left, right} in place of the name.
  void update(const RecPtr& rec, const std::vector<std::string>& texts = {}, bool small = false);
  // Appends the record as a new last row (and reports the change).
  void add(const RecPtr& rec);
  // Deletes the row of that id: out of the data at once, faded out on screen.
  void del(const Value& id);
  // The rows' records in order.
  std::vector<RecPtr> getData() const;
  // The display row of the record with that id (null once it was deleted).
  eng::Group* rowOf(const Value& id) const;

  double setHeight() const { return height_; }

 private:
  struct Row {
    RecPtr rec;
    Value id;
    eng::Weak<eng::Group> view;
  };
  bool admits(const Value& rec) const;
  std::unique_ptr<eng::Group> buildRow(const RecPtr& rec);
  void addNear(RecPtr rec, std::optional<size_t> neighbour, bool before);
  void newRecord(const std::string& event, std::optional<size_t> neighbour, bool before);
  // Stacks the rows and rebuilds the bottom bar; then refresh, save (when
  // the data changed) and toEnd (when asked). The owner may close the list on
  // any event it hears: after each send that more work follows, the list's
  // life token says whether it is still open.
  void layout(bool changed, bool toEnd = false);
  void report(bool changed, bool toEnd);
  std::optional<size_t> indexOf(const Value& id) const;
  Value send(RecordsetEvent ev);
  void rowTexts(eng::Group& row, const RecPtr& rec, const std::vector<std::string>& texts, bool small);

  App& app_;
  double W_, bw_;
  RecordsetCallback cb_;
  RecordsetMode mode_;
  std::vector<Value> excluded_;
  bool hideAdd_;
  bool keepAll_;
  std::vector<Row> rows_;
  eng::Group* rowsG_ = nullptr;
  eng::Weak<eng::Group> bottom_;
  double height_ = 0;
  int serial_ = 0;
  std::vector<eng::TweenHandle> fades_;
};

}  // namespace app::booking
