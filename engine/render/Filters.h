#pragma once
// The pixel filters pictures can carry (PictureFilter), on premultiplied
// ARGB32 bitmaps. Both run in time linear in the number of pixels.
#include "engine/display/Picture.h"

namespace eng {

// Three box passes each way approximate a Gaussian of about the radius;
// edges repeat their outermost pixels. A radius below 1 copies the bitmap.
Bitmap blurred(const Bitmap& src, int radius);
// Moves every colour towards (factor < 1) or away from (factor > 1) its grey
// of equal luminance; alpha is kept.
Bitmap saturated(const Bitmap& src, double factor);
// The bitmap with the filter applied (a copy even for Kind::None).
Bitmap filtered(const Bitmap& src, const PictureFilter& f);

}  // namespace eng
