#include "engine/host/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "engine/display/Picture.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/display/TextObject.h"
#include "engine/input/ScrollView.h"
#include "engine/native/NativeField.h"
#include "engine/render/Damage.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {

constexpr double kSlack = 1;         // content units two boxes may share before they overlap
constexpr double kCoverAlpha = 0.25; // a full-screen layer this opaque hides what lies under it
constexpr double kShapeAlpha = 0.1;  // fainter shapes (touch catchers) are not seen
constexpr double kOnTopAlpha = 0.3;  // a shape over a text this opaque hides part of it

struct Clip {
  Bounds box;
  bool scrollsX = false, scrollsY = false;  // a scroll view the finger moves: rows cut at its edge are scrolled away
  const Group* group = nullptr;
};

struct Item {
  const DisplayObject* o = nullptr;
  const TextObject* text = nullptr;  // null: a shape
  Bounds box;                        // content units: the ink of a text, the bounds of a shape
  double alpha = 1;                  // along the chain, times the shape's paint
  bool opaque = false;               // a shape hiding what it covers
  double inset = 0;                  // how far its rounded corners leave its box
  std::vector<Clip> clips;
  int order = 0;
  const DisplayObject* layer = nullptr;  // the screen or layer it belongs to
  bool hidden = false;               // a text wholly under an opaque shape, or out of sight
  bool inactive = false;             // it or an ancestor is dimmed on purpose: no contrast rule
  bool atListEdge = false;           // partly scrolled away under a list's edge (and its fade)
  // Texts: the text drawn alone, to tell its own pixels from the background.
  std::shared_ptr<Bitmap> mask;
  double maskScale = 1;
  Point maskOrigin;  // the mask's top-left pixel in the text's local units
};

bool overlaps(const Bounds& a, const Bounds& b, double slack = kSlack) {
  Bounds i = intersect(a, b);
  return i.width() > slack && i.height() > slack;
}
bool contains(const Bounds& outer, const Bounds& inner, double slack = kSlack) {
  return inner.xMin >= outer.xMin - slack && inner.yMin >= outer.yMin - slack && inner.xMax <= outer.xMax + slack &&
         inner.yMax <= outer.yMax + slack;
}

double paintAlpha(const Paint& p) {
  switch (p.kind) {
    case Paint::Kind::None: return 0;
    case Paint::Kind::Solid: return p.color.a;
    case Paint::Kind::Gradient: return std::min(p.color.a, p.color2.a);
  }
  return 0;
}

// The text as a reader sees it in a message: one line, not endless.
std::string quoted(const std::string& s) {
  std::string out;
  size_t chars = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if ((c & 0xC0) != 0x80 && ++chars > 60) {
      out += "…";
      break;
    }
    if (c == '\n')
      out += " / ";
    else
      out += s[i];
  }
  return "\"" + out + "\"";
}

// The names the object and its ancestors are stored under, outermost first.
std::string namePath(const DisplayObject& o) {
  std::string path;
  for (const DisplayObject* p = &o; p; p = p->parent())
    if (!p->name().empty()) path = path.empty() ? p->name() : p->name() + "." + path;
  return path;
}

std::string shapeName(const DisplayObject& o) {
  std::string kind = dynamic_cast<const Circle*>(&o)    ? "circle"
                     : dynamic_cast<const Picture*>(&o) ? "picture"
                                                        : "rectangle";
  std::string path = namePath(o);
  return path.empty() ? kind : kind + " " + path;
}

// The text alone, black on nothing, at about the device's pixel size. Ink
// may spill out of the text's box (a glyph wider than its wrap width), so the
// picture reaches a font size beyond it on every side; origin: its top left.
std::shared_ptr<Bitmap> drawAlone(const TextObject& t, double scale, Point& origin) {
  Group g;
  auto& copy = g.insert(std::make_unique<TextObject>(t.style()));
  copy.fill = Paint::solid({0, 0, 0, 1});
  const double pad = t.style().size;
  auto& reach = g.insert(std::make_unique<Rect>(copy.width() + 2 * pad, copy.height() + 2 * pad));
  reach.x = reach.y = -pad;
  reach.isVisible = false;
  origin = {-pad, -pad};
  return std::make_shared<Bitmap>(Renderer::renderBitmap(g, scale));
}

int maskAlpha(const Bitmap& m, int x, int y) {
  if (x < 0 || y < 0 || x >= m.width || y >= m.height) return 0;
  return static_cast<int>(m.pixels[static_cast<size_t>(y) * m.width + x] >> 24);
}

// The ink's extent in the text's local units; empty for a blank text.
Bounds inkOf(const Bitmap& m, double scale, Point origin) {
  int x0 = m.width, y0 = m.height, x1 = -1, y1 = -1;
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x)
      if (maskAlpha(m, x, y) >= 32) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  if (x1 < 0) return {};
  return {origin.x + x0 / scale, origin.y + y0 / scale, origin.x + (x1 + 1) / scale, origin.y + (y1 + 1) / scale};
}

double channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double luminance(double r, double g, double b) {
  return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}

struct Walker {
  const Stage& stage;
  double deviceScale;
  Bounds screen;
  std::vector<Item> items;

  void walk(const DisplayObject& o, double alpha, std::vector<Clip> clips, bool inactive = false) {
    if (!o.isVisible || o.alpha <= 0) return;
    alpha *= o.alpha;
    inactive = inactive || o.inactiveLook;
    Affine m = o.contentTransform();
    if (auto* g = dynamic_cast<const Group*>(&o)) {
      if (g->clipWidth > 0 && g->clipHeight > 0) {
        Clip c;
        c.box = transformed(m, {0, 0, g->clipWidth, g->clipHeight});
        // Only a scroll view moves its content under the clip (a clipped
        // group's bounds are its clip, so what the finger can reach is the
        // measure); a field scrolls its line to keep the caret in view only
        // while it is edited (at rest, a value cut at its edge is cut), and a
        // box its last lines.
        if (auto* v = dynamic_cast<const ScrollView*>(g); v && !v->isLocked()) {
          c.scrollsX = v->horizontalScroll() && v->minX() < -kSlack;
          c.scrollsY = v->verticalScroll() && v->minY() < -kSlack;
        } else if (auto* f = dynamic_cast<const NativeField*>(g)) {
          c.scrollsX = f->isFocused();
          c.scrollsY = f->isMultiline();
        }
        c.group = g;
        clips.push_back(c);
      }
      for (int i = 0; i < g->numChildren(); ++i) walk(*g->childAt(i), alpha, clips, inactive);
      return;
    }
    Item it;
    it.o = &o;
    it.inactive = inactive;
    for (const DisplayObject* p = &o; p->parent(); p = p->parent())
      if (p->parent()->parent() == &stage) it.layer = p;
    it.clips = std::move(clips);
    it.order = static_cast<int>(items.size());
    if (auto* t = dynamic_cast<const TextObject*>(&o)) {
      double objScale = std::sqrt(std::abs(m.a * m.d - m.b * m.c));
      if (t->text().find_first_not_of(" \t\n") == std::string::npos || objScale <= 0) return;
      it.text = t;
      it.maskScale = std::clamp(deviceScale * objScale, 0.5, 4.0);
      it.mask = drawAlone(*t, it.maskScale, it.maskOrigin);
      Bounds ink = inkOf(*it.mask, it.maskScale, it.maskOrigin);
      if (ink.empty()) return;
      it.box = transformed(m, ink);
      it.alpha = alpha * paintAlpha(t->fill);
    } else if (auto* r = dynamic_cast<const Rect*>(&o)) {
      double fill = paintAlpha(r->fill), stroke = r->strokeWidth > 0 ? paintAlpha(r->stroke) : 0;
      it.alpha = alpha * std::max(fill, stroke);
      it.opaque = alpha * fill >= 0.99;
      it.inset = r->cornerRadius * (1 - std::sqrt(0.5)) * std::sqrt(std::abs(m.a * m.d - m.b * m.c));
      it.box = transformed(m, o.localBounds());
    } else if (auto* c = dynamic_cast<const Circle*>(&o)) {
      double fill = paintAlpha(c->fill), stroke = c->strokeWidth > 0 ? paintAlpha(c->stroke) : 0;
      it.alpha = alpha * std::max(fill, stroke);
      it.box = transformed(m, o.localBounds());
    } else if (dynamic_cast<const Picture*>(&o)) {
      it.alpha = alpha;
      it.box = transformed(m, o.localBounds());
    } else {
      return;  // lines and other marks are not boxes a text can sit in
    }
    if (it.box.empty() || it.alpha <= 0) return;
    items.push_back(std::move(it));
  }
};

Bounds visiblePart(const Item& it, const Bounds& screen) {
  Bounds b = intersect(it.box, screen);
  for (auto& c : it.clips) b = intersect(b, c.box);
  return b;
}

bool insideCircle(const Bounds& shapeBox, const Bounds& b) {
  double cx = (shapeBox.xMin + shapeBox.xMax) / 2, cy = (shapeBox.yMin + shapeBox.yMax) / 2;
  double r = shapeBox.width() / 2 + kSlack;
  for (Point p : {Point{b.xMin, b.yMin}, Point{b.xMax, b.yMin}, Point{b.xMin, b.yMax}, Point{b.xMax, b.yMax}})
    if (std::hypot(p.x - cx, p.y - cy) > r) return false;
  return true;
}

bool holds(const Item& shape, const Bounds& b) {
  if (dynamic_cast<const Circle*>(shape.o)) return insideCircle(shape.box, b);
  return contains(shape.box, b);
}

// Contrast of the text's colour against the shot's pixels around its glyphs
// (the tenth percentile, so a dark corner of a picture does not hide a pale one).
// Pixels under a layer opened over the text's screen show that layer, not the
// text's own background: they are left out (over).
std::optional<double> measureContrast(const Item& it, const Bitmap& shot, const Renderer& renderer,
                                      const Bounds& visible, const std::vector<Bounds>& over) {
  const TextObject& t = *it.text;
  std::vector<Color> colours;
  if (t.fill.kind == Paint::Kind::None) return std::nullopt;
  colours.push_back(t.fill.color);
  if (t.fill.kind == Paint::Kind::Gradient) colours.push_back(t.fill.color2);
  double chainAlpha = it.alpha / std::max(paintAlpha(t.fill), 1e-9);

  Point o = renderer.deviceToContent(0, 0), one = renderer.deviceToContent(1, 1);
  double sx = 1 / (one.x - o.x), sy = 1 / (one.y - o.y);
  constexpr double kMargin = 3;
  Bounds area{visible.xMin - kMargin, visible.yMin - kMargin, visible.xMax + kMargin, visible.yMax + kMargin};
  Bounds view{0, 0, 1e9, 1e9};
  for (auto& c : it.clips) view = intersect(view, c.box);
  area = intersect(area, view);
  int px0 = std::max(0, static_cast<int>(std::floor((area.xMin - o.x) * sx)));
  int py0 = std::max(0, static_cast<int>(std::floor((area.yMin - o.y) * sy)));
  int px1 = std::min(shot.width, static_cast<int>(std::ceil((area.xMax - o.x) * sx)));
  int py1 = std::min(shot.height, static_cast<int>(std::ceil((area.yMax - o.y) * sy)));
  Affine toLocal = t.contentTransform().inverse();
  const Bitmap& mask = *it.mask;
  int reach = 2;
  std::vector<double> ratios;
  for (int py = py0; py < py1; ++py)
    for (int px = px0; px < px1; ++px) {
      Point c = renderer.deviceToContent(px + 0.5, py + 0.5);
      if (std::any_of(over.begin(), over.end(), [&](const Bounds& b) {
            return c.x >= b.xMin && c.x <= b.xMax && c.y >= b.yMin && c.y <= b.yMax;
          }))
        continue;
      Point l = toLocal.apply(c);
      int mx = static_cast<int>(std::floor((l.x - it.maskOrigin.x) * it.maskScale)),
          my = static_cast<int>(std::floor((l.y - it.maskOrigin.y) * it.maskScale));
      bool nearInk = false;
      for (int dy = -reach; dy <= reach && !nearInk; ++dy)
        for (int dx = -reach; dx <= reach && !nearInk; ++dx) nearInk = maskAlpha(mask, mx + dx, my + dy) > 0;
      if (nearInk) continue;
      uint32_t p = shot.pixels[static_cast<size_t>(py) * shot.width + px];
      double a = (p >> 24) / 255.0;
      // Premultiplied; over the white a screen starts from.
      double r = ((p >> 16) & 255) / 255.0 + (1 - a), g = ((p >> 8) & 255) / 255.0 + (1 - a),
             b = (p & 255) / 255.0 + (1 - a);
      double worst = 21;
      for (auto& col : colours) {
        double ta = col.a * chainAlpha;
        worst = std::min(worst, contrastRatio(col.r * ta + r * (1 - ta), col.g * ta + g * (1 - ta),
                                              col.b * ta + b * (1 - ta), r, g, b));
      }
      ratios.push_back(worst);
    }
  if (ratios.size() < 12) return std::nullopt;
  auto k = ratios.begin() + static_cast<long>(ratios.size() / 10);
  std::nth_element(ratios.begin(), k, ratios.end());
  return *k;
}

// Words that cannot fit the wrap width break inside themselves; no-break
// spaces keep their neighbours one word.
std::optional<std::string> wordTooWide(const TextObject& t) {
  const TextStyle& s = t.style();
  TextMeasurer* m = TextMeasurer::installed();
  if (s.wrapWidth <= 0 || !m) return std::nullopt;
  std::string word;
  auto tooWide = [&](const std::string& w) {
    // One glyph cannot break.
    if (w.empty() || std::count_if(w.begin(), w.end(), [](char c) { return (c & 0xC0) != 0x80; }) < 2) return false;
    TextStyle one = s;
    one.text = w;
    one.wrapWidth = 0;
    return m->measure(one).width > s.wrapWidth + 0.5;
  };
  for (size_t i = 0; i <= s.text.size(); ++i) {
    char c = i < s.text.size() ? s.text[i] : ' ';
    if (c == ' ' || c == '\n' || c == '\t') {
      if (tooWide(word)) return word;
      word.clear();
    } else {
      word += c;
    }
  }
  return std::nullopt;
}

}  // namespace

double contrastRatio(double r1, double g1, double b1, double r2, double g2, double b2) {
  double l1 = luminance(r1, g1, b1), l2 = luminance(r2, g2, b2);
  if (l1 < l2) std::swap(l1, l2);
  return (l1 + 0.05) / (l2 + 0.05);
}

std::vector<LayoutFinding> checkLayout(const Stage& stage, const Renderer& renderer) {
  Bitmap shot = renderer.capture();
  Point o = renderer.deviceToContent(0, 0), one = renderer.deviceToContent(1, 0);
  Walker w{stage, 1 / (one.x - o.x), {0, 0, stage.contentWidth(), stage.contentHeight()}, {}};
  w.walk(stage, 1, {});
  const Bounds& screen = w.screen;
  // An opaque shape drawn between two objects over all of their common part
  // keeps the lower one out of the upper one's way.
  std::vector<const Item*> solids;
  for (auto& it : w.items)
    if (!it.text && it.alpha >= 0.9) solids.push_back(&it);
  auto separated = [&](int lower, int upper, const Bounds& part) {
    for (const Item* u : solids)
      if (u->order > lower && u->order < upper && holds(*u, part)) return true;
    return false;
  };
  std::vector<LayoutFinding> out;
  auto add = [&](const Item& t, std::string other, std::string what) {
    std::string path = namePath(*t.o);
    if (!path.empty()) what += " [" + path + "]";
    out.push_back({t.text->text(), std::move(other), std::move(what)});
  };

  // A full-screen layer or shade: what lies under it is not on screen.
  size_t first = 0;
  for (size_t i = 0; i < w.items.size(); ++i) {
    const Item& it = w.items[i];
    if (it.text || it.alpha < kCoverAlpha || !contains(it.box, screen, 0.5)) continue;
    bool clipped = false;
    for (auto& c : it.clips) clipped = clipped || !contains(c.box, screen, 0.5);
    if (!clipped) first = i;
  }
  std::vector<Item*> texts, shapes;
  for (size_t i = first; i < w.items.size(); ++i) {
    Item& it = w.items[i];
    if (visiblePart(it, screen).empty()) continue;  // off screen, scrolled away
    (it.text ? texts : shapes).push_back(&it);
  }
  for (Item* t : texts)
    for (Item* s : shapes)
      if (s->order > t->order && contains(visiblePart(*s, screen), t->box, -s->inset) &&
          ((s->opaque && s->alpha >= 0.99) || (s->layer != t->layer && s->alpha >= 0.5)))
        t->hidden = true;  // under an opaque shape, or under a layer opened over its screen
  // A text drawn twice in one place (one state of a control under another) reads as one.
  for (size_t i = 0; i < texts.size(); ++i)
    for (size_t j = i + 1; j < texts.size(); ++j) {
      const Bounds &a = texts[i]->box, &b = texts[j]->box;
      if (texts[i]->text->text() == texts[j]->text->text() &&
          std::abs(a.xMin + a.xMax - b.xMin - b.xMax) <= 4 && std::abs(a.yMin + a.yMax - b.yMin - b.yMax) <= 4)
        texts[i]->hidden = true;
    }
  std::erase_if(texts, [](const Item* t) { return t->hidden || t->alpha <= 0.02; });

  for (Item* t : texts) {
    const std::string name = quoted(t->text->text());
    // Cut by the screen, by a clipping parent, or by its own wrap width.
    // Beyond a scroll view's window it is scrolled away, not off the screen.
    Bounds shown = t->box;
    for (auto& c : t->clips) {
      if (c.scrollsX) shown.xMin = std::max(shown.xMin, c.box.xMin), shown.xMax = std::min(shown.xMax, c.box.xMax);
      if (c.scrollsY) shown.yMin = std::max(shown.yMin, c.box.yMin), shown.yMax = std::min(shown.yMax, c.box.yMax);
    }
    if (!contains(screen, shown, 0.5)) add(*t, "", name + " runs outside the screen");
    for (auto& c : t->clips) {
      bool cutX = t->box.xMin < c.box.xMin - 0.5 || t->box.xMax > c.box.xMax + 0.5;
      bool cutY = t->box.yMin < c.box.yMin - 0.5 || t->box.yMax > c.box.yMax + 0.5;
      if ((cutX && !c.scrollsX) || (cutY && !c.scrollsY))
        add(*t, "", name + " is cut by its clipping parent " + namePath(*c.group));
      else if (cutX || cutY)
        t->atListEdge = true;
    }
    if (auto word = wordTooWide(*t->text))
      add(*t, "", name + " breaks inside the word \"" + *word + "\": its box is narrower");
  }

  for (size_t i = 0; i < texts.size(); ++i) {
    Bounds a = visiblePart(*texts[i], screen);
    for (size_t j = i + 1; j < texts.size(); ++j) {
      Bounds b = visiblePart(*texts[j], screen);
      if (overlaps(a, b) && texts[i]->layer == texts[j]->layer &&
          !separated(texts[i]->order, texts[j]->order, intersect(a, b)))
        add(*texts[i], texts[j]->text->text(),
            quoted(texts[i]->text->text()) + " overlaps " + quoted(texts[j]->text->text()));
    }
  }
  for (Item* t : texts) {
    Bounds a = visiblePart(*t, screen);
    for (Item* s : shapes) {
      if (s->alpha < kShapeAlpha || contains(s->box, screen, 0.5)) continue;
      Bounds b = visiblePart(*s, screen);
      if (!overlaps(a, b)) continue;
      if (s->order > t->order) {
        // A layer opened over the screen hides part of it; that is not the screen's layout.
        // (A field's caret stands over its own placeholder.)
        bool ownCaret = s->o->parent() == t->o->parent() && dynamic_cast<const NativeField*>(s->o->parent());
        if (s->alpha >= kOnTopAlpha && s->layer == t->layer && !ownCaret)
          add(*t, shapeName(*s->o), quoted(t->text->text()) + " is covered by the " + shapeName(*s->o));
      } else if (!holds(*s, a) && !separated(s->order, t->order, a) &&
                 s->box.width() * s->box.height() * 4 > a.width() * a.height()) {
        // (Specks far smaller than the text, sparks and such, only matter to its contrast.)
        add(*t, shapeName(*s->o), quoted(t->text->text()) + " runs over the edge of the " + shapeName(*s->o));
      }
    }
  }

  for (Item* t : texts) {
    // An unavailable thing's text is meant to read faint; a row on its way
    // out of a list's view is read once scrolled in.
    if (t->inactive || t->atListEdge) continue;
    std::vector<Bounds> over;
    for (Item* s : shapes)
      if (s->order > t->order && s->layer != t->layer && s->alpha >= 0.5) over.push_back(visiblePart(*s, screen));
    auto ratio = measureContrast(*t, shot, renderer, visiblePart(*t, screen), over);
    if (!ratio) continue;
    const TextStyle& st = t->text->style();
    Affine m = t->text->contentTransform();
    double size = st.size * std::sqrt(std::abs(m.a * m.d - m.b * m.c));
    bool bold = st.bold || (st.face.size() >= 4 && st.face.compare(st.face.size() - 4, 4, "Bold") == 0);
    double need = size >= 24 || (bold && size >= 19) ? 3 : 4.5;
    if (*ratio < need - 0.005) {
      char buf[96];
      std::snprintf(buf, sizeof buf, " has a contrast of %.2f:1 against what lies under it, below %.1f:1", *ratio,
                    need);
      add(*t, "", quoted(t->text->text()) + buf);
    }
  }
  return out;
}

}  // namespace eng
