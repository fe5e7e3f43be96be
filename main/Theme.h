#pragma once
// The style registries filled once from the theme file, and their lookups.
// A lookup of an id the theme lacks answers a fallback look (see each getter)
// and writes one console line per id, so a bad theme degrades, never crashes.
#include <array>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/core/Trace.h"
#include "main/Env.h"
#include "main/Value.h"

namespace app {

using Color = std::array<double, 4>;  // red, green, blue, alpha; each 0..1

struct ColorStyle {
  std::string id;
  Color color{0, 0, 0, 1};
};

struct GradientStyle {
  std::string id;
  std::array<Color, 2> colors{};
  std::string direction = "up";  // "up", "down", "left" or "right"
};

struct FontStyle {
  std::string id;
  Color color{0, 0, 0, 1};
  std::string colorId;
  std::string face;  // empty: the system font
  double size = 24;
  bool allowResize = false;  // only the text "true" in the file
};

// Two-picture button (BUTTONS).
struct ImageButtonStyle {
  std::string label;
  Value font = Value::object();
  double size = 24;   // font.size
  double width = 0;   // wrap width of the label
  std::string normal;  // picture path after "data" ("/img/...")
  std::string over;
};

// Text button and record (RECORDS).
struct ButtonStyle {
  std::string font = "default";
  bool isCenter = true;
  double alphaValue = 1;
  std::string normal;  // gradient id of the face
  std::string over;    // gradient id while touched
  Color borderColor{0, 0, 0, 1};
  double borderSize = 0;
  double borderRound = 0;
  Color selectedColor{0, 0, 0, 1};
  double hSpace = 10;
  double vSpace = 10;
};

struct PicButtonStyle {
  std::string image;
  std::string colorNormal = "default", colorOver = "default";  // colour ids
  std::string bgColor, bgColorOver;                             // gradient ids
  double round = 0;
  double bgAlpha = 0;
  double pressScale = 1;
};

struct CarouselAnimo {
  std::string id, img;
  std::optional<double> scale, alpha, time, rotation, count;  // nothing when no number
};

struct CarouselItem {
  std::string id, label, header, footer, normal, over;
};

struct CarouselStyle {
  double timer = 0;
  std::string layout = "123";  // "123" or "132"
  std::string arrowLeft, arrowRight;  // BUTTONS ids
  double headerFontSize = 0, footerFontSize = 0;
  std::vector<std::string> headerFontColor, footerFontColor;  // parts of "r,g,b,a", empty parts kept
  std::vector<CarouselAnimo> animo;
  std::vector<CarouselItem> items;
};

struct ListStyle {
  std::vector<Value> items;  // records {id, func, param, ...}
};

struct SoundEntry {
  std::string id;
  int channel = 0;
  double volume = 1;
  int loop = 0;  // 0 plays once, -1 for ever
  std::string file;
  bool loaded = false;  // set by loadSounds
};

struct SoundRegistry {
  std::map<std::string, SoundEntry> byId;
  std::vector<std::string> list;  // ids in file order
};

class Theme {
 public:
  std::map<std::string, ColorStyle> COLORS;
  std::map<std::string, GradientStyle> GRADS;
  std::map<std::string, FontStyle> FONTS;
  std::map<std::string, ButtonStyle> RECORDS;
  std::map<std::string, PicButtonStyle> PIC_BUTTONS;
  std::map<std::string, ImageButtonStyle> BUTTONS;
  std::map<std::string, CarouselStyle> CAROUSELS;
  std::map<std::string, ListStyle> LISTS;
  SoundRegistry SOUNDS;
  // Entries left out for a number outside its range, one line each.
  std::vector<std::string> notes;

  // Where the one-per-id console lines of missing styles go (not owned).
  void setTrace(eng::Trace* trace) { trace_ = trace; }

  // The font; the font "default" for no id or an unknown one (built-in black
  // system font of 24 when the theme lacks "default" too).
  const FontStyle& getFont(const std::string& id = "") const;
  // The colour; the colour "default" (else opaque black) for an unknown id.
  Color getColor(const std::string& id) const;
  // With no id: the default colour twice and "up", the shape of a gradient.
  GradientStyle getColor() const;
  // The gradient; an unknown id gives the default colour twice and "up".
  GradientStyle getGradient(const std::string& id) const;
  // The text-button style; an unknown id gives a plain style on the default
  // font and the default gradient.
  const ButtonStyle& getRecord(const std::string& id) const;
  // Unknown ids give empty styles (no pictures, no items, no label).
  const ImageButtonStyle& getButton(const std::string& id) const;
  const PicButtonStyle& getPicButton(const std::string& id) const;
  const CarouselStyle& getCarousel(const std::string& id) const;
  const ListStyle& getList(const std::string& id) const;
  // Nothing for an unknown sound.
  const SoundEntry* getSound(const std::string& id) const;

 private:
  void missing(const char* kind, const std::string& id) const;
  eng::Trace* trace_ = nullptr;
  mutable std::set<std::string> reported_;
};

// The theme from the theme file's JSON text. A missing list, an unreadable
// colour, a font whose colour id is not defined or a text that is no JSON
// stops with the reason.
eng::Result<Theme> parseTheme(const std::string& jsonText);
// Reads the resource file at path (e.g. "data/ru/_interface/config.json"),
// parses it and ties the lookups to the console. Sounds are loaded apart
// (loadSounds). Writes "@ loadConfig: ..." on failure.
eng::Result<Theme> loadConfig(const Env& env, const std::string& path);
// The same, the file read at once and parsed on a worker thread: `take`, once,
// answers what loadConfig would have, with the same console lines, on the
// caller's thread.
class ConfigAhead {
 public:
  ConfigAhead(const Env& env, std::string path);
  eng::Result<Theme> take();

 private:
  const Env& env_;
  std::string path_;
  std::future<eng::Result<Theme>> parsed_;  // none when the file could not be read, or once taken
};

// Colour text "ff8000" to its channels (each pair / 255).
struct Rgb {
  double r = 0, g = 0, b = 0;
};
std::optional<Rgb> hexToRGB(const std::string& hex);
std::optional<Color> rgbColor(const std::string& hex, double alpha = 1);

// Text-size grade.
inline constexpr int FONT_BASE_GRADE = 1;
inline constexpr int FONT_LOW_GRADE = 1;
inline constexpr int FONT_TOP_GRADE = 16;
inline constexpr int FONT_START_GRADE = 5;
inline constexpr double FONT_STEP = 2;

// The run's current grade; the text-size panel moves it.
struct FontGrade {
  int FONT_CUR_GRADE = FONT_START_GRADE;
  void set(int grade);  // clamped to FONT_LOW_GRADE..FONT_TOP_GRADE
};

// A stored grade as a grade: a number within FONT_LOW_GRADE..FONT_TOP_GRADE
// (rounded), the starting grade for anything else.
int storedGrade(const Value& stored);

double getFontGraded(double size, int curGrade);
// The size a text is laid out at: graded only when the style allows it.
double layoutFontSize(const FontStyle& font, int curGrade);
// Writes "Font Name = <name>" for each installed name holding the word (any case).
void findFont(eng::Trace& trace, const std::string& word, const std::vector<std::string>& installed);

}  // namespace app
