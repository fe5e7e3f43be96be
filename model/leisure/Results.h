#pragma once
// Leisure features (model): the arithmetic trainer's results store on the
// documents database "results.db": every finished or abandoned test (a run),
// every wrong answer, and named counters. Values travel as bound parameters
// only and are stored as text, as the trainer always stored them.
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "main/Value.h"

namespace eng {
class Db;
}

namespace app {

class RunContext;
class DbRegistry;

// A day's totals for the statistics screen.
struct DayResults {
  double totalTime = 0;  // seconds
  int triesSuccess = 0, triesFail = 0;
  int test50 = 0, test150 = 0, test250 = 0, test350 = 0;
  int test50ok = 0, test150ok = 0, test250ok = 0, test350ok = 0;
  int isMultiplicationOff = 0, isDivisionOff = 0, isAdditionOff = 0, isSubtractionOff = 0;
  int isMultiplicationFail = 0, isDivisionFail = 0, isAdditionFail = 0, isSubtractionFail = 0;
  bool operator==(const DayResults&) const = default;
};

class Results {
 public:
  static constexpr const char* kFile = "results.db";
  using Now = std::function<std::time_t()>;

  // Takes the run's connection to "results.db" (the registry closes it on
  // exit) and creates the four tables when absent, both at the first use.
  // `now` defaults to the run's wall clock.
  // `dbs` opens "results.db" at the first use; without it nothing is stored.
  Results(RunContext& app, DbRegistry* dbs, Now now = {});
  // What follows a reset of the scores (the run opens the lobby).
  std::function<void()> onScoresReset;

  void addResult(int recordsTotal, int recordsWrong, double timeMs, bool isMultiplication, bool isDivision,
                 bool isAddition, bool isSubtraction, bool isCompleted);
  void addFail(const Value& numberOne, const Value& numberTwo, const std::string& action);
  void addScore(const std::string& name, std::optional<long long> value = std::nullopt);
  long long getScore(const std::string& name);
  // Empties the counters, then opens "lobby".
  void resetScores();
  // Deletes the date's runs and its wrong answers; today without a date.
  // Answers how many rows went.
  int resetDay(std::optional<int> day = {}, std::optional<int> month = {}, std::optional<int> year = {});

  Value getRecsByDay(std::optional<int> day = {}, std::optional<int> month = {},
                     std::optional<int> year = {});
  DayResults getResultsByDay(std::optional<int> day = {}, std::optional<int> month = {},
                             std::optional<int> year = {});
  // Records {day} of the distinct days with runs in that month and year (the current ones when not given).
  Value getActiveDays(std::optional<int> month = {}, std::optional<int> year = {});
  Value getFailsByDay(std::optional<int> year = {}, std::optional<int> month = {},
                      std::optional<int> day = {});

  bool isOpen() const;

 private:
  struct Today {
    int day, month, year;
    std::string time;  // "09:05"
  };
  Today today() const;
  Value rows(const char* sql, const std::vector<std::string>& columns, int day, int month, int year);

  void open() const;

  RunContext& app_;
  DbRegistry* dbs_;
  Now now_;
  mutable bool tried_ = false;
  mutable std::shared_ptr<eng::Db> db_;
};

}  // namespace app
