#pragma once
// The basket: the goods a customer chose, one line per choice, until the
// order goes by mail. Lines are never merged and the basket is never emptied;
// lines go only through `del`. Saving writes the day the basket was made into
// "settings.db" and the order table into the documents file "basket.json".
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "main/Dates.h"
#include "main/Env.h"
#include "main/Value.h"

namespace app {

class RunContext;
class DbRegistry;
namespace db {
class Settings;
}

struct BasketRecord {
  std::string id;    // the good's id in the catalogue; two lines may share it
  std::string name;  // the good's name when it was added
  std::vector<std::string> icon;
  Value price = 0;  // a number, or a text holding one
  int count = 1;    // 1 to 9000
  int item = 1;     // unit index in itemObjects
  std::string isActive = "1";
  std::string idPos;  // row key given by the basket screen ("rec" and the position)

  double sum() const;  // price × count; a price that reads as no number counts as 0
};

using BasketLine = std::shared_ptr<BasketRecord>;

class Basket {
 public:
  static constexpr const char* kFile = "basket.json";

  // Opens the run's "settings.db"; `made` is the day the basket is made.
  // `dbs` opens "settings.db" (none in a bare test: the basket is not kept).
  Basket(RunContext& app, DbRegistry* dbs, DateTriple made = today());
  ~Basket();

  std::vector<BasketLine> records;

  void add(const std::string& id, const std::string& name, const std::vector<std::string>& icon,
           const Value& price, int count, int item);
  // One pair per line: "<name>, <count> <unit word>" and price × count.
  std::vector<std::pair<std::string, double>> getTable() const;
  double getTotal() const;
  std::string getHTML() const;
  // "date" into the settings database, then the order table to "basket.json".
  void save();
  std::optional<Value> load() const;
  BasketLine getOrder(const std::string& id) const;
  void del(const std::string& id);
  void updateCount(const std::string& id, int count);
  void test() const;

  // "5 Марта 2026".
  static std::string dateText(const DateTriple& d);
  const DateTriple& made() const { return made_; }

 private:
  RunContext& app_;
  std::unique_ptr<db::Settings> db_;
  DateTriple made_;
};

}  // namespace app
