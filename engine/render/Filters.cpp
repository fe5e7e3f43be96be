#include "engine/render/Filters.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

int channel(uint32_t p, int shift) { return static_cast<int>((p >> shift) & 255); }

// One box pass of `radius` along rows (step 1) or columns (step width) of one
// channel plane; running sums keep it linear whatever the radius.
void boxPass(const std::vector<int>& in, std::vector<int>& out, int len, int lines, int along, int across,
             int radius) {
  const int window = 2 * radius + 1;
  for (int l = 0; l < lines; ++l) {
    const int base = l * across;
    auto at = [&](int i) { return in[base + std::clamp(i, 0, len - 1) * along]; };
    long sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += at(i);
    for (int i = 0; i < len; ++i) {
      out[base + i * along] = static_cast<int>((sum + window / 2) / window);
      sum += at(i + radius + 1) - at(i - radius);
    }
  }
}

}  // namespace

Bitmap blurred(const Bitmap& src, int radius) {
  Bitmap out = src;
  const int w = src.width, h = src.height;
  if (radius < 1 || w <= 0 || h <= 0 || src.pixels.size() < static_cast<size_t>(w) * h) return out;
  // Larger than the picture gives nothing more than its average.
  radius = std::min(radius, std::max(w, h));
  const int r = std::max(1, static_cast<int>(std::lround(radius / std::sqrt(3.0))));
  std::vector<int> plane(static_cast<size_t>(w) * h), tmp(plane.size());
  for (int shift : {0, 8, 16, 24}) {
    for (size_t i = 0; i < plane.size(); ++i) plane[i] = channel(src.pixels[i], shift);
    for (int pass = 0; pass < 3; ++pass) {
      boxPass(plane, tmp, w, h, 1, w, r);  // along rows
      boxPass(tmp, plane, h, w, w, 1, r);  // along columns
    }
    for (size_t i = 0; i < plane.size(); ++i) {
      uint32_t& p = out.pixels[i];
      p = (p & ~(255u << shift)) | (static_cast<uint32_t>(std::clamp(plane[i], 0, 255)) << shift);
    }
  }
  // Premultiplied colour may not exceed its alpha after rounding.
  for (uint32_t& p : out.pixels) {
    const uint32_t a = p >> 24;
    uint32_t rr = std::min<uint32_t>((p >> 16) & 255, a), gg = std::min<uint32_t>((p >> 8) & 255, a),
             bb = std::min<uint32_t>(p & 255, a);
    p = (a << 24) | (rr << 16) | (gg << 8) | bb;
  }
  return out;
}

Bitmap saturated(const Bitmap& src, double factor) {
  Bitmap out = src;
  if (!std::isfinite(factor)) return out;
  for (uint32_t& p : out.pixels) {
    const double a = p >> 24;
    const double r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
    // Premultiplied channels scale with alpha, and so does their luminance.
    const double lum = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    auto mix = [&](double c) {
      return static_cast<uint32_t>(std::lround(std::clamp(lum + (c - lum) * factor, 0.0, a)));
    };
    p = (static_cast<uint32_t>(a) << 24) | (mix(r) << 16) | (mix(g) << 8) | mix(b);
  }
  return out;
}

Bitmap filtered(const Bitmap& src, const PictureFilter& f) {
  switch (f.kind) {
    case PictureFilter::Kind::Blur:
      return blurred(src,
                     std::isfinite(f.intensity) ? static_cast<int>(std::clamp(f.intensity, 0.0, 4096.0)) : 0);
    case PictureFilter::Kind::Saturate:
      return saturated(src, f.intensity);
    default:
      return src;
  }
}

}  // namespace eng
