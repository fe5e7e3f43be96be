#pragma once
// A pager of numbered text cards: cards are added at the end and deleted,
// the strip moves by a swipe or by a card number, page dots show where it
// stands, and every change goes to one callback as an action word ("new",
// "move", "open") with a card position (from 1).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controller/gesture/Swipe.h"
#include "engine/anim/Tweens.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "main/Value.h"

namespace app {

class App;
class Dots;
class Text;

class SlideCont : public eng::Group {
 public:
  using OnSlideEvent = std::function<void(const std::string& action, int position)>;

  // fontId is kept for callers and draws nothing; colorId fills the sizing
  // background.
  SlideCont(App& app, double width, double height, const std::string& fontId = "lobbyText",
            const std::string& colorId = "roundMarkerBgColor", OnSlideEvent onSlideEvent = nullptr);
  ~SlideCont() override;

  static constexpr double kGap = 10;

  // One card of the strip; stored there under its id.
  struct Card {
    std::string id;
    eng::Group* group;
    Text* resultTxt;
    Text* numberTxt;
  };

  // Adds a card with the text at the end, moves to it and reports "new".
  void add(const Value& text);
  // Deletes the card at the position (1..N) and reports "move" with the new
  // current card; anything outside 1..N does nothing. (`delete` is reserved.)
  void del(const Value& position);
  // "begin" (no event), "end" ("new"), a card number ("move"), or the swipe
  // words "right" / "left". Nothing without cards or outside 1..N.
  void moveTo(const Value& target);
  // The current card's text; empty without cards.
  std::string getText() const;
  // Replaces the current card's text and centres it again.
  void update(const Value& text);

  int cur() const { return cur_; }
  int count() const { return static_cast<int>(cards_.size()); }
  const std::vector<Card>& cards() const { return cards_; }
  double nextX() const { return nextX_; }
  eng::Rect& bg() const { return *bg_; }
  eng::Group& cont() const { return *cont_; }
  Dots& dots() const { return *dots_; }

 private:
  void go(int position);  // moves to the card: dot, tween
  void report(const std::string& action, int position);
  void swiped(const std::string& word);
  void renumber();
  void centre(Card& c);
  std::string freshId() const;

  App& app_;
  double w_, h_;
  OnSlideEvent onSlideEvent_;
  int cur_ = 0;
  double nextX_ = 0;
  std::vector<Card> cards_;
  eng::Rect* bg_;
  eng::Group* cont_;
  Dots* dots_;
  std::unique_ptr<Swipe> swipe_;
  eng::TweenHandle slide_;
};

}  // namespace app
