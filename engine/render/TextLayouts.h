#pragma once
// Pango layouts of texts in content units, shared by measuring and drawing so
// that a text is laid out once and drawn exactly as it was measured.
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/display/Geometry.h"
#include "engine/display/TextObject.h"

typedef struct _PangoLayout PangoLayout;
typedef struct _PangoContext PangoContext;
typedef struct _PangoFontMap PangoFontMap;

namespace eng {

struct TextStyleHash {
  size_t operator()(const TextStyle& s) const;
};

// The family and weight a face name stands for on this machine.
struct FontChoice {
  std::string family;
  bool bold = false;
  bool operator==(const FontChoice&) const = default;
};

class TextLayouts : public TextMeasurer {
 public:
  static constexpr const char* kDefaultFamily = "DejaVu Sans";

  explicit TextLayouts(size_t capacity = 1024);
  ~TextLayouts() override;
  TextLayouts(const TextLayouts&) = delete;
  TextLayouts& operator=(const TextLayouts&) = delete;

  // The process-wide cache the renderer draws with and the render system installs.
  static TextLayouts& shared();

  // Logical size: unwrapped width, or the widest wrapped line; the height of all lines.
  TextSize measure(const TextStyle& style) override;

  struct Entry {
    PangoLayout* layout = nullptr;
    Bounds logical;  // content units, layout origin at (0, 0)
    Bounds ink;
    int unknownGlyphs = 0;  // letters no installed face could draw
  };
  // The laid-out text; stays valid until the cache evicts it (capacity calls later at the earliest).
  const Entry& layout(const TextStyle& style);

  // "Arial Bold" -> Arial, bold; a family this machine lacks -> DejaVu Sans.
  FontChoice resolveFace(const std::string& face, bool bold);
  bool hasFamily(const std::string& family);

  // Drops every cached layout; each is laid out afresh when next measured or
  // drawn. Not while a draw holds an Entry.
  void trim();

  size_t size() const { return lru_.size(); }
  size_t capacity() const { return capacity_; }

 private:
  using Lru = std::list<std::pair<TextStyle, Entry>>;
  Entry build(const TextStyle& style);

  size_t capacity_;
  PangoFontMap* fontMap_ = nullptr;
  PangoContext* context_ = nullptr;
  Lru lru_;
  std::unordered_map<TextStyle, Lru::iterator, TextStyleHash> index_;
  std::unordered_map<std::string, bool> families_;  // lower-case family -> present
  bool familiesLoaded_ = false;
  std::unordered_map<std::string, FontChoice> faces_;
};

}  // namespace eng
