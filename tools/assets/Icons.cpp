/*
 * Draws the application's pictures with cairo and saves them as PNG or JPEG: icons, panel
 * pictures, logo, placeholder, start-up picture, seat plan and sample dishes. Small pictures are
 * functions listed in kIcons and kPanelPictures; icon() prepares a surface with a 24-unit grid,
 * white colour and round pen, runs the function and saves the result. kPanelPictures takes
 * drawings from kIcons through iconDraw(), so kIcons must be defined first. The large pictures
 * make their own surfaces and, except inside mark(), work in pixels. writePictures() and
 * writeCataloguePictures() stop at the first failure and return false.
 */
#include "tools/assets/Icons.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "model/booking/Vocabulary.h"
#include "tools/assets/Draw.h"
#include "tools/assets/Palette.h"

namespace assets {

namespace {

constexpr int kIcon = 256;  // icon pictures are square, drawn on a 24-unit grid

using Draw = std::function<void(cairo_t*)>;

// Replaces the current source, including a gradient set before, and stays in force until the next
// call.
void color(cairo_t* cr, Rgb c, double a = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

// Lines of an icon: 2 grid units wide, round ends and joins.
void pen(cairo_t* cr, double width = 2) {
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

// Leaves the surface to the caller, who frees it whether or not writing worked.
bool writePng(cairo_surface_t* s, const std::string& path) {
  if (cairo_surface_write_to_png(s, path.c_str()) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "make_assets: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

// A square icon drawn in 24 x 24 grid units. Plain icons are white: the
// engine tints pictures by multiplying, so the theme gives them their colour
// (brand, grey, green) and white keeps the shapes exact. Drawings that carry
// their own colours pick them.
bool icon(const std::string& path, const Draw& draw, int size = kIcon) {
  // ARGB32 starts fully transparent, so what a drawing does not touch stays clear.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(s);
  // Coordinates and line widths are scaled alike: at 256 pixels one unit is about 10.7 pixels, and
  // the default pen of 2 about 21.
  cairo_scale(cr, size / 24.0, size / 24.0);
  // Set before the drawing runs, so one that chooses no colour or pen, such as handset(), comes
  // out white.
  color(cr, kWhite);
  pen(cr);
  // The context is destroyed right after this, so a drawing may leave its own scale, colour or pen
  // behind.
  draw(cr);
  cairo_destroy(cr);
  bool ok = writePng(s, path);
  cairo_surface_destroy(s);
  return ok;
}

void handset(cairo_t* cr) {
  // A classic receiver: two rounded ends joined by a curved grip.
  cairo_move_to(cr, 6.6, 3.2);
  cairo_curve_to(cr, 7.4, 3.0, 8.2, 3.6, 8.5, 4.4);
  cairo_line_to(cr, 9.5, 7.0);
  cairo_curve_to(cr, 9.8, 7.8, 9.5, 8.6, 8.9, 9.1);
  cairo_line_to(cr, 7.9, 9.9);
  cairo_curve_to(cr, 9.0, 12.2, 11.8, 15.0, 14.1, 16.1);
  cairo_line_to(cr, 14.9, 15.1);
  cairo_curve_to(cr, 15.4, 14.5, 16.2, 14.2, 17.0, 14.5);
  cairo_line_to(cr, 19.6, 15.5);
  cairo_curve_to(cr, 20.4, 15.8, 21.0, 16.6, 20.8, 17.4);
  cairo_line_to(cr, 20.3, 19.4);
  cairo_curve_to(cr, 20.0, 20.4, 19.1, 21.0, 18.1, 20.9);
  cairo_curve_to(cr, 10.3, 20.2, 3.8, 13.7, 3.1, 5.9);
  cairo_curve_to(cr, 3.0, 4.9, 3.6, 4.0, 4.6, 3.7);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// The centre is (c, c), on the diagonal of the grid, and r is half the side: cross(cr, 12, 4)
// spans 8 to 16 both ways. It is stroked with the caller's colour and pen.
void cross(cairo_t* cr, double c, double r) {
  cairo_move_to(cr, c - r, c - r);
  cairo_line_to(cr, c + r, c + r);
  cairo_move_to(cr, c + r, c - r);
  cairo_line_to(cr, c - r, c + r);
  cairo_stroke(cr);
}

// s scales the offsets from (x, y) but not the line width, so a caller that enlarges the tick sets
// a matching pen itself. With s = 1.1 the left end lies 4.62 units left of x.
void check(cairo_t* cr, double x, double y, double s) {
  cairo_move_to(cr, x - 4.2 * s, y + 0.2 * s);
  cairo_line_to(cr, x - 1.2 * s, y + 3.2 * s);
  cairo_line_to(cr, x + 4.6 * s, y - 3.0 * s);
  cairo_stroke(cr);
}

void arcs(cairo_t* cr, double cx, double cy, int count, double from, double step, double spread) {
  for (int i = 0; i < count; ++i) {
    // Starts each arc afresh; otherwise a line would run to it from a current point left by the
    // caller.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, from + i * step, -spread, spread);
    cairo_stroke(cr);
  }
}

// A five-pointed star in its own gold.
void star(cairo_t* cr) {
  for (int i = 0; i < 10; ++i) {
    // The ten corners are 36 degrees apart, starting at the top because y grows downwards. Even
    // corners lie on radius 10.5 and odd ones on 4.4. The centre is at y = 12.8 as the lower tips
    // reach less far: the star spans about 2.3 to 21.3, near the middle of the grid.
    double a = -kPi / 2 + i * kPi / 5;
    double r = i % 2 ? 4.4 : 10.5;
    if (i == 0)
      cairo_move_to(cr, 12 + r * std::cos(a), 12.8 + r * std::sin(a));
    else
      cairo_line_to(cr, 12 + r * std::cos(a), 12.8 + r * std::sin(a));
  }
  cairo_close_path(cr);
  // Replaces the white set by icon(), so this picture has its own colour before any tinting.
  color(cr, hex(0xF2B632));
  cairo_fill(cr);
}

// Pairs a path below img/ with its drawing. The names also serve as keys for iconDraw(), so one
// used by kPanelPictures has to be renamed in both places.
const std::pair<const char*, Draw> kIcons[] = {
    {"icons/nfc.png",
     [](cairo_t* cr) {
       // A card with contactless waves coming off it.
       pen(cr, 1.6);
       roundRect(cr, 2.5, 5.5, 12, 15, 2);
       cairo_stroke(cr);
       cairo_rectangle(cr, 5, 9, 4, 3);
       cairo_fill(cr);
       // The radii are 3.2, 5.8 and 8.4 about (14, 9); the widest wave ends at x = 22.4, so with
       // half the pen it still fits in the grid.
       arcs(cr, 14, 9, 3, 3.2, 2.6, kPi / 4.2);
     }},
    {"icons/dtmf.png",
     [](cairo_t* cr) {
       // The shrunken handset is kept between save and restore, so the key dots after it are
       // placed in plain grid units.
       cairo_save(cr);
       cairo_translate(cr, -1, 1);
       cairo_scale(cr, 0.8, 0.8);
       handset(cr);
       cairo_restore(cr);
       for (int row = 0; row < 3; ++row)
         for (int col = 0; col < 3; ++col) {
           // The dots sit 2.9 apart, at x = 14.2, 17.1 and 20.0. Each is filled at once, which
           // also clears the path for the next.
           cairo_arc(cr, 14.2 + col * 2.9, 2.6 + row * 2.9, 1.0, 0, 2 * kPi);
           cairo_fill(cr);
         }
     }},
    {"icons/call.png", [](cairo_t* cr) { handset(cr); }},
    {"icons/connect.png",
     [](cairo_t* cr) {
       // Wi-Fi waves with a dot, the sign for a network to switch on.
       pen(cr, 2);
       for (int i = 0; i < 3; ++i) {
         cairo_new_sub_path(cr);
         // Angles grow clockwise because y points down, so this range passes over the top. The
         // radii are 4.5, 9 and 13.5, all about the dot drawn below.
         cairo_arc(cr, 12, 19, 4.5 + i * 4.5, -kPi * 0.78, -kPi * 0.22);
         cairo_stroke(cr);
       }
       cairo_arc(cr, 12, 19, 1.8, 0, 2 * kPi);
       cairo_fill(cr);
     }},
    {"icons/good.png",
     [](cairo_t* cr) {
       color(cr, kSuccess);
       cairo_arc(cr, 12, 12, 11, 0, 2 * kPi);
       cairo_fill(cr);
       color(cr, kWhite);
       pen(cr, 2.4);
       check(cr, 12, 12, 1.1);
     }},
    {"icons/cancel.png",
     [](cairo_t* cr) {
       pen(cr, 1.8);
       cairo_arc(cr, 12, 12, 9.5, 0, 2 * kPi);
       cairo_stroke(cr);
       // Cairo uses the width in force when it strokes, so the ring is stroked before the pen
       // changes for the cross.
       pen(cr, 2.2);
       cross(cr, 12, 4);
     }},
    {"icons/back.png",
     [](cairo_t* cr) {
       pen(cr, 2.4);
       cairo_move_to(cr, 20, 12);
       // Ends half a unit short of the arrow's tip at x = 4, so the shaft's round end stays under
       // the head.
       cairo_line_to(cr, 4.5, 12);
       cairo_move_to(cr, 11, 5);
       cairo_line_to(cr, 4, 12);
       cairo_line_to(cr, 11, 19);
       cairo_stroke(cr);
     }},
    {"icons/scan.png",
     [](cairo_t* cr) {
       // Viewfinder corners, a code inside and the scanning line.
       pen(cr, 2);
       // a and b are the near and far edges and l is the length of a leg. Each corner is three
       // points, the first being (2.5, 7.5), (2.5, 2.5), (7.5, 2.5).
       const double a = 2.5, b = 21.5, l = 5;
       cairo_move_to(cr, a, a + l);
       cairo_line_to(cr, a, a);
       cairo_line_to(cr, a + l, a);
       cairo_move_to(cr, b - l, a);
       cairo_line_to(cr, b, a);
       cairo_line_to(cr, b, a + l);
       cairo_move_to(cr, b, b - l);
       cairo_line_to(cr, b, b);
       cairo_line_to(cr, b - l, b);
       cairo_move_to(cr, a + l, b);
       cairo_line_to(cr, a, b);
       cairo_line_to(cr, a, b - l);
       cairo_stroke(cr);
       // A 1 is a filled square. Squares of 1.8 at steps of 2 leave narrow gaps, and the block
       // covers 7 to 16.8, well inside the corners.
       const int cells[5][5] = {
           {1, 1, 0, 1, 1}, {1, 0, 1, 0, 1}, {0, 1, 1, 1, 0}, {1, 0, 1, 0, 0}, {1, 1, 0, 1, 1}};
       for (int y = 0; y < 5; ++y)
         for (int x = 0; x < 5; ++x)
           if (cells[y][x]) cairo_rectangle(cr, 7 + x * 2, 7 + y * 2, 1.8, 1.8);
       cairo_fill(cr);
       pen(cr, 1.2);
       cairo_move_to(cr, 4.5, 12);
       cairo_line_to(cr, 19.5, 12);
       cairo_stroke(cr);
     }},
    {"icons/logout.png",
     [](cairo_t* cr) {
       pen(cr, 2);
       cairo_move_to(cr, 10, 3.5);
       cairo_line_to(cr, 5, 3.5);
       cairo_line_to(cr, 5, 20.5);
       cairo_line_to(cr, 10, 20.5);
       cairo_stroke(cr);
       cairo_move_to(cr, 10, 12);
       cairo_line_to(cr, 20, 12);
       cairo_move_to(cr, 16, 8);
       cairo_line_to(cr, 20, 12);
       cairo_line_to(cr, 16, 16);
       cairo_stroke(cr);
     }},
    {"icons/alert.png",
     [](cairo_t* cr) {
       pen(cr, 1.8);
       cairo_move_to(cr, 12, 3);
       cairo_line_to(cr, 22, 20.5);
       cairo_line_to(cr, 2, 20.5);
       // Closing the path gives the last corner a round join like the others, instead of two loose
       // ends.
       cairo_close_path(cr);
       cairo_stroke(cr);
       pen(cr, 2.2);
       cairo_move_to(cr, 12, 9);
       cairo_line_to(cr, 12, 14);
       cairo_stroke(cr);
       cairo_arc(cr, 12, 17.3, 1.2, 0, 2 * kPi);
       cairo_fill(cr);
     }},
    {"icons/block.png",
     [](cairo_t* cr) {
       pen(cr, 2);
       cairo_arc(cr, 12, 12, 9, 0, 2 * kPi);
       cairo_stroke(cr);
       // The ends lie 6.4 units from the centre along each axis, about 9.05 along the diagonal, so
       // the bar meets the ring of radius 9.
       cairo_move_to(cr, 5.6, 18.4);
       cairo_line_to(cr, 18.4, 5.6);
       cairo_stroke(cr);
     }},
    {"icons/cross.png",
     [](cairo_t* cr) {
       pen(cr, 2.4);
       cross(cr, 12, 7);
     }},
    {"icons/close.png",
     [](cairo_t* cr) {
       pen(cr, 1.6);
       cairo_arc(cr, 12, 12, 10, 0, 2 * kPi);
       cairo_stroke(cr);
       pen(cr, 2);
       cross(cr, 12, 4.2);
     }},
    {"icons/closeGreen.png",
     [](cairo_t* cr) {
       color(cr, kSuccess);
       cairo_arc(cr, 12, 12, 10.5, 0, 2 * kPi);
       cairo_fill(cr);
       color(cr, kWhite);
       pen(cr, 2.2);
       cross(cr, 12, 4.2);
     }},
    {"icons/more.png",
     [](cairo_t* cr) {
       for (int i = 0; i < 3; ++i) {
         cairo_arc(cr, 5 + i * 7, 12, 2.2, 0, 2 * kPi);
         cairo_fill(cr);
       }
     }},
    {"icons/delete.png",
     [](cairo_t* cr) {
       pen(cr, 1.8);
       // Lid, handle, bin and the two ribs are separate sub-paths; each move_to lifts the pen, and
       // a single stroke draws them all.
       cairo_move_to(cr, 3.5, 6);
       cairo_line_to(cr, 20.5, 6);
       cairo_move_to(cr, 9, 6);
       cairo_line_to(cr, 9.5, 3);
       cairo_line_to(cr, 14.5, 3);
       cairo_line_to(cr, 15, 6);
       cairo_move_to(cr, 5.5, 6);
       cairo_line_to(cr, 6.8, 21);
       cairo_line_to(cr, 17.2, 21);
       cairo_line_to(cr, 18.5, 6);
       cairo_move_to(cr, 10, 10);
       cairo_line_to(cr, 10, 17);
       cairo_move_to(cr, 14, 10);
       cairo_line_to(cr, 14, 17);
       cairo_stroke(cr);
     }},
    {"icons/wallet.png",
     [](cairo_t* cr) {
       // A wallet with its clasp: the basket of the catalogue.
       pen(cr, 1.8);
       roundRect(cr, 2.5, 6.5, 19, 14, 2.5);
       cairo_stroke(cr);
       cairo_move_to(cr, 5, 6.5);
       cairo_line_to(cr, 15.5, 3);
       cairo_line_to(cr, 17, 6.5);
       cairo_stroke(cr);
       // The clasp's right side is at 14.5 + 7 = 21.5, the same as the wallet's, so the two edges
       // coincide.
       roundRect(cr, 14.5, 11, 7, 5, 1.5);
       cairo_stroke(cr);
       cairo_arc(cr, 17.3, 13.5, 1.1, 0, 2 * kPi);
       cairo_fill(cr);
     }},
    {"icons/plus.png",
     [](cairo_t* cr) {
       pen(cr, 2.4);
       cairo_move_to(cr, 12, 4);
       cairo_line_to(cr, 12, 20);
       cairo_move_to(cr, 4, 12);
       cairo_line_to(cr, 20, 12);
       cairo_stroke(cr);
     }},
    {"icons/infoFolder.png",
     [](cairo_t* cr) {
       // A folder with a pencil mark: edit the open section.
       pen(cr, 1.8);
       cairo_move_to(cr, 2.5, 19.5);
       cairo_line_to(cr, 2.5, 5);
       cairo_line_to(cr, 9, 5);
       cairo_line_to(cr, 11, 7.5);
       cairo_line_to(cr, 21.5, 7.5);
       cairo_line_to(cr, 21.5, 19.5);
       cairo_close_path(cr);
       cairo_stroke(cr);
       pen(cr, 1.6);
       cairo_move_to(cr, 8.5, 16.5);
       cairo_line_to(cr, 15.5, 9.8);
       cairo_line_to(cr, 17.2, 11.5);
       cairo_line_to(cr, 10.2, 18.2);
       cairo_line_to(cr, 8, 18.7);
       cairo_close_path(cr);
       cairo_stroke(cr);
     }},
    {"icons/check.png",
     [](cairo_t* cr) {
       pen(cr, 2);
       cairo_arc(cr, 12, 12, 9, 0, 2 * kPi);
       cairo_stroke(cr);
       pen(cr, 2.4);
       check(cr, 11.8, 12.2, 1.0);
     }},
    {"icons/clone.png",
     [](cairo_t* cr) {
       pen(cr, 1.8);
       roundRect(cr, 8, 8, 13, 13, 2);
       cairo_stroke(cr);
       // Only the visible edge of the rear sheet is drawn. It stops at 16 on both axes, clear of
       // the front sheet that begins at 8 and needs no masking.
       cairo_move_to(cr, 16, 4.5);
       cairo_line_to(cr, 16, 3);
       cairo_line_to(cr, 3, 3);
       cairo_line_to(cr, 3, 16);
       cairo_line_to(cr, 4.5, 16);
       cairo_stroke(cr);
     }},
    {"icons/loader2.png",
     [](cairo_t* cr) {
       // A ring whose arc fades round, so turning it reads as progress.
       const int steps = 48;
       for (int i = 0; i < steps; ++i) {
         double a0 = -kPi / 2 + i * 2 * kPi / steps;
         // Every step covers 7.5 degrees and is stroked alone, because one stroke has one opacity.
         // The power makes the tail fade faster: halfway round, at i = 23, the opacity is about
         // 0.33, and the last step has 1.
         color(cr, kWhite, std::pow(static_cast<double>(i + 1) / steps, 1.6));
         pen(cr, 2.6);
         // Must follow pen(), which sets round caps. Round ends on the translucent steps would
         // overlap and show as spots, so only the opaque head has one.
         cairo_set_line_cap(cr, i == steps - 1 ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
         cairo_new_sub_path(cr);
         // The extra 0.01 radian makes neighbouring steps overlap slightly, so no hairline shows
         // between them.
         cairo_arc(cr, 12, 12, 9, a0, a0 + 2 * kPi / steps + 0.01);
         cairo_stroke(cr);
       }
     }},
    {"icons/point.png",
     [](cairo_t* cr) {
       cairo_move_to(cr, 12, 22.5);
       cairo_curve_to(cr, 8, 17, 4.5, 13.5, 4.5, 9.5);
       // Half a circle over the top, from x = 4.5 to 19.5, the points where the two side curves
       // end and begin.
       cairo_arc(cr, 12, 9.5, 7.5, kPi, 2 * kPi);
       cairo_curve_to(cr, 19.5, 13.5, 16, 17, 12, 22.5);
       cairo_close_path(cr);
       cairo_new_sub_path(cr);
       // Runs against the direction of the outer shape. Under cairo's default winding rule the two
       // cancel inside this circle, so the fill leaves a clear hole; an ordinary arc would be
       // filled over.
       cairo_arc_negative(cr, 12, 9.5, 3, 2 * kPi, 0);
       cairo_fill(cr);
     }},
    {"icons/home.png",
     [](cairo_t* cr) {
       pen(cr, 2);
       cairo_move_to(cr, 3, 11);
       cairo_line_to(cr, 12, 3.5);
       cairo_line_to(cr, 21, 11);
       cairo_move_to(cr, 5.5, 9.5);
       cairo_line_to(cr, 5.5, 20.5);
       cairo_line_to(cr, 18.5, 20.5);
       cairo_line_to(cr, 18.5, 9.5);
       cairo_stroke(cr);
       // The door ends at 14 + 6.5 = 20.5, on the line of the floor.
       roundRect(cr, 10, 14, 4, 6.5, 0.8);
       cairo_fill(cr);
     }},
    {"icons/dir.png",
     [](cairo_t* cr) {
       // A navigation arrow: the way from here to the venue.
       cairo_move_to(cr, 20.5, 3.5);
       cairo_line_to(cr, 12.5, 20.5);
       cairo_line_to(cr, 10.8, 13.2);
       cairo_line_to(cr, 3.5, 11.5);
       cairo_close_path(cr);
       cairo_fill(cr);
     }},
    {"icons/star.png", star},
    // The offer box's star: the same drawing at the picture root.
    {"star.png", star},
    {"buttons/arrowLeft.png",
     [](cairo_t* cr) {
       // At rest the arrow is in the brand colour on a faint plate; pressed, it is white on a
       // solid one. Both use the same points, so the arrow does not move when the pictures are
       // swapped.
       color(cr, kBrand, 0.12);
       cairo_arc(cr, 12, 12, 11, 0, 2 * kPi);
       cairo_fill(cr);
       color(cr, kBrand);
       pen(cr, 2.4);
       cairo_move_to(cr, 14, 6.5);
       cairo_line_to(cr, 8.5, 12);
       cairo_line_to(cr, 14, 17.5);
       cairo_stroke(cr);
     }},
    {"buttons/arrowLeftOver.png",
     [](cairo_t* cr) {
       color(cr, kBrand);
       cairo_arc(cr, 12, 12, 11, 0, 2 * kPi);
       cairo_fill(cr);
       color(cr, kWhite);
       pen(cr, 2.4);
       cairo_move_to(cr, 14, 6.5);
       cairo_line_to(cr, 8.5, 12);
       cairo_line_to(cr, 14, 17.5);
       cairo_stroke(cr);
     }},
    {"buttons/arrowRight.png",
     [](cairo_t* cr) {
       color(cr, kBrand, 0.12);
       cairo_arc(cr, 12, 12, 11, 0, 2 * kPi);
       cairo_fill(cr);
       color(cr, kBrand);
       pen(cr, 2.4);
       // The left arrow mirrored about x = 12: 14 becomes 10 and 8.5 becomes 15.5.
       cairo_move_to(cr, 10, 6.5);
       cairo_line_to(cr, 15.5, 12);
       cairo_line_to(cr, 10, 17.5);
       cairo_stroke(cr);
     }},
    {"buttons/arrowRightOver.png",
     [](cairo_t* cr) {
       color(cr, kBrand);
       cairo_arc(cr, 12, 12, 11, 0, 2 * kPi);
       cairo_fill(cr);
       color(cr, kWhite);
       pen(cr, 2.4);
       cairo_move_to(cr, 10, 6.5);
       cairo_line_to(cr, 15.5, 12);
       cairo_line_to(cr, 10, 17.5);
       cairo_stroke(cr);
     }},
};

// Pictures of the panels and containers, each in its own pixel size.
struct Sized {
  const char* name;
  // Side of the square in pixels. It changes only the resolution, since the drawing still uses the
  // 24-unit grid.
  int size;
  Draw draw;
};

// A gear of eight teeth about (12, 12).
void gear(cairo_t* cr) {
  for (int i = 0; i < 8; ++i) {
    // Restoring after each tooth makes every rotation start from zero; otherwise the angles would
    // add up.
    cairo_save(cr);
    cairo_translate(cr, 12, 12);
    cairo_rotate(cr, i * kPi / 4);
    // The tooth reaches from 9.2 to 5.8 units from the centre. The body drawn below has radius 6.6
    // and covers the inner ends, so no gap is left.
    cairo_rectangle(cr, -1.6, -9.2, 3.2, 3.4);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_arc(cr, 12, 12, 6.6, 0, 2 * kPi);
  cairo_fill(cr);
}

void chevronLeft(cairo_t* cr) {
  // Sets the pen but no colour, so the caller must choose the colour first.
  pen(cr, 2.6);
  cairo_move_to(cr, 14, 6.5);
  cairo_line_to(cr, 8.5, 12);
  cairo_line_to(cr, 14, 17.5);
  cairo_stroke(cr);
}

// The drawing of one of the icons above, by its file name.
const Draw& iconDraw(const std::string& name) {
  // Compares the text of the names and returns a reference into the table, which lives as long as
  // the program.
  for (const auto& [n, draw] : kIcons)
    if (name == n) return draw;
  // For an unknown name the drawing does nothing, so a mistyped name gives a picture without the
  // icon and no error message.
  static const Draw none = [](cairo_t*) {};
  return none;
}

// An icon in white on a round plate, for pictures that stand on white
// (the carousel's items); pressed, the plate is darker.
Draw onPlate(const char* iconName, Rgb plate) {
  // Keeps the pointer and not a copy of the name, so the name must outlive the drawing, as the
  // literals in kPanelPictures do. The lookup is made each time the picture is drawn.
  return [iconName, plate](cairo_t* cr) {
    color(cr, plate);
    cairo_arc(cr, 12, 12, 11.5, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_save(cr);
    // Moving to the centre, scaling and moving back shrinks the icon about (12, 12). The 24-unit
    // square becomes 13.92 wide; its corners lie about 9.8 from the centre, inside the plate's
    // radius of 11.5.
    cairo_translate(cr, 12, 12);
    cairo_scale(cr, 0.58, 0.58);
    cairo_translate(cr, -12, -12);
    color(cr, kWhite);
    // Called under the scale, so the default line of 2 becomes 1.16 units on the plate, in
    // proportion to the smaller icon.
    pen(cr);
    iconDraw(iconName)(cr);
    cairo_restore(cr);
  };
}

// The arrow entries copy their drawings from kIcons while this table is built. Tables in one
// source file are initialised from top to bottom, so this one must stay below kIcons.
const Sized kPanelPictures[] = {
    // The carousel's items and its smaller arrows.
    {"caro/card.png", 256, onPlate("icons/nfc.png", kBrand)},
    {"caro/cardOver.png", 256, onPlate("icons/nfc.png", kBrandDark)},
    {"caro/scan.png", 256, onPlate("icons/scan.png", kBrand)},
    {"caro/scanOver.png", 256, onPlate("icons/scan.png", kBrandDark)},
    {"caro/phone.png", 256, onPlate("icons/dtmf.png", kBrand)},
    {"caro/phoneOver.png", 256, onPlate("icons/dtmf.png", kBrandDark)},
    {"caro/arrowLeft.png", 128, iconDraw("buttons/arrowLeft.png")},
    {"caro/arrowLeftOver.png", 128, iconDraw("buttons/arrowLeftOver.png")},
    {"caro/arrowRight.png", 128, iconDraw("buttons/arrowRight.png")},
    {"caro/arrowRightOver.png", 128, iconDraw("buttons/arrowRightOver.png")},
    // Header buttons: a soft round plate at rest, the brand plate pressed.
    {"buttons/back_btn.png", 64,
     [](cairo_t* cr) {
       color(cr, kBrand, 0.12);
       cairo_arc(cr, 12, 12, 11, 0, 2 * kPi);
       cairo_fill(cr);
       color(cr, kBrand);
       chevronLeft(cr);
     }},
    {"buttons/back_btn_over.png", 64,
     [](cairo_t* cr) {
       color(cr, kBrand);
       cairo_arc(cr, 12, 12, 11, 0, 2 * kPi);
       cairo_fill(cr);
       color(cr, kWhite);
       chevronLeft(cr);
     }},
    {"buttons/settings_btn.png", 64,
     [](cairo_t* cr) {
       color(cr, kBrand, 0.12);
       cairo_arc(cr, 12, 12, 11, 0, 2 * kPi);
       cairo_fill(cr);
       // This scale is not undone: the hub below has to shrink with the gear, and icon() drops the
       // context afterwards.
       cairo_translate(cr, 12, 12);
       cairo_scale(cr, 0.72, 0.72);
       cairo_translate(cr, -12, -12);
       color(cr, kBrand);
       gear(cr);
       // The hub is painted over the gear and not cut out. The pressed picture uses the plate's
       // own colour here, so there it looks like a hole.
       color(cr, kMist);
       cairo_arc(cr, 12, 12, 2.8, 0, 2 * kPi);
       cairo_fill(cr);
     }},
    {"buttons/settings_btn_over.png", 64,
     [](cairo_t* cr) {
       color(cr, kBrand);
       cairo_arc(cr, 12, 12, 11, 0, 2 * kPi);
       cairo_fill(cr);
       cairo_translate(cr, 12, 12);
       cairo_scale(cr, 0.72, 0.72);
       cairo_translate(cr, -12, -12);
       color(cr, kWhite);
       gear(cr);
       color(cr, kBrand);
       cairo_arc(cr, 12, 12, 2.8, 0, 2 * kPi);
       cairo_fill(cr);
     }},
    // The reversed mark of a record: an arrow turning back on itself.
    {"roto.png", 48,
     [](cairo_t* cr) {
       color(cr, kBrand);
       pen(cr, 2.4);
       // Sweeps 288 degrees, from -27 to 261, and leaves the upper right open for the arrowhead.
       cairo_arc(cr, 12, 12, 7.5, -kPi * 0.15, kPi * 1.45);
       cairo_stroke(cr);
       cairo_move_to(cr, 19.6, 4.6);
       cairo_line_to(cr, 19.4, 10.6);
       cairo_line_to(cr, 13.6, 9.4);
       cairo_stroke(cr);
     }},
    // The folded corner at a record's bottom right.
    {"small_corner.png", 40,
     [](cairo_t* cr) {
       color(cr, kBrand);
       cairo_move_to(cr, 24, 4);
       cairo_line_to(cr, 24, 24);
       cairo_line_to(cr, 4, 24);
       cairo_close_path(cr);
       cairo_fill(cr);
     }},
    // The side panel's shadow: clear at the left, dark at the panel's edge.
    {"shade.png", 32,
     [](cairo_t* cr) {
       // The gradient is given in grid units and scaled with the drawing, so it spans the full
       // width at any picture size.
       cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 24, 0);
       cairo_pattern_add_color_stop_rgba(g, 0, kText.r, kText.g, kText.b, 0);
       cairo_pattern_add_color_stop_rgba(g, 1, kText.r, kText.g, kText.b, 0.45);
       cairo_rectangle(cr, 0, 0, 24, 24);
       cairo_set_source(cr, g);
       cairo_fill(cr);
       cairo_pattern_destroy(g);
     }},
    // The social network's mark: a white "f" on a blue rounded square.
    {"socials/fb.png", 320,
     [](cairo_t* cr) {
       cairo_set_source_rgb(cr, 0x18 / 255.0, 0x77 / 255.0, 0xf2 / 255.0);
       roundRect(cr, 1, 1, 22, 22, 5);
       cairo_fill(cr);
       color(cr, kWhite);
       // The stem goes down to y = 23, the lower edge of the square (1 + 22), so the letter stands
       // on the border.
       cairo_move_to(cr, 10.2, 23);
       cairo_line_to(cr, 10.2, 13.6);
       cairo_line_to(cr, 7.6, 13.6);
       cairo_line_to(cr, 7.6, 10.4);
       cairo_line_to(cr, 10.2, 10.4);
       cairo_line_to(cr, 10.2, 8.2);
       cairo_curve_to(cr, 10.2, 5.4, 11.8, 4, 14.4, 4);
       cairo_line_to(cr, 16.6, 4.1);
       cairo_line_to(cr, 16.6, 7);
       cairo_line_to(cr, 15.1, 7);
       cairo_curve_to(cr, 13.9, 7, 13.6, 7.6, 13.6, 8.5);
       cairo_line_to(cr, 13.6, 10.4);
       cairo_line_to(cr, 16.5, 10.4);
       cairo_line_to(cr, 16.1, 13.6);
       cairo_line_to(cr, 13.6, 13.6);
       cairo_line_to(cr, 13.6, 23);
       cairo_close_path(cr);
       cairo_fill(cr);
     }},
};

// Centred text in a face of the system's fonts.
void text(cairo_t* cr, const std::string& s, const char* font, double cx, double top) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* d = pango_font_description_from_string(font);
  pango_layout_set_font_description(layout, d);
  pango_layout_set_text(layout, s.c_str(), -1);
  // Measured after font and text are set, because the width depends on both. A text 200 pixels
  // wide centred on 540 then starts at 440.
  int w = 0, h = 0;
  pango_layout_get_pixel_size(layout, &w, &h);
  cairo_move_to(cr, cx - w / 2.0, top);
  pango_cairo_show_layout(cr, layout);
  // The layout holds its own copy of the description, so both are released here separately.
  pango_font_description_free(d);
  g_object_unref(layout);
}

// The mark: a violet rounded square holding a guest card with its wave.
void mark(cairo_t* cr, double x, double y, double size, bool onBrand) {
  // Moves to a 24-unit grid of the wanted size at (x, y). The restore at the end gives the caller
  // back its own coordinates, which splash() needs for the texts after it.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, size / 24.0, size / 24.0);
  // On the brand background the violet square is left out, since splash() has already drawn a
  // translucent one, and the print on the card uses the lighter brand colour.
  if (!onBrand) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 24, 24);
    cairo_pattern_add_color_stop_rgb(g, 0, kBrandLight.r, kBrandLight.g, kBrandLight.b);
    cairo_pattern_add_color_stop_rgb(g, 1, kBrandDark.r, kBrandDark.g, kBrandDark.b);
    roundRect(cr, 0, 0, 24, 24, 5.5);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  // The card, tilted a little.
  cairo_translate(cr, 12, 12.6);
  cairo_rotate(cr, -0.2);
  color(cr, kWhite);
  // The origin is now the middle of the card, so a rectangle from -7.5 to 7.5 and -4.8 to 4.8
  // tilts about its own centre.
  roundRect(cr, -7.5, -4.8, 15, 9.6, 1.6);
  cairo_fill(cr);
  color(cr, onBrand ? kBrand : kBrandDark);
  cairo_rectangle(cr, -5.6, -2.6, 3.2, 2.4);
  cairo_fill(cr);
  pen(cr, 1.1);
  for (int i = 0; i < 3; ++i) {
    cairo_new_sub_path(cr);
    // The radii are 1.6, 3.3 and 5.0; the widest wave reaches x = 6 and stays within the card's
    // edge at 7.5.
    cairo_arc(cr, 1.0, 0.3, 1.6 + i * 1.7, -kPi / 4, kPi / 4);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

bool logo(const std::string& path) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 512, 512);
  cairo_t* cr = cairo_create(s);
  // 16 + 480 + 16 = 512, an even clear border on all sides.
  mark(cr, 16, 16, 480, false);
  cairo_destroy(cr);
  bool ok = writePng(s, path);
  cairo_surface_destroy(s);
  return ok;
}

bool blank(const std::string& path) {
  // The picture shown where a record has none: a quiet landscape placeholder.
  return icon(path, [](cairo_t* cr) {
    color(cr, kMist);
    // Covers the whole grid, so unlike the plain icons this picture has no clear background.
    cairo_rectangle(cr, 0, 0, 24, 24);
    cairo_fill(cr);
    color(cr, kBrand, 0.28);
    cairo_arc(cr, 16, 8, 2.2, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_move_to(cr, 3, 19);
    cairo_line_to(cr, 9, 11);
    cairo_line_to(cr, 13, 16);
    cairo_line_to(cr, 15.5, 13);
    cairo_line_to(cr, 21, 19);
    cairo_close_path(cr);
    cairo_fill(cr);
  });
}

// The start-up picture, 1080 x 1920, written as JPEG.
bool splash(const std::string& path) {
  const int w = 1080, h = 1920;
  // RGB24 because JPEG has no transparency. No scale is set, so coordinates and line widths here
  // are pixels.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(s);
  // Ends at (432, 1920), which tilts the bands of colour a little instead of running straight
  // down.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w * 0.4, h);
  cairo_pattern_add_color_stop_rgb(g, 0, kBrandLight.r, kBrandLight.g, kBrandLight.b);
  cairo_pattern_add_color_stop_rgb(g, 0.55, kBrand.r, kBrand.g, kBrand.b);
  cairo_pattern_add_color_stop_rgb(g, 1, kBrandDark.r, kBrandDark.g, kBrandDark.b);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  // Soft rings behind the mark.
  for (int i = 0; i < 4; ++i) {
    // The rings grow fainter outwards, from 0.06 to 0.024. Their radii are 260, 380, 500 and 620,
    // and the last is wider than half the picture, so the sides cut it.
    color(cr, kWhite, 0.06 - i * 0.012);
    cairo_set_line_width(cr, 3);
    cairo_arc(cr, w / 2.0, h * 0.42, 260 + i * 120, 0, 2 * kPi);
    cairo_stroke(cr);
  }
  color(cr, kWhite, 0.14);
  // Centred on (540, 806.4) like the rings; the mark of 340 inside this square of 380 leaves 20
  // pixels all round.
  roundRect(cr, w / 2.0 - 190, h * 0.42 - 190, 380, 380, 86);
  cairo_fill(cr);
  mark(cr, w / 2.0 - 170, h * 0.42 - 170, 340, true);
  color(cr, kWhite);
  text(cr, "Ливента", "DejaVu Sans Bold 84px", w / 2.0, h * 0.42 + 260);
  color(cr, kWhite, 0.8);
  text(cr, "гостевая карта", "DejaVu Sans 44px", w / 2.0, h * 0.42 + 380);
  cairo_destroy(cr);
  bool ok = writeJpeg(s, path, 90);
  cairo_surface_destroy(s);
  return ok;
}

// The venue's seat plan, 1280 x 960, written as JPEG: the hall, the piers on
// the water, the bar and a round table under every seat of the seat map.
bool plan(const std::string& path) {
  const int w = 1280, h = 960;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(s);
  color(cr, hex(0xF4EFE6));
  cairo_paint(cr);
  // Water along the right and the bottom edge, the piers reaching into it.
  color(cr, hex(0xBFD9EA));
  // The two strips overlap in the lower right corner, but they form one path and are filled
  // together in one colour, so no seam appears.
  cairo_rectangle(cr, 1030, 0, 250, h);
  cairo_rectangle(cr, 0, 860, w, 100);
  cairo_fill(cr);
  color(cr, hex(0xD8C3A5));
  roundRect(cr, 1040, 110, 170, 460, 20);
  cairo_fill(cr);
  roundRect(cr, 360, 860, 770, 90, 20);
  cairo_fill(cr);
  // The hall walls, the bar and the stage.
  color(cr, hex(0x8C7B6B));
  pen(cr, 6);
  roundRect(cr, 20, 60, 1000, 780, 24);
  cairo_stroke(cr);
  color(cr, hex(0xCDB89A));
  roundRect(cr, 110, 70, 170, 136, 16);
  cairo_fill(cr);
  roundRect(cr, 440, 130, 220, 60, 14);
  cairo_fill(cr);
  color(cr, kText, 0.6);
  // The label centres are the middles of their shapes: 440 + 220 / 2 = 550 for this one, 110 + 170
  // / 2 = 195 and 1040 + 170 / 2 = 1125 for the next two.
  text(cr, "сцена", "DejaVu Sans 26px", 550, 142);
  text(cr, "лаунж", "DejaVu Sans 26px", 195, 166);
  text(cr, "пирс", "DejaVu Sans 26px", 1125, 580);
  // A table ring under each seat.
  for (const auto& seat : app::booking::POSUNA_places()) {
    // Seat coordinates are used directly as pixels of this picture, so its size and the seat map
    // must change together. The tables come last and cover the floor beneath them.
    color(cr, hex(0xFFFFFF));
    cairo_arc(cr, seat.x, seat.y, 40, 0, 2 * kPi);
    cairo_fill(cr);
    color(cr, hex(0x8C7B6B));
    pen(cr, 3);
    // The fill above used up the path, so the circle is given again for its outline.
    cairo_arc(cr, seat.x, seat.y, 40, 0, 2 * kPi);
    cairo_stroke(cr);
  }
  cairo_destroy(cr);
  bool ok = writeJpeg(s, path, 90);
  cairo_surface_destroy(s);
  return ok;
}

bool saveJpg(cairo_surface_t* s, int w, int h, const std::string& path) {
  // Finishes pending drawing before the pixels are read directly from memory.
  cairo_surface_flush(s);
  // Cairo's RGB24 keeps a pixel in 32 bits with the top byte unused, the layout SDL calls RGB888.
  // The pixels are shared and not copied, so w and h must match the surface, and s must stay alive
  // until surf is freed.
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom(
      cairo_image_surface_get_data(s), w, h, 32, cairo_image_surface_get_stride(s), SDL_PIXELFORMAT_RGB888);
  bool ok = surf && IMG_SaveJPG(surf, path.c_str(), 85) == 0;
  if (!ok) std::fprintf(stderr, "make_assets: cannot write %s: %s\n", path.c_str(), SDL_GetError());
  if (surf) SDL_FreeSurface(surf);
  return ok;
}

// A dish of the sample catalogue: a plate seen from above on a coloured
// table, the food as a few soft blobs.
bool dish(const std::string& path, Rgb table, Rgb food, Rgb garnish, int seed) {
  const int n = 480;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, n, n);
  cairo_t* cr = cairo_create(s);
  // The light comes from the upper left: the gradient starts around (144, 120) and widens to a
  // circle about the middle. The table colour goes from 1.1 times its value to 0.7, and cairo
  // clamps a component above 1.
  cairo_pattern_t* g = cairo_pattern_create_radial(n * 0.3, n * 0.25, 20, n / 2.0, n / 2.0, n * 0.8);
  cairo_pattern_add_color_stop_rgb(g, 0, table.r * 1.1, table.g * 1.1, table.b * 1.1);
  cairo_pattern_add_color_stop_rgb(g, 1, table.r * 0.7, table.g * 0.7, table.b * 0.7);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  color(cr, hex(0x000000), 0.18);
  // Drawn before the plate and shifted right and down, so only a crescent of shadow remains
  // visible.
  cairo_arc(cr, n / 2.0 + 10, n / 2.0 + 14, n * 0.38, 0, 2 * kPi);
  cairo_fill(cr);
  color(cr, kWhite);
  cairo_arc(cr, n / 2.0, n / 2.0, n * 0.38, 0, 2 * kPi);
  cairo_fill(cr);
  color(cr, hex(0xE6E2EA));
  cairo_set_line_width(cr, 3);
  cairo_arc(cr, n / 2.0, n / 2.0, n * 0.29, 0, 2 * kPi);
  cairo_stroke(cr);
  color(cr, food);
  cairo_arc(cr, n / 2.0, n / 2.0, n * 0.24, 0, 2 * kPi);
  cairo_fill(cr);
  for (int i = 0; i < 6; ++i) {
    // The angles follow from seed alone, so the same seed gives the same picture on each run. For
    // seed 1 they are 37, 98, 159, 220, 281 and 342 degrees.
    double a = (seed * 37 + i * 61) % 360 * kPi / 180;
    // Takes 0.06, 0.08 or 0.10 of the side, and half of it is drawn: 14.4, 19.2 or 24 pixels.
    // Centred 62.4 pixels out, even the largest blob stays within the food's radius of 115.2.
    double r = n * (0.06 + 0.02 * ((seed + i) % 3));
    color(cr, garnish, 0.9);
    cairo_arc(cr, n / 2.0 + std::cos(a) * n * 0.13, n / 2.0 + std::sin(a) * n * 0.13, r * 0.5, 0, 2 * kPi);
    cairo_fill(cr);
  }
  cairo_destroy(cr);
  bool ok = saveJpg(s, n, n, path);
  cairo_surface_destroy(s);
  return ok;
}

}  // namespace

// Expects the folders below img/ to exist, since the writers only create files. Pictures saved
// before a failure stay on disk.
bool writePictures(const std::string& dataDir) {
  const std::string img = dataDir + "/img/";
  for (const auto& [name, draw] : kIcons)
    if (!icon(img + name, draw)) return false;
  for (const auto& p : kPanelPictures)
    if (!icon(img + p.name, p.draw, p.size)) return false;
  return logo(img + "icons/logo.png") && blank(img + "recs/blank.png") && splash(img + "splash.jpg") &&
         plan(img + "plan.jpg");
}

}  // namespace assets

namespace assets {

// Unlike writePictures(), takes the target folder itself and adds no "img/" to it.
bool writeCataloguePictures(const std::string& dir) {
  struct Pic {
    const char* name;
    unsigned table, food, garnish;
  };
  // Colours are 0xRRGGBB numbers that hex() converts in the loop. Related entries share a table
  // colour, for example rec11 to rec13.
  static const Pic pics[] = {
      {"rec1.jpg", 0x8E5CC2, 0xC0392B, 0xF5F1E6},   {"rec2.jpg", 0x2E9E5B, 0x7FB347, 0xE74C3C},
      {"rec3.jpg", 0xB5651D, 0xD35400, 0x6E2C00},   {"rec4.jpg", 0xD64545, 0xF4D03F, 0xC0392B},
      {"drinks.jpg", 0x2471A3, 0xAF1E5A, 0xF5B7B1}, {"rec11.jpg", 0x5B2A86, 0xA93226, 0xFDFEFE},
      {"rec12.jpg", 0x5B2A86, 0xCA6F1E, 0x1E8449},  {"rec13.jpg", 0x5B2A86, 0xF0B27A, 0x2E86C1},
      {"rec21.jpg", 0x1E8449, 0x82E0AA, 0xF7DC6F},  {"rec22.jpg", 0x1E8449, 0xF9E79F, 0xE67E22},
      {"rec31.jpg", 0x935116, 0xDC7633, 0x27AE60},  {"rec32.jpg", 0x935116, 0xF5CBA7, 0xE74C3C},
      {"rec41.jpg", 0xA93226, 0xF7DC6F, 0xC0392B},  {"rec42.jpg", 0xA93226, 0xF8C471, 0x7D3C98},
      {"rec5.jpg", 0x1F618D, 0xC0392B, 0xFADBD8},   {"rec52.jpg", 0x1F618D, 0xE59866, 0xF9E79F},
  };
  // Raised before use, so the first dish has seed 1. The seed is the position in the table, so
  // inserting an entry also changes the garnish of those after it.
  int seed = 0;
  for (const auto& p : pics)
    if (!dish(dir + "/" + p.name, hex(p.table), hex(p.food), hex(p.garnish), ++seed)) return false;
  return true;
}

}  // namespace assets
