/*
 * Paints three fixed scenes with Cairo and saves them as JPEG files through SDL_image. The entry
 * point hands jpeg a path, a size and a drawing function; jpeg owns the canvas, lets the function
 * fill it, then encodes the pixels. Scenes are painted back to front, so later shapes cover
 * earlier ones, and their coordinates are plain pixels tied to the size passed at the bottom. No
 * directory is created here, so the target one must already exist.
 */
#include "tools/assets/LeisurePictures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstdio>
#include <functional>

#include "tools/assets/Palette.h"

namespace assets {

namespace {

constexpr double kPi = 3.14159265358979323846;

void paint(cairo_t* cr, Rgb c, double a = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

// Builds the path only; the caller fills it. Angles grow clockwise because y points down, so the
// arcs run from the top right corner round to the top left, and cairo_arc adds the straight sides
// between them. Keep r within half the shorter side, or the corners cross.
void rounded(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Drops the current point, which the first arc would otherwise join to the corner with a line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void vertical(cairo_t* cr, double w, double h, Rgb top, Rgb bottom) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  // The context holds its own reference to its source, so this gives up only ours.
  cairo_pattern_destroy(g);
}

// Centres the text on (cx, cy) by its measured size, in the colour the context already has, so
// call paint first.
void label(cairo_t* cr, const char* s, const char* font, double cx, double cy) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* d = pango_font_description_from_string(font);
  pango_layout_set_font_description(layout, d);
  pango_layout_set_text(layout, s, -1);
  int w = 0, h = 0;
  pango_layout_get_pixel_size(layout, &w, &h);
  cairo_move_to(cr, cx - w / 2.0, cy - h / 2.0);
  pango_cairo_show_layout(cr, layout);
  pango_font_description_free(d);
  g_object_unref(layout);
}

// Draws a w x h picture and writes it as JPEG (quality 88).
bool jpeg(const std::string& path, int w, int h, const std::function<void(cairo_t*)>& draw) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(s);
  draw(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  // SDL borrows Cairo's pixels without copying them, so surf is freed before s is destroyed. Both
  // formats are 32-bit with an unused top byte, and the stride covers any row padding.
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom(
      cairo_image_surface_get_data(s), w, h, 32, cairo_image_surface_get_stride(s), SDL_PIXELFORMAT_RGB888);
  bool ok = surf && IMG_SaveJPG(surf, path.c_str(), 88) == 0;
  if (!ok) std::fprintf(stderr, "make_assets: cannot write %s: %s\n", path.c_str(), SDL_GetError());
  if (surf) SDL_FreeSurface(surf);
  cairo_surface_destroy(s);
  return ok;
}

// The venue at dusk: a low house with lit windows, an awning and its sign.
void venue(cairo_t* cr) {
  const double w = 1280, h = 800;
  vertical(cr, w, h, hex(0x2A1446), hex(0xC98BB9));
  paint(cr, hex(0xFFF2C8), 0.9);
  cairo_arc(cr, 1040, 170, 54, 0, 2 * kPi);
  cairo_fill(cr);
  // Roofs of the street behind.
  paint(cr, hex(0x3B2060));
  cairo_move_to(cr, 0, 470);
  // Nine points 160 apart span the full 1280: even ones at y 430, odd ones at 380.
  for (int i = 0; i <= 8; ++i) cairo_line_to(cr, i * 160, i % 2 ? 380 : 430);
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  cairo_fill(cr);
  // The house.
  paint(cr, hex(0xF2EEF6));
  cairo_rectangle(cr, 240, 300, 800, 420);
  cairo_fill(cr);
  paint(cr, kBrandDark);
  cairo_move_to(cr, 210, 310);
  cairo_line_to(cr, 640, 170);
  cairo_line_to(cr, 1070, 310);
  cairo_close_path(cr);
  cairo_fill(cr);
  // The awning in stripes.
  for (int i = 0; i < 10; ++i) {
    paint(cr, i % 2 ? kWhite : kBrand);
    cairo_move_to(cr, 240 + i * 80, 420);
    cairo_line_to(cr, 320 + i * 80, 420);
    cairo_line_to(cr, 320 + i * 80, 470);
    // The arc starts where the last line ended and swings down through y 510 to the stripe's left
    // edge. Ten stripes of 80 span the house wall, 240 to 1040.
    cairo_arc(cr, 280 + i * 80, 470, 40, 0, kPi);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  // Warm windows and the door.
  for (int i = 0; i < 3; ++i) {
    paint(cr, hex(0xF7C873));
    rounded(cr, 300 + i * 260, 530, 160, 130, 10);
    cairo_fill(cr);
    paint(cr, kBrandDark, 0.5);
    cairo_rectangle(cr, 376 + i * 260, 530, 8, 130);
    cairo_fill(cr);
  }
  paint(cr, kBrandDark);
  // Painted after the windows because it covers the middle one: that spans x 560 to 720 and the
  // door 600 to 680, leaving 40 lit pixels on either side.
  rounded(cr, 600, 560, 80, 160, 8);
  cairo_fill(cr);
  // The sign.
  paint(cr, kBrand);
  // Its centre is (640, 365), the point given to label; move both together.
  rounded(cr, 470, 330, 340, 70, 14);
  cairo_fill(cr);
  paint(cr, kWhite);
  label(cr, "Ливента", "DejaVu Sans Bold 44px", 640, 365);
  // The pavement.
  paint(cr, hex(0x2A1446));
  cairo_rectangle(cr, 0, 720, w, 80);
  cairo_fill(cr);
}

// The staff: four people side by side in the house colours.
void staff(cairo_t* cr) {
  const double w = 1280, h = 800;
  vertical(cr, w, h, hex(0xF2EEF6), hex(0xD9C9EA));
  paint(cr, kBrandLight, 0.15);
  cairo_arc(cr, 640, 820, 520, kPi, 2 * kPi);
  cairo_fill(cr);
  const Rgb shirts[] = {kBrand, kSuccess, kBrandLight, hex(0xE08A1E)};
  const Rgb hair[] = {hex(0x3A2A20), hex(0x7A4A22), hex(0x1F2024), hex(0xB5763A)};
  for (int i = 0; i < 4; ++i) {
    const double cx = 220 + i * 280, top = i % 2 ? 250 : 220;
    paint(cr, shirts[i]);
    cairo_move_to(cr, cx - 120, h);
    cairo_curve_to(cr, cx - 120, top + 240, cx - 80, top + 200, cx, top + 200);
    cairo_curve_to(cr, cx + 80, top + 200, cx + 120, top + 240, cx + 120, h);
    cairo_close_path(cr);
    cairo_fill(cr);
    paint(cr, hex(0xF1C9A5));
    cairo_arc(cr, cx, top + 110, 80, 0, 2 * kPi);
    cairo_fill(cr);
    paint(cr, hair[i]);
    // Filling closes the open arc with a straight chord, which gives a cap of hair above the face.
    cairo_arc(cr, cx, top + 95, 82, kPi * 1.05, kPi * 1.95);
    cairo_fill(cr);
    // A smile and two eyes.
    paint(cr, kText);
    cairo_arc(cr, cx - 28, top + 112, 7, 0, 2 * kPi);
    // Cairo links this circle to the first eye with a line, but it runs out and back at the same
    // height, so it encloses no area and the fill shows two separate dots.
    cairo_arc(cr, cx + 28, top + 112, 7, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_arc(cr, cx, top + 132, 30, kPi * 0.2, kPi * 0.8);
    cairo_stroke(cr);
  }
}

// The about page's ground: pale, with faint rounded cards scattered on it.
void ground(cairo_t* cr) {
  const double w = 720, h = 1280;
  vertical(cr, w, h, kWhite, kMist);
  for (int i = 0; i < 9; ++i) {
    cairo_save(cr);
    // The remainder scatters the cards across the width: x runs 0, 263, 526, then 789 wraps to 69.
    // The card is drawn around the origin, so it tilts about its own centre.
    cairo_translate(cr, (i * 263) % 720, 80 + i * 140);
    cairo_rotate(cr, (i % 3 - 1) * 0.25);
    paint(cr, kBrandLight, 0.06);
    rounded(cr, -90, -55, 180, 110, 16);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

}  // namespace

// Stops at the first picture that fails; those already written stay on disk.
bool writeLeisurePictures(const std::string& dataDir) {
  const std::string img = dataDir + "/img/";
  return jpeg(img + "about.jpg", 1280, 800, venue) && jpeg(img + "staff.jpg", 1280, 800, staff) &&
         jpeg(img + "bg2.jpg", 720, 1280, ground);
}

}  // namespace assets
