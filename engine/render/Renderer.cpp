#include "engine/render/Renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <unordered_map>

#include "engine/core/Trace.h"
#include "engine/display/Shapes.h"
#include "engine/display/TextObject.h"
#include "engine/render/Damage.h"
#include "engine/render/Filters.h"
#include "engine/render/TextLayouts.h"

namespace eng {
namespace {

constexpr double kTolerance = 0.25;  // device pixels
// Pictures and boxes covering at least this many device pixels are painted in
// tiles: small ones for pictures, whose pixels cost the most, larger ones for
// boxes, whose cost is mostly in each paint.
constexpr double kTiledPixels = 256.0 * 256.0;
constexpr int kPictureTile = 128;
constexpr int kBoxTile = 256;

double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Tinted copies of bitmaps, so that a tint costs one pass per bitmap and colour.
class TintCache {
 public:
  // The returned pointer belongs to the cache and lasts only until a later call evicts or rewrites
  // the entry, so the caller must finish drawing with it before asking for another tint.
  const uint32_t* get(const std::shared_ptr<const Bitmap>& bmp, const Color& tint) {
    auto q = [](double v) { return static_cast<uint32_t>(std::lround(clamp01(v) * 255)); };
    // The tint is rounded to 8 bits a channel before it becomes the key, so 0.5 turns into 128 and
    // tints that differ by less than a step share one copy.
    uint32_t key = (q(tint.a) << 24) | (q(tint.r) << 16) | (q(tint.g) << 8) | q(tint.b);
    Key k{bmp.get(), key};
    auto it = items_.find(k);
    // The address alone is not proof of a match: a new bitmap may be allocated where a dead one
    // was. Locking the weak reference and comparing tells them apart, and a stale entry is
    // overwritten below.
    if (it != items_.end() && it->second.source.lock() == bmp) return it->second.pixels.data();
    // At 64 entries the copies of dead bitmaps go first; if all are still alive the whole cache is
    // emptied and refills as pictures are drawn.
    if (items_.size() >= 64) std::erase_if(items_, [](auto& kv) { return kv.second.source.expired(); });
    if (items_.size() >= 64) items_.clear();
    Item& item = items_[k];
    item.source = bmp;
    item.pixels.resize(bmp->pixels.size());
    // Premultiplied: each colour channel scales by its tint and the tint's alpha.
    uint32_t ta = key >> 24, tr = ((key >> 16) & 255) * ta / 255, tg = ((key >> 8) & 255) * ta / 255,
             tb = (key & 255) * ta / 255;
    // Adding 127 before the division rounds to the nearest value: 200 * 128 / 255 is 100.39 and
    // gives 100.
    auto mul = [](uint32_t c, uint32_t t) { return (c * t + 127) / 255; };
    for (size_t i = 0; i < bmp->pixels.size(); ++i) {
      uint32_t p = bmp->pixels[i];
      item.pixels[i] = (mul(p >> 24, ta) << 24) | (mul((p >> 16) & 255, tr) << 16) |
                       (mul((p >> 8) & 255, tg) << 8) | mul(p & 255, tb);
    }
    return item.pixels.data();
  }

 private:
  struct Key {
    const Bitmap* bmp;
    uint32_t tint;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<const void*>{}(k.bmp) ^ (size_t(k.tint) * 0x9e3779b1u);
    }
  };
  struct Item {
    std::weak_ptr<const Bitmap> source;
    std::vector<uint32_t> pixels;
  };
  std::unordered_map<Key, Item, KeyHash> items_;
};

// Filtered copies of bitmaps, made once per bitmap and filter.
class FilterCache {
 public:
  // Compares the filter as well as the live source, scanning at most 32 entries. The result is a
  // shared pointer, so a caller keeps its bitmap even if a later call evicts the entry.
  std::shared_ptr<const Bitmap> get(const std::shared_ptr<const Bitmap>& bmp, const PictureFilter& f) {
    for (auto& item : items_)
      if (item.filter == f && item.source.lock() == bmp) return item.result;
    if (items_.size() >= 32) std::erase_if(items_, [](const Item& i) { return i.source.expired(); });
    // The list is in order of insertion, so when no source has died the copy made longest ago is
    // dropped, however recently it was used.
    if (items_.size() >= 32) items_.erase(items_.begin());
    items_.push_back({bmp, f, std::make_shared<const Bitmap>(filtered(*bmp, f))});
    return items_.back().result;
  }

 private:
  struct Item {
    std::weak_ptr<const Bitmap> source;
    PictureFilter filter;
    std::shared_ptr<const Bitmap> result;
  };
  std::vector<Item> items_;
};

// Shared by every renderer of the thread, like the text layouts.
FilterCache& filters() {
  // One cache per thread, so lookups and evictions need no lock.
  static thread_local FilterCache cache;
  return cache;
}

// One pass over a subtree onto a Cairo context. Keeps the device-space clip
// so that leaves wholly outside it are skipped (long scrolled lists).
class Painter {
 public:
  // With `cull`, only the objects whose tracked pixels meet `only` are drawn.
  Painter(cairo_t* cr, TextLayouts& text, TintCache& tints, Bounds deviceClip,
          const DamageTracker* cull = nullptr, PixelRect only = {})
      : cr_(cr), text_(text), tints_(tints), clip_(deviceClip), cull_(cull), only_(only) {}

  void draw(const DisplayObject& o, double inherited) {
    if (!o.isVisible || o.alpha <= 0 || culled(o)) return;
    Affine m = o.localTransform();
    // A singular matrix would put the context into a lasting error state.
    if (!m.invertible()) return;
    double a = inherited * clamp01(o.alpha);
    cairo_save(cr_);
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_transform(cr_, &cm);
    if (auto* g = dynamic_cast<const Group*>(&o))
      drawGroup(*g, a);
    else if (auto* r = dynamic_cast<const Rect*>(&o))
      drawRect(*r, a);
    else if (auto* t = dynamic_cast<const TextObject*>(&o))
      drawText(*t, a);
    else if (auto* p = dynamic_cast<const Picture*>(&o))
      drawPicture(*p, a);
    else if (auto* c = dynamic_cast<const Circle*>(&o))
      drawCircle(*c, a);
    else if (auto* l = dynamic_cast<const LineObject*>(&o))
      drawLine(*l, a);
    cairo_restore(cr_);
  }

 private:
  static double strokePad(const Paint& p, double w) {
    return p.kind != Paint::Kind::None && w > 0 ? w / 2 : 0;
  }

  // An object whose drawn pixels miss the area being redrawn (known from this
  // frame's damage pass): it puts nothing there.
  bool culled(const DisplayObject& o) const {
    if (!cull_) return false;
    const PixelRect* b = cull_->box(o);
    return b && !b->meets(only_);
  }

  Affine current() const {
    cairo_matrix_t m;
    cairo_get_matrix(cr_, &m);
    return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
  }

  // True when a local box cannot touch any pixel inside the clip.
  bool outside(const Bounds& local) const {
    // The extra device pixel allows for antialiased edges that reach slightly past the exact
    // geometry. The box is compared in device space, so it works under rotation too, where it may
    // only be larger than needed.
    Bounds d = pad(transformed(current(), local), 1);
    return d.xMax <= clip_.xMin || d.xMin >= clip_.xMax || d.yMax <= clip_.yMin || d.yMin >= clip_.yMax;
  }

  // Expects a solid or gradient paint. The box decides where a gradient starts and ends, and the
  // opacity is folded into the alpha of the source, so the fill or stroke that follows needs no
  // further fading.
  void setPaint(const Paint& p, const Bounds& box, double a) {
    if (p.kind == Paint::Kind::Solid) {
      cairo_set_source_rgba(cr_, p.color.r, p.color.g, p.color.b, clamp01(p.color.a) * a);
      return;
    }
    // Both ends start at the top left corner and the switch moves one of them. For a box 100 high,
    // Down runs from y 0 to 100, and Up from 100 to 0, so the first colour is at the bottom.
    double x0 = box.xMin, y0 = box.yMin, x1 = box.xMin, y1 = box.yMin;
    switch (p.dir) {
      case GradientDir::Down:
        y1 = box.yMax;
        break;
      case GradientDir::Up:
        y0 = box.yMax;
        break;
      case GradientDir::Right:
        x1 = box.xMax;
        break;
      case GradientDir::Left:
        x0 = box.xMax;
        break;
    }
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, p.color.r, p.color.g, p.color.b, clamp01(p.color.a) * a);
    cairo_pattern_add_color_stop_rgba(g, 1, p.color2.r, p.color2.g, p.color2.b, clamp01(p.color2.a) * a);
    cairo_set_source(cr_, g);
    // The context took its own reference when the source was set, so this only gives up the local
    // one.
    cairo_pattern_destroy(g);
  }

  void drawGroup(const Group& g, double a) {
    Bounds saved = clip_;
    if (g.clipWidth > 0 && g.clipHeight > 0) {
      Bounds box{0, 0, g.clipWidth, g.clipHeight};
      cairo_rectangle(cr_, 0, 0, g.clipWidth, g.clipHeight);
      cairo_clip(cr_);
      clip_ = intersect(clip_, transformed(current(), box));
    }
    if (!clip_.empty()) {
      // Group opacity: children that overlap must not show through each other.
      if (composedApart(g, a)) {
        Bounds vb = drawnBounds(g, text_);
        if (!vb.empty() && !outside(vb)) {
          cairo_rectangle(cr_, vb.xMin - 1, vb.yMin - 1, vb.width() + 2, vb.height() + 2);
          cairo_clip(cr_);
          clip_ = intersect(clip_, pad(transformed(current(), vb), 1));
          cairo_push_group(cr_);
          for (int i = 0; i < g.numChildren(); ++i) draw(*g.childAt(i), 1);
          cairo_pop_group_to_source(cr_);
          cairo_paint_with_alpha(cr_, a);
        }
      } else {
        for (int i = 0; i < g.numChildren(); ++i) draw(*g.childAt(i), a);
      }
    }
    clip_ = saved;
  }

  // Fill then stroke of the current path; faded as one piece when both show.
  void fillAndStroke(const Paint& fill, const Paint& stroke, double strokeWidth, const Bounds& box,
                     double a) {
    bool f = hasPaint(fill), s = hasPaint(stroke) && strokeWidth > 0;
    // A layer is needed only when fill and stroke both show and are translucent; otherwise the
    // opacity goes straight into the paint, which avoids a temporary surface. At 0.5 without the
    // layer, the fill would show through the inner half of the stroke.
    bool apart = f && s && a < 1;
    if (apart) cairo_push_group(cr_);
    double la = apart ? 1 : a;
    if (f) {
      setPaint(fill, box, la);
      // The preserving calls keep the path, so the stroke follows the very outline that was
      // filled.
      cairo_fill_preserve(cr_);
    }
    if (s) {
      setPaint(stroke, box, la);
      cairo_set_line_width(cr_, strokeWidth);
      cairo_stroke_preserve(cr_);
    }
    // Cairo's save and restore do not cover the path, so it is cleared here or it would be joined
    // to the next object's shape.
    cairo_new_path(cr_);
    if (apart) {
      cairo_pop_group_to_source(cr_);
      cairo_paint_with_alpha(cr_, a);
    }
  }

  void drawRect(const Rect& r, double a) {
    double w = r.width(), h = r.height();
    if (w <= 0 || h <= 0) return;
    // A box that paints nothing (a plain hit area) costs no path, in no tile.
    if (!hasPaint(r.fill) && !(hasPaint(r.stroke) && r.strokeWidth > 0)) return;
    const Bounds drawn = pad({0, 0, w, h}, strokePad(r.stroke, r.strokeWidth));
    if (outside(drawn)) return;
    double rad = std::min({r.cornerRadius, w / 2, h / 2});
    tiled(drawn, kBoxTile, [&] {
      if (rad > 0) {
        cairo_new_sub_path(cr_);
        cairo_arc(cr_, w - rad, rad, rad, -M_PI / 2, 0);
        cairo_arc(cr_, w - rad, h - rad, rad, 0, M_PI / 2);
        cairo_arc(cr_, rad, h - rad, rad, M_PI / 2, M_PI);
        cairo_arc(cr_, rad, rad, rad, M_PI, 3 * M_PI / 2);
        cairo_close_path(cr_);
      } else {
        cairo_rectangle(cr_, 0, 0, w, h);
      }
      fillAndStroke(r.fill, r.stroke, r.strokeWidth, {0, 0, w, h}, a);
    });
  }

  void drawCircle(const Circle& c, double a) {
    if (c.radius <= 0) return;
    Bounds box = c.localBounds();
    if (outside(pad(box, strokePad(c.stroke, c.strokeWidth)))) return;
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, 0, 0, c.radius, 0, 2 * M_PI);
    cairo_close_path(cr_);
    fillAndStroke(c.fill, c.stroke, c.strokeWidth, box, a);
  }

  void drawLine(const LineObject& l, double a) {
    if (l.points.size() < 2 || l.strokeWidth <= 0 || l.color.a <= 0) return;
    if (outside(pad(l.localBounds(), l.strokeWidth / 2))) return;
    cairo_move_to(cr_, l.points[0].x, l.points[0].y);
    for (size_t i = 1; i < l.points.size(); ++i) cairo_line_to(cr_, l.points[i].x, l.points[i].y);
    cairo_set_source_rgba(cr_, l.color.r, l.color.g, l.color.b, clamp01(l.color.a) * a);
    cairo_set_line_width(cr_, l.strokeWidth);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr_);
  }

  void drawText(const TextObject& t, double a) {
    // Empty text leaves before layout, so such objects cost no Pango work.
    if (!hasPaint(t.fill) || t.text().empty()) return;
    const auto& e = text_.layout(t.style());
    Bounds box{0, 0, t.width(), t.height()};
    if (outside(unite(unite(e.logical, e.ink), box))) return;
    // A gradient spans the object's width and height, not the ink, so its colours do not shift
    // with the letters shown.
    setPaint(t.fill, box, a);
    cairo_move_to(cr_, 0, 0);
    // Drawn as laid out in content units; glyphs are rasterised at device size.
    pango_cairo_show_layout(cr_, e.layout);
    cairo_new_path(cr_);
  }

  void drawPicture(const Picture& p, double a) {
    std::shared_ptr<const Bitmap> bmp = p.bitmap();
    if (!bmp || bmp->width <= 0 || bmp->height <= 0) return;
    if (bmp->pixels.size() < static_cast<size_t>(bmp->width) * bmp->height) return;
    if (p.filter.kind != PictureFilter::Kind::None) bmp = filters().get(bmp, p.filter);
    Picture::Region r = p.region();
    r.x = std::clamp(r.x, 0, bmp->width);
    r.y = std::clamp(r.y, 0, bmp->height);
    r.w = std::min(r.w, bmp->width - r.x);
    r.h = std::min(r.h, bmp->height - r.y);
    double w = p.width(), h = p.height();
    if (r.w <= 0 || r.h <= 0 || w <= 0 || h <= 0) return;
    if (outside({0, 0, w, h})) return;
    const uint32_t* px = p.tint ? tints_.get(bmp, *p.tint) : bmp->pixels.data();
    cairo_surface_t* whole =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(px)),
                                            CAIRO_FORMAT_ARGB32, bmp->width, bmp->height, bmp->width * 4);
    bool part = r.x != 0 || r.y != 0 || r.w != bmp->width || r.h != bmp->height;
    // A frame of a sheet is its own surface, so edge padding never bleeds in its neighbours.
    cairo_surface_t* src = part ? cairo_surface_create_for_rectangle(whole, r.x, r.y, r.w, r.h) : whole;
    cairo_pattern_t* pat = cairo_pattern_create_for_surface(src);
    cairo_pattern_set_extend(pat, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pat, CAIRO_FILTER_GOOD);
    tiled({0, 0, w, h}, kPictureTile, [&] {
      cairo_scale(cr_, w / r.w, h / r.h);
      cairo_set_source(cr_, pat);
      cairo_rectangle(cr_, 0, 0, r.w, r.h);
      cairo_clip(cr_);
      cairo_paint_with_alpha(cr_, a);
    });
    cairo_pattern_destroy(pat);
    if (part) cairo_surface_destroy(src);
    cairo_surface_destroy(whole);
  }

  // A large object is painted once per tile of a fixed device grid that it
  // meets. Cairo's pixels depend on the extent it is asked to paint
  // (resampled pictures, gradients along their rows, anti-aliased edges), so
  // a paint cut to the damage would change them; a tile's extent is the same
  // in a whole frame and in a partial one, so a partial frame paints only the
  // tiles that meet the damage. `local` bounds what `paint` draws.
  template <class F>
  void tiled(const Bounds& local, int tile, F&& paint) {
    Bounds d = pad(transformed(current(), local), 1);  // with the anti-aliased fringe
    if (d.width() * d.height() < kTiledPixels) {
      paint();
      return;
    }
    // Tiles outside the clip would paint nothing; outside the damage, nothing that is kept.
    d = intersect(d, clip_);
    if (cull_) d = intersect(d, Bounds{double(only_.x0), double(only_.y0), double(only_.x1), double(only_.y1)});
    if (d.empty()) return;
    cairo_matrix_t m;
    cairo_get_matrix(cr_, &m);
    for (int ty = int(std::floor(d.yMin / tile)); ty * tile < d.yMax; ++ty)
      for (int tx = int(std::floor(d.xMin / tile)); tx * tile < d.xMax; ++tx) {
        cairo_save(cr_);
        cairo_identity_matrix(cr_);
        cairo_rectangle(cr_, tx * tile, ty * tile, tile, tile);
        cairo_clip(cr_);
        cairo_set_matrix(cr_, &m);
        paint();
        cairo_restore(cr_);
      }
  }

  cairo_t* cr_;
  TextLayouts& text_;
  TintCache& tints_;
  Bounds clip_;
  const DamageTracker* cull_;
  PixelRect only_;
};

// Cairo calls this for each piece of the PNG stream; a short write is returned as an error, which
// ends the encoding.
cairo_status_t writeToFile(void* closure, const unsigned char* data, unsigned int length) {
  return std::fwrite(data, 1, length, static_cast<FILE*>(closure)) == length ? CAIRO_STATUS_SUCCESS
                                                                             : CAIRO_STATUS_WRITE_ERROR;
}

// Writes through a temporary name so a reader never sees half a file.
Result<void> writeSurface(cairo_surface_t* s, const std::filesystem::path& file) {
  std::filesystem::path tmp = file;
  tmp += ".part";
  FILE* f = std::fopen(tmp.string().c_str(), "wb");
  if (!f) return Error{"cannot open " + tmp.string()};
  cairo_status_t st = cairo_surface_write_to_png_stream(s, writeToFile, f);
  // The file is closed before success is judged, because buffered data may fail to reach the disk
  // only at that point. Closing also has to precede the rename.
  bool closed = std::fclose(f) == 0;
  std::error_code ec;
  if (st != CAIRO_STATUS_SUCCESS || !closed) {
    std::filesystem::remove(tmp, ec);
    return Error{"cannot write " + file.string() + ": " + cairo_status_to_string(st)};
  }
  std::filesystem::rename(tmp, file, ec);
  if (ec) {
    std::filesystem::remove(tmp, ec);
    return Error{"cannot write " + file.string() + ": " + ec.message()};
  }
  return {};
}

}  // namespace

struct Renderer::Impl {
  cairo_surface_t* surface = nullptr;
  cairo_surface_t* scratch = nullptr;  // where partial frames are drawn; made at the first
  TintCache tints;
  DamageTracker damage;
  ~Impl() {
    if (surface) cairo_surface_destroy(surface);
    if (scratch) cairo_surface_destroy(scratch);
  }
};

// The size starts at zero and the surface at null, so resize() is certain to create the first
// surface.
Renderer::Renderer(int pixelWidth, int pixelHeight) : impl_(std::make_unique<Impl>()), pw_(0), ph_(0) {
  resize(pixelWidth, pixelHeight);
}

Renderer::~Renderer() = default;

void Renderer::resize(int pixelWidth, int pixelHeight) {
  pixelWidth = std::max(1, pixelWidth);
  pixelHeight = std::max(1, pixelHeight);
  if (impl_->surface && pixelWidth == pw_ && pixelHeight == ph_) return;
  if (impl_->surface) cairo_surface_destroy(impl_->surface);
  pw_ = pixelWidth;
  ph_ = pixelHeight;
  impl_->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw_, ph_);
  if (impl_->scratch) cairo_surface_destroy(std::exchange(impl_->scratch, nullptr));
  impl_->damage.forget();
}

std::vector<PixelRect> Renderer::collectDamage(const Stage& stage) {
  place(stage);
  Color bar = barColor.value_or(stage.background);
  const Color& bg = stage.background;
  uint64_t frameKey = 0;
  for (double v : {bar.r, bar.g, bar.b, bar.a, bg.r, bg.g, bg.b, bg.a, sx_, sy_, ox_, oy_})
    frameKey = frameKey * 0x100000001b3ull ^ std::bit_cast<uint64_t>(v);
  return impl_->damage.collect(stage, Affine{sx_, 0, 0, sy_, ox_, oy_}, {0, 0, pw_, ph_}, frameKey,
                               TextLayouts::shared());
}

void Renderer::render(const Stage& stage) {
  // The damage pass keeps the tracker in step: the buffer then holds the
  // whole frame of what it saw, so the next partial frame starts from there.
  collectDamage(stage);
  paint(impl_->surface, stage, {0, 0, pw_, ph_}, nullptr);
  cairo_surface_flush(impl_->surface);
}

// A damaged area is redrawn on a second buffer of the frame's size, with no
// cut but the content area's, as the whole frame is drawn, and only the area
// is copied into the frame. Cairo draws a little differently under any other
// cut: anti-aliased edges and strokes near the cut, gradients all along their
// rows (pixman steps them from where a row starts), resampled pictures and
// faded groups, and a glyph spills past it. So only the same drawing gives the
// same pixels. What is left out is every object whose pixels miss the area.
const std::vector<PixelRect>& Renderer::renderChanges(const Stage& stage) {
  changed_ = collectDamage(stage);
  if (changed_.empty()) return changed_;
  if (changed_.size() == 1 && changed_[0] == PixelRect{0, 0, pw_, ph_}) {
    paint(impl_->surface, stage, changed_[0], nullptr);
    cairo_surface_flush(impl_->surface);
    return changed_;
  }
  if (!impl_->scratch) impl_->scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw_, ph_);
  cairo_surface_flush(impl_->surface);
  auto* frame = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(impl_->surface));
  const int words = stride() / 4;
  for (const PixelRect& r : changed_) {
    paint(impl_->scratch, stage, r, &impl_->damage);
    cairo_surface_flush(impl_->scratch);
    const auto* from = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(impl_->scratch));
    const int fromWords = cairo_image_surface_get_stride(impl_->scratch) / 4;
    for (int y = r.y0; y < r.y1; ++y)
      std::copy(from + size_t(y) * fromWords + r.x0, from + size_t(y) * fromWords + r.x1, frame + size_t(y) * words + r.x0);
  }
  cairo_surface_mark_dirty(impl_->surface);
  return changed_;
}

void Renderer::place(const Stage& stage) {
  double cw = std::max(1.0, stage.contentWidth()), ch = std::max(1.0, stage.contentHeight());
  scale_ = std::min(pw_ / cw, ph_ / ch);
  // The content area keeps the screen's aspect ratio only to a whole content
  // unit, so a bar under one pixel is no bar: that side is stretched to cover
  // it rather than leave a half-blended column at the edge.
  sx_ = pw_ - cw * scale_ < 1 ? pw_ / cw : scale_;
  sy_ = ph_ - ch * scale_ < 1 ? ph_ / ch : scale_;
  // Whole-pixel bars keep the content's edges sharp.
  ox_ = std::round((pw_ - cw * sx_) / 2);
  oy_ = std::round((ph_ - ch * sy_) / 2);
}

void Renderer::paint(cairo_surface_t* target, const Stage& stage, const PixelRect& area, const DamageTracker* cull) {
  double cw = std::max(1.0, stage.contentWidth()), ch = std::max(1.0, stage.contentHeight());
  cairo_t* cr = cairo_create(target);
  // A quarter pixel of curve flattening is invisible and halves the cost of rounded shapes.
  cairo_set_tolerance(cr, kTolerance);
  // The bars and the background are plain boxes, whose pixels do not depend
  // on the cut: they are laid only over the area.
  cairo_save(cr);
  cairo_rectangle(cr, area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0);
  cairo_clip(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  Color bar = barColor.value_or(stage.background);
  cairo_set_source_rgba(cr, bar.r, bar.g, bar.b, clamp01(bar.a));
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_translate(cr, ox_, oy_);
  cairo_scale(cr, sx_, sy_);
  cairo_rectangle(cr, 0, 0, cw, ch);
  cairo_clip(cr);
  const Color& bg = stage.background;
  cairo_set_source_rgba(cr, bg.r, bg.g, bg.b, clamp01(bg.a));
  cairo_paint(cr);
  cairo_restore(cr);

  Bounds content{ox_, oy_, ox_ + cw * sx_, oy_ + ch * sy_};
  cairo_translate(cr, ox_, oy_);
  cairo_scale(cr, sx_, sy_);
  cairo_rectangle(cr, 0, 0, cw, ch);
  cairo_clip(cr);
  Painter painter(cr, TextLayouts::shared(), impl_->tints, content, cull, area);
  painter.draw(stage, 1);
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS && trace_)
    trace_->console(std::string("@ render: ") + cairo_status_to_string(cairo_status(cr)));
  cairo_destroy(cr);
}

const uint32_t* Renderer::pixels() const {
  return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(impl_->surface));
}

int Renderer::stride() const { return cairo_image_surface_get_stride(impl_->surface); }

Bitmap Renderer::capture() const {
  Bitmap b;
  b.width = pw_;
  b.height = ph_;
  b.pixels.resize(static_cast<size_t>(pw_) * ph_);
  const uint32_t* src = pixels();
  // The stride is in bytes and may include padding, so rows are stepped by stride / 4 words and
  // copied one at a time into a packed bitmap.
  int rowWords = stride() / 4;
  for (int y = 0; y < ph_; ++y)
    std::copy_n(src + y * rowWords, pw_, b.pixels.data() + static_cast<size_t>(y) * pw_);
  return b;
}

Result<void> Renderer::writePng(const std::filesystem::path& file) const {
  auto r = writeSurface(impl_->surface, file);
  if (!r && trace_) trace_->console("@ writePng: " + r.error());
  return r;
}

Result<void> Renderer::writePng(const Bitmap& b, const std::filesystem::path& file) {
  // The static form checks the buffer before wrapping it, as Cairo would read past a short one.
  // The surface borrows the pixels and is destroyed before returning.
  if (b.width <= 0 || b.height <= 0 || b.pixels.size() < static_cast<size_t>(b.width) * b.height)
    return Error{"cannot write " + file.string() + ": empty bitmap"};
  cairo_surface_t* s = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(b.pixels.data())), CAIRO_FORMAT_ARGB32, b.width,
      b.height, b.width * 4);
  auto r = writeSurface(s, file);
  cairo_surface_destroy(s);
  return r;
}

Result<void> Renderer::writeJpeg(const Bitmap& b, const std::filesystem::path& file, int quality) {
  if (b.width <= 0 || b.height <= 0 || b.pixels.size() < static_cast<size_t>(b.width) * b.height)
    return Error{"cannot write " + file.string() + ": empty bitmap"};
  // JPEG has no alpha: lay the premultiplied pixels over white.
  std::vector<uint32_t> rgb(b.pixels.size());
  for (size_t i = 0; i < rgb.size(); ++i) {
    const uint32_t p = b.pixels[i];
    const uint32_t a = p >> 24, back = 255 - a;
    // Premultiplied colour needs only the uncovered share of white added: a channel of 64 at alpha
    // 128 becomes 64 + 127 = 191. The minimum stops a channel larger than its alpha from spilling
    // into the next one.
    auto ch = [&](int shift) { return std::min<uint32_t>(255, ((p >> shift) & 0xff) + back); };
    rgb[i] = 0xff000000u | (ch(16) << 16) | (ch(8) << 8) | ch(0);
  }
  // SDL uses this memory in place, so rgb must outlive the surface.
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom(rgb.data(), b.width, b.height, 32, b.width * 4,
                                                         SDL_PIXELFORMAT_ARGB8888);
  if (!surf) return Error{"cannot write " + file.string() + ": " + SDL_GetError()};
  std::filesystem::path tmp = file;
  tmp += ".part";
  const bool ok = IMG_SaveJPG(surf, tmp.string().c_str(), std::clamp(quality, 1, 100)) == 0;
  SDL_FreeSurface(surf);
  std::error_code ec;
  if (!ok) {
    std::filesystem::remove(tmp, ec);
    return Error{"cannot write " + file.string() + ": " + SDL_GetError()};
  }
  std::filesystem::rename(tmp, file, ec);
  if (ec) {
    std::filesystem::remove(tmp, ec);
    return Error{"cannot write " + file.string() + ": " + ec.message()};
  }
  return {};
}

Result<void> Renderer::writeImage(const Bitmap& b, const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  // The extension is compared in lower case, so "shot.JPG" is written as JPEG; every other
  // extension, or none, gives PNG data under the given name.
  return ext == ".jpg" || ext == ".jpeg" ? writeJpeg(b, file) : writePng(b, file);
}

// Draws the group's children from its own coordinates, so the group's transform and opacity do not
// affect the result. Empty bounds, or a scale that is zero, negative or NaN, give an empty bitmap.
Bitmap Renderer::renderBitmap(const Group& group, double scale) {
  Bitmap bmp;
  Bounds b = group.localBounds();
  if (b.empty() || !(scale > 0)) return bmp;
  // A bound on the buffer: a runaway layout must not allocate gigabytes.
  constexpr double kMaxSide = 8192;
  // One scale serves both sides, so proportions hold: a group 20000 wide at scale 1 is reduced to
  // 0.4096.
  scale = std::min({scale, kMaxSide / b.width(), kMaxSide / b.height()});
  // The small subtraction absorbs floating-point excess: 100 * 1.1 comes out just above 110 and
  // would otherwise round up to 111.
  bmp.width = std::max(1, static_cast<int>(std::ceil(b.width() * scale - 1e-9)));
  bmp.height = std::max(1, static_cast<int>(std::ceil(b.height() * scale - 1e-9)));
  // Zeroed pixels are fully transparent, so areas no child covers stay clear.
  bmp.pixels.assign(static_cast<size_t>(bmp.width) * bmp.height, 0);
  cairo_surface_t* s =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bmp.pixels.data()),
                                          CAIRO_FORMAT_ARGB32, bmp.width, bmp.height, bmp.width * 4);
  cairo_t* cr = cairo_create(s);
  cairo_set_tolerance(cr, kTolerance);
  cairo_scale(cr, scale, scale);
  // The shift is given in content units after the scale, and puts the top left of the bounds on
  // pixel 0, 0 even when it is negative.
  cairo_translate(cr, -b.xMin, -b.yMin);
  // drawGroup() is bypassed for the outermost group, so its clip has to be applied here.
  if (group.clipWidth > 0 && group.clipHeight > 0) {
    cairo_rectangle(cr, 0, 0, group.clipWidth, group.clipHeight);
    cairo_clip(cr);
  }
  TintCache tints;
  Painter painter(cr, TextLayouts::shared(), tints, {0, 0, double(bmp.width), double(bmp.height)});
  for (int i = 0; i < group.numChildren(); ++i) painter.draw(*group.childAt(i), 1);
  cairo_destroy(cr);
  // The surface draws into bmp's own memory, so it is flushed and released before the bitmap is
  // returned.
  cairo_surface_flush(s);
  cairo_surface_destroy(s);
  return bmp;
}

std::unique_ptr<Picture> Renderer::snapshot(const Group& group, double scale) {
  Bounds b = group.localBounds();
  auto pic = std::make_unique<Picture>(std::make_shared<Bitmap>(renderBitmap(group, scale)));
  // The picture takes its size in content units, not pixels: 50 units captured at scale 2 hold 100
  // pixels but still show 50 wide.
  pic->setWidth(b.empty() ? 0 : b.width());
  pic->setHeight(b.empty() ? 0 : b.height());
  return pic;
}

}  // namespace eng
