/*
 * Turns a value into themed text, as one or more text objects stacked in a group. The constructor
 * settles wrap width, font and colour in members, and makeText builds a new group from them.
 * redraw swaps that group in under the name "label", so an update replaces the old objects and a
 * pointer from label() should be fetched again.
 */
#include "view/ui/text/Text.h"

#include <vector>

#include "engine/display/TextObject.h"
#include "run/App.h"
#include "main/Utf8.h"
#include "view/ui/UiKit.h"

namespace app {
namespace {

// Pieces between dollar signs; a trailing "$" adds no empty piece.
std::vector<std::string> splitPieces(const std::string& s) {
  std::vector<std::string> out;
  if (s.empty()) return out;
  size_t start = 0;
  while (start < s.size()) {
    size_t d = s.find('$', start);
    if (d == std::string::npos) {
      out.push_back(s.substr(start));
      break;
    }
    // "a$$b$" gives "a", an empty piece and "b".
    out.push_back(s.substr(start, d - start));
    start = d + 1;
  }
  return out;
}

eng::TextAlign engAlign(HAlign a) {
  switch (a) {
    case HAlign::Center: return eng::TextAlign::Center;
    case HAlign::Right: return eng::TextAlign::Right;
    default: return eng::TextAlign::Left;
  }
}

}  // namespace

// Only the boolean true centres; false, null and other strings give left.
HAlign alignFrom(const Value& v) {
  if (v.is_boolean() && v.get<bool>()) return HAlign::Center;
  if (v.is_string() && v.get<std::string>() == "right") return HAlign::Right;
  return HAlign::Left;
}

Text::Text(App& app, const Value& t, std::optional<double> width, const std::string& font, HAlign align,
           const std::string& colorId, std::optional<size_t> lim, bool one)
    : txt(toText(t)), boxW(width), isCenter(align), fontId(font), limit(lim), oneLine(one), app_(app) {
  // From here on, no width means no wrapping.
  if (boxW && *boxW <= 0) boxW.reset();
  const FontStyle& style = app.theme.getFont(font);
  size = sizeBase = style.size;
  face = style.face;
  allowResize = style.allowResize ? "true" : "false";
  color = colorId.empty() ? style.color : app.theme.getColor(colorId);
  redraw("");
}

std::unique_ptr<eng::Group> Text::makeText(const std::string& text, std::optional<double> width, HAlign align,
                                           const std::string& colorId) const {
  auto group = std::make_unique<eng::Group>();
  // The graded size is not stored, so repeated redraws do not scale it twice and each picks up the
  // current grade.
  const double fontSize = allowResize == "true" ? getFontGraded(size, app_.grade.FONT_CUR_GRADE) : size;
  const eng::Color c = uikit::toEng(colorId.empty() ? color : app_.theme.getColor(colorId));
  auto line = [&](std::string piece) {
    // The limit is compared with the bytes of each piece, not of the whole text, and the dots are
    // added after the cut.
    if (limit && piece.size() > *limit) piece = cutUtf8(piece, *limit) + "...";
    // '^' breaks the line inside one text object, while '$' starts a new object.
    for (char& ch : piece)
      if (ch == '^') ch = '\n';
    eng::TextStyle st;
    st.text = std::move(piece);
    st.face = face;
    st.size = fontSize;
    st.wrapWidth = (!oneLine && width && *width > 0) ? *width : 0;
    st.align = engAlign(align);
    auto obj = std::make_unique<eng::TextObject>(st);
    obj->fill = eng::Paint::solid(c);
    return obj;
  };
  const auto pieces = splitPieces(text);
  // An empty text still gets one object, so the group is not left without children.
  if (pieces.empty()) {
    group->insert(line(""), "label");
    return group;
  }
  double top = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    auto& obj = group->insert(line(pieces[i]), "label" + std::to_string(i + 1));
    obj.x = 0;
    obj.y = top;
    // Pieces 30 high start at 0, 40 and 80.
    top += obj.height() + 10;
  }
  return group;
}

eng::Group* Text::label() const { return dynamic_cast<eng::Group*>(find("label")); }

// colorId colours this build only; `color` stays as it was, so a later updateTxt returns to it.
void Text::redraw(const std::string& colorId) {
  // The first call, from the constructor, finds no label to remove.
  if (auto* old = label()) removeChild(old);
  insert(makeText(txt, boxW, isCenter, colorId), "label");
}

void Text::updateTxt(const Value& t) {
  txt = toText(t);
  redraw("");
}

void Text::updateText(const std::string& colorId) { redraw(colorId); }

}  // namespace app
