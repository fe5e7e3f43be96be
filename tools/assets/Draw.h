/*
 * Geometry and JPEG output for cairo pictures: roundRect() only adds an outline for the caller to
 * fill or stroke, and writeJpeg() passes a finished surface to SDL_image.
 */
#pragma once
// Drawing helpers the picture makers share.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <cairo.h>

#include <cstdio>
#include <string>

namespace assets {

inline constexpr double kPi = 3.14159265358979323846;

inline void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Without a new sub-path cairo would draw a line from the current point to the first corner. The
  // sides need no calls, since cairo joins one arc to the next.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

// Writes an RGB24 surface as JPEG.
inline bool writeJpeg(cairo_surface_t* s, const std::string& path, int quality) {
  cairo_surface_flush(s);
  // SDL uses cairo's pixels in place, so s must outlive surf, and freeing surf leaves the pixels
  // alone.
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom(
      cairo_image_surface_get_data(s), cairo_image_surface_get_width(s), cairo_image_surface_get_height(s),
      32, cairo_image_surface_get_stride(s), SDL_PIXELFORMAT_RGB888);
  bool ok = surf && IMG_SaveJPG(surf, path.c_str(), quality) == 0;
  if (!ok) std::fprintf(stderr, "make_assets: cannot write %s: %s\n", path.c_str(), SDL_GetError());
  if (surf) SDL_FreeSurface(surf);
  return ok;
}

}  // namespace assets
