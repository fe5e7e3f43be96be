/*
 * Turns theme colours and gradients into engine paints and puts them on display objects. Helpers
 * that take a RunContext look an id up in its theme, build a paint and pass it through paintOrSay
 * to setFill, which picks the member to write from the object's run-time type. A refusal comes
 * back as false; paintOrSay also writes it to the console, while colorFill, having no context,
 * does not.
 */
#include "main/Paint.h"

#include "engine/display/Picture.h"
#include "engine/display/Shapes.h"
#include "engine/display/TextObject.h"
#include "main/RunContext.h"

namespace app {

namespace {

bool paintOrSay(const RunContext& app, const char* op, eng::DisplayObject& obj, const eng::Paint& paint) {
  if (setFill(obj, paint)) return true;
  app.console(std::string("@ ") + op + ": the object takes no such fill");
  return false;
}

// Alpha is fixed at 1 and c[3] is ignored: {0.2, 0.4, 0.6, 0.5} paints as {0.2, 0.4, 0.6, 1}.
eng::Paint opaque(const Color& c) { return eng::Paint::solid({c[0], c[1], c[2], 1}); }

}  // namespace

eng::Paint gradientPaint(const GradientStyle& g) {
  // Up also stays for any text not matched below, so an unknown direction still gives a gradient.
  eng::GradientDir dir = eng::GradientDir::Up;
  if (g.direction == "down") dir = eng::GradientDir::Down;
  else if (g.direction == "left") dir = eng::GradientDir::Left;
  else if (g.direction == "right") dir = eng::GradientDir::Right;
  return eng::Paint::gradient(toEng(g.colors[0]), toEng(g.colors[1]), dir);
}

bool setFill(eng::DisplayObject& obj, const eng::Paint& paint) {
  bool done = false;
  if (auto* r = dynamic_cast<eng::Rect*>(&obj)) {
    r->fill = paint;
    done = true;
  } else if (auto* c = dynamic_cast<eng::Circle*>(&obj)) {
    c->fill = paint;
    done = true;
  } else if (auto* t = dynamic_cast<eng::TextObject*>(&obj)) {
    t->fill = paint;
    done = true;
  } else if (paint.kind == eng::Paint::Kind::Solid) {
    // Only a solid paint gets here: a gradient leaves pictures and lines unchanged and the answer
    // false.
    if (auto* p = dynamic_cast<eng::Picture*>(&obj)) {
      p->tint = paint.color;
      done = true;
    } else if (auto* l = dynamic_cast<eng::LineObject*>(&obj)) {
      l->color = paint.color;
      done = true;
    }
  }
  if (done) eng::DisplayObject::markDirty();
  return done;
}

bool colorMe(const RunContext& app, eng::DisplayObject& obj, const std::string& gradientId, bool) {
  return paintOrSay(app, "colorMe", obj, gradientPaint(app.theme.getGradient(gradientId)));
}

bool colorMe1(const RunContext& app, eng::DisplayObject& obj, const std::string& colorId) {
  return paintOrSay(app, "colorMe1", obj, opaque(app.theme.getColor(colorId)));
}

bool colorFill(eng::DisplayObject& obj, const Color& color) { return setFill(obj, opaque(color)); }

bool gradient(const RunContext& app, eng::DisplayObject& obj, const std::string& gradientId) {
  return paintOrSay(app, "gradient", obj, gradientPaint(app.theme.getGradient(gradientId)));
}

}  // namespace app
