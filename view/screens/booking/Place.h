#pragma once
// A room's day schedule: the thirty half-hour rows by the room's places, the
// day's bookings of the room as blocks over the grid, and a clock. Two taps
// in one column mark a range and make a booking (or move the pending one).
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/anim/Tweens.h"
#include "main/Dates.h"
#include "model/booking/Orders.h"
#include "view/screens/booking/Window.h"

namespace app {
class Button;
class Clock;
}  // namespace app

namespace app::booking {

struct Room;

class Place : public Window {
 public:
  using Done = std::function<void(int room)>;
  Place(App& app, DateTriple date, int room, Done done);
  ~Place() override;

  // Stops the clock, removes the view and reports the room.
  void remove();
  // A tap on the cell of time row r (1..30) and place c.
  void tapCell(int r, int c);
  // "Х" on the move bar.
  void cancelMove();
  // The form's report for a booking of this grid.
  void result(const OrderPtr& order, const std::string& action);

  eng::Group* block(std::int64_t id) const;
  // The cell of time row r and place c, or null outside the grid.
  Button* cellAt(int r, int c) const;
  bool marked(int r, int c) const;
  const OrderPtr& pendingMove() const { return moving_; }

 private:
  struct Cell {
    eng::Weak<Button> view;
    bool marked = false;
  };
  Cell& cell(int r, int c) { return cells_[static_cast<size_t>((r - 1) * places_ + (c - 1))]; }
  const Cell& cell(int r, int c) const { return cells_[static_cast<size_t>((r - 1) * places_ + (c - 1))]; }
  // The build steps, in the order the window is built.
  void buildGrid();
  void buildHeader(const Room* r);
  void buildFooter(const Room* r);
  void buildMoveBar();
  void unmarkAll();
  void drawBlock(const OrderPtr& order);
  void openForm(const OrderPtr& order, bool isNew);
  void store(const OrderPtr& order);
  void notSaved();
  void moveBar(bool show);
  void newBooking(int r1, int r2, int c);
  void moveTo(int r1, int r2, int c);
  DateTriple date_;
  int room_;
  int places_ = 0;
  Done done_;
  std::vector<Cell> cells_;
  std::optional<std::pair<int, int>> first_;  // the first tapped cell while marking
  OrderPtr moving_;
  eng::Group* grid_ = nullptr;
  eng::Weak<eng::Group> bar_;
  std::map<std::int64_t, eng::Weak<eng::Group>> blocks_;
  double colW_ = 0;
  std::unique_ptr<Clock> clock_;
  eng::TweenHandle barSlide_;
  eng::TweenHandle moveFade_;  // the pending move's block fading out
  std::vector<eng::TweenHandle> tweens_;
};

}  // namespace app::booking
