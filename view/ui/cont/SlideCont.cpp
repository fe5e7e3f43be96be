#include "view/ui/cont/SlideCont.h"

#include <cmath>

#include "engine/anim/Easing.h"
#include "engine/host/Runtime.h"
#include "run/App.h"
#include "main/Random.h"
#include "view/ui/UiKit.h"
#include "view/ui/panel/Dots.h"
#include "view/ui/text/Text.h"

namespace app {

namespace {
// A card position given as a whole number or a text of one; nothing otherwise.
std::optional<int> wholeOf(const Value& v) {
  auto n = toNumber(v);
  if (!n || std::floor(*n) != *n || std::abs(*n) > 1e6) return std::nullopt;
  return static_cast<int>(*n);
}
}  // namespace

SlideCont::SlideCont(App& app, double width, double height, const std::string& /*fontId*/,
                     const std::string& colorId, OnSlideEvent onSlideEvent)
    : app_(app), w_(width), h_(height), onSlideEvent_(std::move(onSlideEvent)) {
  auto bg = std::make_unique<eng::Rect>(width, height);
  bg->fill = uikit::colorPaint(app, colorId);
  bg->alpha = 0.01;
  bg_ = &insert(std::move(bg), "bg");
  cont_ = &insert(std::make_unique<eng::Group>(), "cont");
  // The cards beside the current one wait outside the pager's box, unseen.
  clipWidth = width;
  clipHeight = height;
  auto dots = std::make_unique<Dots>(app, 1, 20, 0.3, "dotColor");
  dots->x = width / 2;
  dots->y = height - 2.6 * dots->height();
  dots->isVisible = false;
  dots_ = &insert(std::move(dots), "dots");
  swipe_ = std::make_unique<Swipe>(app, *bg_, eng::live(this, &SlideCont::swiped));
}

SlideCont::~SlideCont() = default;

void SlideCont::report(const std::string& action, int position) {
  if (!onSlideEvent_) return;
  auto cb = onSlideEvent_;  // the callback may delete cards or this pager
  cb(action, position);
}

void SlideCont::go(int position) {
  if (cards_.empty()) return;
  cur_ = position;
  dots_->setMarker(cur_, 2);
  eng::TweenSpec s;
  s.set(eng::Prop::X, -cards_[cur_ - 1].group->x);
  s.time = 500;
  s.easing = eng::easing::inOutCubic;
  slide_ = app_.rt.tweens.to(*cont_, std::move(s));
}

void SlideCont::swiped(const std::string& word) {
  if (cards_.empty()) return;
  if (word == "right" && cur_ < count()) {
    go(cur_ + 1);
    report("move", cur_);
  } else if (word == "left" && cur_ > 1) {
    go(cur_ - 1);
    report("move", cur_);
  }
}

std::string SlideCont::freshId() const {
  // Ids come from the one generator, so two cards of one second differ; a
  // clash with a card of the strip is drawn again all the same.
  std::string id;
  do id = randomString(8);
  while (cont_->find(id));
  return id;
}

void SlideCont::centre(Card& c) {
  c.resultTxt->x = 0;
  c.resultTxt->y = (h_ - c.resultTxt->height()) / 2;
}

void SlideCont::renumber() {
  for (size_t i = 0; i < cards_.size(); ++i) {
    Text& n = *cards_[i].numberTxt;
    n.updateTxt(static_cast<int>(i + 1));
    n.x = n.y = n.height() / 2;
  }
}

void SlideCont::add(const Value& text) {
  auto group = std::make_unique<eng::Group>();
  auto& recordBg = group->insert(std::make_unique<eng::Rect>(w_, h_, 16), "recordBg");
  recordBg.fill = uikit::colorPaint(app_, "countButonBg");
  recordBg.alpha = 0.2;
  auto& result =
      group->insert(std::make_unique<Text>(app_, text, w_, "lobbyBigText", HAlign::Center), "resultTxt");
  auto& number =
      group->insert(std::make_unique<Text>(app_, cur_ + 1, std::nullopt, "cornerText"), "numberTxt");
  number.alpha = 0.3;
  number.inactiveLook = true;  // a faint mark of the card's place, beside the result that matters
  number.x = number.y = number.height() / 2;
  // The very first card of the pager keeps its number hidden.
  if (cur_ == 0) number.isVisible = false;

  Card card{freshId(), group.get(), &result, &number};
  group->x = nextX_;
  nextX_ += w_ + kGap;
  centre(card);
  // The card is looked up by its group, weakly: cards come and go.
  recordBg.onTap =
      eng::live(this, [g = eng::Weak<eng::Group>(group.get())](SlideCont& s, const eng::TapEvent&) {
        if (!g) return true;
        for (size_t i = 0; i < s.cards_.size(); ++i)
          if (s.cards_[i].group == g.get()) {
            s.report("open", static_cast<int>(i + 1));
            break;
          }
        return true;
      });

  cont_->insert(std::move(group), card.id);
  cards_.push_back(card);

  go(count());
  dots_->setCount(count());
  dots_->setMarker(cur_, 1.5);
  if (count() >= 2) dots_->isVisible = true;
  renumber();
  markDirty();
  report("new", cur_);
}

void SlideCont::del(const Value& position) {
  auto p = wholeOf(position);
  const int n = count();
  if (!p || *p < 1 || *p > n) return;
  const int next = *p == 1 ? 1 : (*p == n ? n - 1 : *p - 1);
  // A card may be deleted from its own tap: it goes after the event.
  cards_[*p - 1].group->removeSelf();
  cards_.erase(cards_.begin() + (*p - 1));
  nextX_ = 0;
  for (auto& c : cards_) {
    c.group->x = nextX_;
    nextX_ += w_ + kGap;
  }
  renumber();
  markDirty();
  if (cards_.empty()) {
    // Nothing left to move to: the strip rests and nothing is reported.
    cur_ = next;
    slide_.cancel();
    cont_->x = 0;
    return;
  }
  go(next);
  dots_->setCount(count());
  dots_->setMarker(cur_, 1.5);
  report("move", cur_);
}

void SlideCont::moveTo(const Value& target) {
  if (cards_.empty()) return;
  if (target.is_string()) {
    const std::string& t = target.get_ref<const std::string&>();
    if (t == "begin") return go(1);
    if (t == "end") {
      go(count());
      return report("new", cur_);
    }
    if (t == "right" || t == "left") return swiped(t);
  }
  auto p = wholeOf(target);
  if (!p || *p < 1 || *p > count()) return;
  go(*p);
  report("move", cur_);
}

std::string SlideCont::getText() const {
  if (cards_.empty() || cur_ < 1) return "";
  return cards_[cur_ - 1].resultTxt->getText();
}

void SlideCont::update(const Value& text) {
  if (cards_.empty() || cur_ < 1) return;
  Card& c = cards_[cur_ - 1];
  c.resultTxt->updateTxt(text);
  centre(c);
  markDirty();
}

}  // namespace app
