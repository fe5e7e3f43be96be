#pragma once
// The option window: which of an entry's two options, then its count.
#include <functional>
#include <string>

#include "view/screens/booking/MenuChoice.h"
#include "view/screens/booking/Window.h"

namespace app::booking {

class ChooseRecWin : public Window {
 public:
  // verdict: "ok" with the choice, or "cancel".
  using Done = std::function<void(const std::string& verdict, const MenuChoice& choice)>;
  ChooseRecWin(App& app, const Value& entry, Done done);

  // With exactly one option on, its count window opens at once.
  void opened() override;
  // Opens the count window for option i (1-based).
  void choose(int option);

 private:
  void finish(const std::string& verdict, const MenuChoice& choice);
  Value copy_;
  Done done_;
};

// The count window for option i of a copy of the entry; its answer becomes a
// choice (count 0: none).
void askCount(App& app, eng::Group& host, const Value& entry, int option,
              std::function<void(std::optional<MenuChoice>)> answer);

}  // namespace app::booking
