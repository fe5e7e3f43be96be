/*
 * Draws a sheet of four spark frames with a text file of their positions, and a strip that darkens
 * towards the bottom. writeEffectPictures() runs both makers and stops at the first failure.
 * Neither maker creates directories, so img/intro must already exist under the data directory.
 */
#include "tools/assets/EffectPictures.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <fstream>

#include "tools/assets/Palette.h"

namespace assets {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kFrame = 32;  // each spark frame is a 32 x 32 square

bool writePng(cairo_surface_t* s, const std::string& path) {
  if (cairo_surface_write_to_png(s, path.c_str()) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "make_assets: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

// A soft glow with a bright core; `points` rays when above 0.
void spark(cairo_t* cr, double cx, double cy, Rgb c, int points, double turn) {
  // White in the middle, the spark's colour at a quarter of the radius and clear at 16 pixels, so
  // the glow has vanished where the frame ends.
  cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, kFrame / 2.0);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(glow, 0.25, c.r, c.g, c.b, 0.9);
  cairo_pattern_add_color_stop_rgba(glow, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, cx, cy, kFrame / 2.0, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  if (points <= 0) return;
  cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
  cairo_set_line_width(cr, 1.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < points; ++i) {
    // The rays share the full turn evenly, and turn rotates them all together. They run from 3 to
    // 13 pixels from the centre, which with the round caps stays inside the frame's 16.
    double a = turn + i * 2 * kPi / points;
    cairo_move_to(cr, cx + 3 * std::cos(a), cy + 3 * std::sin(a));
    cairo_line_to(cr, cx + 13 * std::cos(a), cy + 13 * std::sin(a));
  }
  cairo_stroke(cr);
}

bool runeSheet(const std::string& dir) {
  const Rgb colours[4] = {hex(0xFFD36B), hex(0xFF9F43), hex(0xB98CFF), hex(0x8FE3FF)};
  const int rays[4] = {0, 4, 6, 8};
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4 * kFrame, kFrame);
  cairo_t* cr = cairo_create(s);
  // The centres are at x = 16, 48, 80 and 112, so a glow of radius 16 does not reach the next
  // frame.
  for (int i = 0; i < 4; ++i)
    spark(cr, i * kFrame + kFrame / 2.0, kFrame / 2.0, colours[i], rays[i], i * 0.3);
  cairo_destroy(cr);
  bool ok = writePng(s, dir + "/rune.png");
  cairo_surface_destroy(s);
  if (!ok) return false;
  // Written only after the picture is saved. Names count from 1 and offsets from 0: the third line
  // reads "sp_3 64 0 32 32".
  std::ofstream out(dir + "/rune.frames", std::ios::binary | std::ios::trunc);
  out << "# frame x y w h (pixels of rune.png)\n";
  for (int i = 0; i < 4; ++i)
    out << "sp_" << i + 1 << " " << i * kFrame << " 0 " << kFrame << " " << kFrame << "\n";
  // A stream that failed to open or to take the text converts to false.
  return static_cast<bool>(out);
}

// Clear at the top, the brand's dark violet at a third of opacity at the bottom.
bool shadeBottom(const std::string& path) {
  const int w = 800, h = 120;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  // Both stops have the same colour and differ only in opacity, so the fade does not pass through
  // another tint.
  cairo_pattern_add_color_stop_rgba(g, 0, kBrandDark.r, kBrandDark.g, kBrandDark.b, 0);
  cairo_pattern_add_color_stop_rgba(g, 1, kBrandDark.r, kBrandDark.g, kBrandDark.b, 0.35);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  cairo_destroy(cr);
  bool ok = writePng(s, path);
  cairo_surface_destroy(s);
  return ok;
}

}  // namespace

bool writeEffectPictures(const std::string& dataDir) {
  return runeSheet(dataDir + "/img/intro") && shadeBottom(dataDir + "/img/shadeBottom.png");
}

}  // namespace assets
