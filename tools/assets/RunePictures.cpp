/*
 * Draws rune stones, layout backgrounds and button images with Cairo and writes them as PNG or
 * JPEG. A table holds the runes as straight strokes in a unit box; stone scales them onto a
 * pebble, and both the single cards and the layout backgrounds go through it. Each picture
 * function makes its own surface, draws, destroys the context, saves and releases the surface.
 * Shapes and star positions come from fixed seeds, so repeated runs draw the same scenes.
 */
#include "tools/assets/RunePictures.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tools/assets/Palette.h"

namespace assets {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Stroke {
  double x1, y1, x2, y2;  // in a unit box, y down
};
// The id is also the card's file name, and its length seeds the outline of the card's stone.
struct Glyph {
  const char* id;
  Rgb color;  // mirrors the theme colour of the same id
  std::vector<Stroke> strokes;
};

// The staves as straight cuts, the way they are carved.
const std::vector<Glyph>& glyphs() {
  // Layouts pick runes by position in this table, so inserting or reordering entries changes which
  // stones they show.
  static const std::vector<Glyph> g = {
      {"fehu", hex(0xB7791F), {{0.35, 0, 0.35, 1}, {0.35, 0.38, 0.75, 0.08}, {0.35, 0.62, 0.75, 0.32}}},
      {"uruz", hex(0x8B4A1C), {{0.28, 1, 0.28, 0}, {0.28, 0, 0.72, 0.3}, {0.72, 0.3, 0.72, 1}}},
      {"thurisaz", hex(0xB03A2E), {{0.35, 0, 0.35, 1}, {0.35, 0.25, 0.72, 0.5}, {0.72, 0.5, 0.35, 0.75}}},
      {"ansuz", hex(0x2E6DA4), {{0.35, 0, 0.35, 1}, {0.35, 0.04, 0.72, 0.3}, {0.35, 0.36, 0.72, 0.62}}},
      {"raidho",
       hex(0x1E8449),
       {{0.33, 0, 0.33, 1}, {0.33, 0, 0.7, 0.25}, {0.7, 0.25, 0.33, 0.5}, {0.33, 0.5, 0.72, 1}}},
      {"kenaz", hex(0xD35400), {{0.68, 0.1, 0.32, 0.5}, {0.32, 0.5, 0.68, 0.9}}},
      {"wunjo", hex(0x7D3C98), {{0.35, 0, 0.35, 1}, {0.35, 0, 0.7, 0.25}, {0.7, 0.25, 0.35, 0.5}}},
      {"algiz", hex(0x117A65), {{0.5, 0, 0.5, 1}, {0.5, 0.42, 0.15, 0.02}, {0.5, 0.42, 0.85, 0.02}}},
  };
  return g;
}

void color(cairo_t* cr, Rgb c, double a = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

bool writePng(cairo_surface_t* s, const std::string& path) {
  std::error_code ec;
  // The error code overload does not throw; if the directory could not be made, the write below
  // fails and reports it.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  if (cairo_surface_write_to_png(s, path.c_str()) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "make_assets: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

// Expects an RGB24 surface, since the pixels are read as 32-bit with the top byte ignored. The
// surface stays the caller's.
bool writeJpg(cairo_surface_t* s, const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  cairo_surface_flush(s);
  // Wraps the Cairo pixels without copying, so s must outlive surf.
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom(
      cairo_image_surface_get_data(s), cairo_image_surface_get_width(s), cairo_image_surface_get_height(s),
      32, cairo_image_surface_get_stride(s), SDL_PIXELFORMAT_RGB888);
  bool ok = surf && IMG_SaveJPG(surf, path.c_str(), 88) == 0;
  if (!ok) std::fprintf(stderr, "make_assets: cannot write %s: %s\n", path.c_str(), SDL_GetError());
  if (surf) SDL_FreeSurface(surf);
  return ok;
}

// A smooth pebble outline around (cx, cy): a wobbled ellipse.
void pebble(cairo_t* cr, double cx, double cy, double rx, double ry, double seed) {
  const int n = 72;
  // Runs to n inclusive, in steps of 5 degrees. The last point meets the first because the sines
  // have whole-number frequencies and repeat after a full turn.
  for (int i = 0; i <= n; ++i) {
    const double a = 2 * kPi * i / n;
    // The two waves add up to at most 0.06, so a radius grows by no more than 6 percent. On a rune
    // card ry is 158.4, at most 167.9 with the wobble, and the shadow's shift of 11.1 still ends
    // inside the half height of 180.
    const double wobble = 1 + 0.035 * std::sin(3 * a + seed) + 0.025 * std::sin(5 * a + 2 * seed);
    const double x = cx + rx * wobble * std::cos(a), y = cy + ry * wobble * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

// A stone with the stave cut into it; a reversed rune is the stave turned over.
void stone(cairo_t* cr, const Glyph& g, double cx, double cy, double rx, double ry, bool reversed,
           double seed) {
  // Shadow, body with a light from the upper left, rim.
  color(cr, hex(0x000000), 0.18);
  pebble(cr, cx + rx * 0.05, cy + ry * 0.07, rx, ry, seed);
  cairo_fill(cr);
  cairo_pattern_t* body =
      cairo_pattern_create_radial(cx - rx * 0.35, cy - ry * 0.4, rx * 0.1, cx, cy, rx * 1.15);
  cairo_pattern_add_color_stop_rgb(body, 0, 0.93, 0.91, 0.88);
  cairo_pattern_add_color_stop_rgb(body, 0.6, 0.78, 0.75, 0.72);
  cairo_pattern_add_color_stop_rgb(body, 1, 0.55, 0.52, 0.5);
  pebble(cr, cx, cy, rx, ry, seed);
  cairo_set_source(cr, body);
  // Keeps the outline so that the rim below can be stroked along the same path.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(body);
  color(cr, hex(0x4A4643), 0.5);
  cairo_set_line_width(cr, rx * 0.025);
  cairo_stroke(cr);

  // The cut: a dark groove with a lit lower edge, in the rune's colour.
  const double gw = rx * 0.9, gh = ry * 1.1;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  if (reversed) cairo_rotate(cr, kPi);
  // Moves the unit box's middle to the stone's centre. As the turn comes before this shift, a
  // reversed rune spins about that centre: a point at (0.35, 0.38) of the box lands where (0.65,
  // 0.62) would be.
  cairo_translate(cr, -gw / 2, -gh / 2);
  // Strokes are separate segments that merely share end points, so the round caps are what close
  // the corners.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The wider, shifted highlight goes first; the coloured groove then covers all but its edge.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& s : g.strokes) {
      const double off = pass == 0 ? rx * 0.02 : 0;
      cairo_move_to(cr, s.x1 * gw + off, s.y1 * gh + off);
      cairo_line_to(cr, s.x2 * gw + off, s.y2 * gh + off);
    }
    if (pass == 0) {
      color(cr, kWhite, 0.55);
      cairo_set_line_width(cr, rx * 0.13);
    } else {
      color(cr, g.color);
      cairo_set_line_width(cr, rx * 0.11);
    }
    // All segments are stroked as one path, so the translucent highlight does not brighten where
    // they overlap.
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// The ARGB32 surface starts fully transparent and stays so around the stone. Upright and reversed
// cards of a rune share a seed, hence the same outline; so do runes with equally long ids, such as
// fehu and uruz, both 2.8.
bool runeCard(const std::string& path, const Glyph& g, bool reversed) {
  const int w = 300, h = 360;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  stone(cr, g, w / 2.0, h / 2.0, w * 0.43, h * 0.44, reversed, std::strlen(g.id) * 0.7);
  cairo_destroy(cr);
  bool ok = writePng(s, path);
  cairo_surface_destroy(s);
  return ok;
}

// A layout's background, 800 x 1200: dusk over a field of stones, the
// layout's own stones standing in the middle.
bool layoutPicture(const std::string& path, const std::vector<std::pair<int, bool>>& shown) {
  const int w = 800, h = 1200;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(s);
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.1, 0.06, 0.2);
  cairo_pattern_add_color_stop_rgb(sky, 0.55, kBrand.r, kBrand.g, kBrand.b);
  cairo_pattern_add_color_stop_rgb(sky, 0.75, 0.85, 0.55, 0.4);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.25, 0.2, 0.22);
  cairo_set_source(cr, sky);
  // Covers the whole canvas, which starts out black.
  cairo_paint(cr);
  cairo_pattern_destroy(sky);
  // Stars.
  unsigned r = 12345;
  for (int i = 0; i < 90; ++i) {
    // A small generator with a fixed start; unsigned overflow wraps by definition, so the sequence
    // is repeatable. Two steps are taken per star, and the second value also sets its brightness,
    // 0.3 to 0.75, and its radius, 1.5 to 3.5.
    r = r * 1103515245u + 12345u;
    const double x = (r >> 8) % w;
    r = r * 1103515245u + 12345u;
    const double y = (r >> 8) % (h / 2);
    color(cr, kWhite, 0.3 + 0.5 * ((r >> 4) % 10) / 10.0);
    cairo_arc(cr, x, y, 1.5 + (r % 3), 0, 2 * kPi);
    cairo_fill(cr);
  }
  // The ground, and small stones scattered on it.
  color(cr, hex(0x2A2226));
  cairo_move_to(cr, 0, h * 0.78);
  cairo_curve_to(cr, w * 0.3, h * 0.74, w * 0.7, h * 0.8, w, h * 0.76);
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  cairo_fill(cr);
  const double cy = h * 0.62;
  // Spreads the centres evenly: one stone stands at 400, three at 200, 400 and 600. An empty list
  // leaves just the scenery.
  const double gap = w / (shown.size() + 1.0);
  for (size_t i = 0; i < shown.size(); ++i) {
    // The remainder keeps the index inside the table, so 8 would give the first rune again.
    const auto& g = glyphs()[size_t(shown[i].first) % glyphs().size()];
    // At 92 a stone is at most 195 wide with its wobble, which fits the 200 between three. Four
    // would be only 160 apart and overlap, so a longer list needs a smaller radius.
    const double rx = shown.size() == 1 ? 150 : 92;
    stone(cr, g, gap * (i + 1), cy + (i % 2) * 40, rx, rx * 1.2, shown[i].second, 1.3 * i);
  }
  cairo_destroy(cr);
  bool ok = writeJpg(s, path);
  cairo_surface_destroy(s);
  return ok;
}

// The bag the runes are thrown from: a drawstring pouch; pressed, a shade lighter.
bool bag(const std::string& path, bool pressed) {
  const int size = 320;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(s);
  const Rgb cloth = pressed ? hex(0xA0683C) : hex(0x8A5430);
  // Body.
  cairo_move_to(cr, 110, 95);
  cairo_curve_to(cr, 20, 150, 30, 300, 160, 300);
  cairo_curve_to(cr, 290, 300, 300, 150, 210, 95);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(130, 170, 20, 160, 210, 170);
  cairo_pattern_add_color_stop_rgb(p, 0, cloth.r + 0.15, cloth.g + 0.12, cloth.b + 0.1);
  cairo_pattern_add_color_stop_rgb(p, 1, cloth.r * 0.6, cloth.g * 0.6, cloth.b * 0.6);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Neck and frill.
  color(cr, cloth);
  // Painted over the body's top edge, with the cord then hiding the seam between them.
  cairo_move_to(cr, 115, 100);
  cairo_curve_to(cr, 80, 40, 120, 30, 160, 60);
  cairo_curve_to(cr, 200, 30, 240, 40, 205, 100);
  cairo_close_path(cr);
  cairo_fill(cr);
  // The cord.
  color(cr, hex(0xE8C37A));
  cairo_set_line_width(cr, 9);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 108, 100);
  cairo_curve_to(cr, 140, 115, 180, 115, 212, 100);
  cairo_stroke(cr);
  cairo_move_to(cr, 160, 110);
  cairo_curve_to(cr, 150, 150, 175, 170, 165, 200);
  cairo_stroke(cr);
  // A stave on the cloth.
  color(cr, hex(0xE8C37A), 0.85);
  cairo_set_line_width(cr, 8);
  // An upright with two twigs rising to the right, like fehu in the table but with its own
  // coordinates. One stroke call keeps the translucent joints even.
  cairo_move_to(cr, 205, 170);
  cairo_line_to(cr, 205, 250);
  cairo_move_to(cr, 205, 190);
  cairo_line_to(cr, 235, 170);
  cairo_move_to(cr, 205, 212);
  cairo_line_to(cr, 235, 192);
  cairo_stroke(cr);
  cairo_destroy(cr);
  bool ok = writePng(s, path);
  cairo_surface_destroy(s);
  return ok;
}

// The help button: an "i" in a ring.
bool infoButton(const std::string& path, bool pressed) {
  const int size = 96;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(s);
  color(cr, pressed ? kBrandLight : kBrand);
  // The radius of 46 leaves two pixels free at the border, so the smoothed edge is not cut off.
  cairo_arc(cr, size / 2.0, size / 2.0, size / 2.0 - 2, 0, 2 * kPi);
  cairo_fill(cr);
  color(cr, kWhite);
  cairo_arc(cr, size / 2.0, 28, 7, 0, 2 * kPi);
  cairo_fill(cr);
  // The bar is 12 wide and centred under the dot; it starts at 42, seven pixels below the dot's
  // lower edge.
  cairo_rectangle(cr, size / 2.0 - 6, 42, 12, 34);
  cairo_fill(cr);
  cairo_destroy(cr);
  bool ok = writePng(s, path);
  cairo_surface_destroy(s);
  return ok;
}

}  // namespace

// Each rune gets two cards, the reversed one marked by a leading underscore. The first failure
// ends the run and leaves earlier files in place.
bool writeRunePictures(const std::string& dataDir) {
  const std::string img = dataDir + "/img/";
  for (const auto& g : glyphs()) {
    if (!runeCard(img + "result/1runa/" + g.id + ".png", g, false)) return false;
    if (!runeCard(img + "result/1runa/_" + g.id + ".png", g, true)) return false;
  }
  // The pairs are a table position and a reversed flag: the second layout shows ansuz, raidho
  // turned over, and algiz.
  return layoutPicture(img + "layout/1.jpg", {{0, false}}) &&
         layoutPicture(img + "layout/2.jpg", {{3, false}, {4, true}, {7, false}}) &&
         bag(img + "buttons/bag.png", false) && bag(img + "buttons/bag_over.png", true) &&
         infoButton(img + "buttons/info_btn.png", false) &&
         infoButton(img + "buttons/info_btn_over.png", true);
}

}  // namespace assets
