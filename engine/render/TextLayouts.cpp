/*
 * Turns a text style into a Pango layout and keeps it in a least-recently-used cache. layout()
 * looks the style up in index_; on a miss build() picks a font through resolveFace(), sets up the
 * layout and records its extents in content units. lru_ owns the layouts in order of use and
 * index_ holds iterators into it, so the two must change together.
 */
#include "engine/render/TextLayouts.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cctype>
#include <functional>

namespace eng {
namespace {

std::string lower(std::string s) {
  // std::tolower is undefined for negative values other than EOF, so each char goes through
  // unsigned char first.
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string trimRight(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '-' || s.back() == '_')) s.pop_back();
  return s;
}

// Only s is lowered, so tail must already be lower case.
bool endsWithNoCase(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && lower(s.substr(s.size() - tail.size())) == tail;
}

// Pango counts in 1/1024 units: x 512 and width 2048 become the range 0.5 to 2.5.
Bounds toBounds(const PangoRectangle& r) {
  double x = r.x / double(PANGO_SCALE), y = r.y / double(PANGO_SCALE);
  return {x, y, x + r.width / double(PANGO_SCALE), y + r.height / double(PANGO_SCALE)};
}

// Pango rejects invalid UTF-8 wholesale; replace the bad bytes instead.
std::string validUtf8(const std::string& s) {
  if (g_utf8_validate(s.data(), static_cast<gssize>(s.size()), nullptr)) return s;
  char* fixed = g_utf8_make_valid(s.data(), static_cast<gssize>(s.size()));
  std::string out(fixed);
  g_free(fixed);
  return out;
}

}  // namespace

size_t TextStyleHash::operator()(const TextStyle& s) const {
  size_t h = std::hash<std::string>{}(s.text);
  auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
  mix(std::hash<std::string>{}(s.face));
  mix(std::hash<double>{}(s.size));
  mix(std::hash<double>{}(s.wrapWidth));
  mix(static_cast<size_t>(s.bold) * 2 + static_cast<size_t>(s.align) * 4);
  return h;
}

// A capacity of 0 becomes 1, so the entry layout() has just added is never evicted before its
// reference is returned.
TextLayouts::TextLayouts(size_t capacity) : capacity_(std::max<size_t>(capacity, 1)) {
  // An own font map: no hinted metrics, so a layout made in content units
  // keeps its line breaks and widths when drawn at any device scale.
  fontMap_ = pango_cairo_font_map_new();
  context_ = pango_font_map_create_context(fontMap_);
  cairo_font_options_t* fo = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(context_, fo);
  cairo_font_options_destroy(fo);
  pango_cairo_context_set_resolution(context_, 96);
  pango_context_set_round_glyph_positions(context_, FALSE);
}

TextLayouts::~TextLayouts() {
  for (auto& [style, e] : lru_) g_object_unref(e.layout);
  g_object_unref(context_);
  g_object_unref(fontMap_);
}

void TextLayouts::trim() {
  for (auto& [style, e] : lru_) g_object_unref(e.layout);
  lru_.clear();
  index_.clear();
}

TextLayouts& TextLayouts::shared() {
  static TextLayouts s;
  return s;
}

bool TextLayouts::hasFamily(const std::string& family) {
  if (!familiesLoaded_) {
    PangoFontFamily** fams = nullptr;
    int n = 0;
    pango_font_map_list_families(fontMap_, &fams, &n);
    for (int i = 0; i < n; ++i) families_[lower(pango_font_family_get_name(fams[i]))] = true;
    // Only the array is freed; the families in it belong to the font map.
    g_free(fams);
    // Fontconfig's generic names always resolve to something.
    for (const char* g : {"sans", "sans-serif", "serif", "monospace", "system-ui"}) families_[g] = true;
    familiesLoaded_ = true;
  }
  return families_.count(lower(family)) > 0;
}

FontChoice TextLayouts::resolveFace(const std::string& face, bool bold) {
  // The \x01 suffix keeps bold and regular requests for one face apart in the cache.
  std::string key = face + (bold ? "\x01" : "");
  auto it = faces_.find(key);
  if (it != faces_.end()) return it->second;
  FontChoice c{face, bold};
  // A family installed under a name ending in "bold" keeps that name. Otherwise "Arial Bold" loses
  // its last 4 letters, then the space, and becomes Arial with bold set.
  if (endsWithNoCase(c.family, "bold") && !hasFamily(c.family)) {
    c.family = trimRight(c.family.substr(0, c.family.size() - 4));
    c.bold = true;
  }
  // A face of just "Bold" can be empty by now; it falls back too and keeps its bold flag.
  if (c.family.empty() || !hasFamily(c.family)) c.family = kDefaultFamily;
  faces_[key] = c;
  return c;
}

TextLayouts::Entry TextLayouts::build(const TextStyle& s) {
  FontChoice font = resolveFace(s.face, s.bold);
  PangoLayout* layout = pango_layout_new(context_);
  PangoFontDescription* desc = pango_font_description_new();
  pango_font_description_set_family(desc, font.family.c_str());
  pango_font_description_set_weight(desc, font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  // Sizes are content units: a 20 text is 20 pixels high at scale 1.
  double size = s.size > 0 ? s.size : 1;
  // Pango takes the size in 1/1024 units, so 20 becomes 20480. Being absolute, it is not scaled by
  // the context's resolution as a size in points would be.
  pango_font_description_set_absolute_size(desc, size * PANGO_SCALE);
  pango_layout_set_font_description(layout, desc);
  pango_font_description_free(desc);

  // Without a positive width the layout keeps Pango's default and breaks only where the text
  // itself has line breaks.
  if (s.wrapWidth > 0) {
    pango_layout_set_width(layout, static_cast<int>(s.wrapWidth * PANGO_SCALE));
    // Words first; a word longer than the line breaks between letters.
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  }
  pango_layout_set_alignment(layout, s.align == TextAlign::Center  ? PANGO_ALIGN_CENTER
                                     : s.align == TextAlign::Right ? PANGO_ALIGN_RIGHT
                                                                   : PANGO_ALIGN_LEFT);
  std::string text = validUtf8(s.text);
  pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));

  PangoRectangle ink, logical;
  pango_layout_get_extents(layout, &ink, &logical);
  Entry e;
  // The entry takes over the reference from pango_layout_new; eviction, trim() or the destructor
  // releases it.
  e.layout = layout;
  e.logical = toBounds(logical);
  e.ink = toBounds(ink);
  e.unknownGlyphs = pango_layout_get_unknown_glyphs_count(layout);
  return e;
}

const TextLayouts::Entry& TextLayouts::layout(const TextStyle& style) {
  auto it = index_.find(style);
  if (it != index_.end()) {
    // splice relinks the node without copying it, so the iterator in index_ and references to the
    // entry stay valid.
    lru_.splice(lru_.begin(), lru_, it->second);
    return it->second->second;
  }
  Entry e = build(style);
  lru_.emplace_front(style, e);
  index_[style] = lru_.begin();
  while (lru_.size() > capacity_) {
    auto& last = lru_.back();
    // The index entry goes first, while last.first, the key it is found by, is still alive.
    index_.erase(last.first);
    g_object_unref(last.second.layout);
    lru_.pop_back();
  }
  return lru_.front().second;
}

TextSize TextLayouts::measure(const TextStyle& style) {
  const Entry& e = layout(style);
  return {e.logical.width(), e.logical.height()};
}

}  // namespace eng

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig loses a few bytes while parsing its own configuration, once per
// process; that is not ours to fix, and it must not fail sanitizer runs.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif
