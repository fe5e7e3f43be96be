/*
 * Turns the theme's JSON text into filled style registries and answers lookups in them, with
 * fallbacks for unknown ids. loadConfig reads and parses in one call, while ConfigAhead reads in
 * its constructor and parses on a worker; both finish in tieToConsole, which attaches the trace
 * and prints the notes. The parser treats trouble in two ways: a broken structure or colour ends
 * the parse with a reason, while a number out of range drops just its entry and adds a note.
 * Colours must be read before the styles that refer to them.
 */
#include "main/Theme.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "main/Texts.h"

namespace app {

namespace {

const Color kBlack{0, 0, 0, 1};

// Reads two characters without a bounds check, so the caller must have checked the length. "80"
// gives 8 * 16 + 0 = 128; a character that is no hex digit gives -1.
int hexPair(const std::string& s, size_t at) {
  int v = 0;
  for (size_t i = at; i < at + 2; ++i) {
    char c = s[i];
    int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (d < 0) return -1;
    v = v * 16 + d;
  }
  return v;
}

// Absent and null both become an empty text. The presence check has to come first, since the const
// operator[] must not be asked for a missing key.
std::string text(const Value& rec, const char* key) {
  if (!rec.contains(key)) return "";
  const Value& v = rec[key];
  return v.is_null() ? "" : toText(v);
}

// The default stands in for an absent key and also for a value that is no number.
double num(const Value& rec, const char* key, double def) {
  if (!rec.contains(key)) return def;
  return toNumber(rec[key]).value_or(def);
}

std::optional<double> optNum(const Value& rec, const char* key) {
  if (!rec.contains(key)) return std::nullopt;
  return toNumber(rec[key]);
}

// The theme's parser: each list in its order, each entry in file order.
class Parser {
 public:
  // The JSON is held by reference and must outlive the parser; parseTheme keeps it in a local for
  // the whole run.
  explicit Parser(const Value& root) : root_(root) {}

  eng::Result<Theme> run() {
    // Each of these lists must be present, even if empty; one that is missing fails the parse
    // before any entry is read.
    static const char* kLists[] = {"sounds", "colors", "gradients", "fonts", "buttons",
                                   "basicButtons", "carousels", "lists", "picButtons"};
    if (!root_.is_object()) return eng::Error{"the theme is not a JSON object"};
    for (const char* name : kLists)
      if (!root_.contains(name) || !root_[name].is_array()) return eng::Error{std::string("the theme has no list ") + name};
    // The && chain stops at the first list that fails, so error_ holds the first reason. "colors"
    // has to precede "gradients", "fonts" and "basicButtons", which look ids up in COLORS while
    // being read.
    bool ok = each("sounds", [&](const Value& e, const std::string& id) { return sound(e, id); }) &&
              each("colors", [&](const Value& e, const std::string& id) { return color(e, id); }) &&
              each("gradients", [&](const Value& e, const std::string& id) { return gradient(e, id); }) &&
              each("fonts", [&](const Value& e, const std::string& id) { return font(e, id); }) &&
              each("buttons", [&](const Value& e, const std::string& id) { return button(e, id); }) &&
              each("basicButtons", [&](const Value& e, const std::string& id) { return record(e, id); }) &&
              each("carousels", [&](const Value& e, const std::string& id) { return carousel(e, id); }) &&
              each("lists", [&](const Value& e, const std::string& id) { return list(e, id); }) &&
              each("picButtons", [&](const Value& e, const std::string& id) { return picButton(e, id); });
    if (!ok) return eng::Error{error_};
    // The theme is moved out, so a parser is good for one run.
    return std::move(theme_);
  }

 private:
  // Calls f for each entry of a list and stops when f returns false. The list name is stored first
  // because fail and leftOut put it in front of their messages. Entries count from 1, so a second
  // entry without an id reads "entry 2 has no id".
  template <class F>
  bool each(const char* listName, F&& f) {
    list_ = listName;
    size_t n = 0;
    for (const Value& e : root_[listName]) {
      ++n;
      if (!e.is_object() || !e.contains("id") || toText(e["id"]).empty())
        return fail("entry " + std::to_string(n) + " has no id");
      if (!f(e, toText(e["id"]))) return false;
    }
    return true;
  }

  // Returns false so that a reader can record the reason and stop in one statement.
  bool fail(const std::string& why) {
    error_ = std::string(list_) + ": " + why;
    return false;
  }

  // A number of the entry within its range. Out of range (a font of 2^31
  // points reaches Pango and Cairo as it is) the entry is left out, so its
  // lookups fall back as for an unknown id.
  double num(const Value& e, const char* key, double def, double lo, double hi) {
    double v = app::num(e, key, def);
    // Written as a test for being inside, so a NaN also counts as out of range.
    if (v >= lo && v <= hi) return v;
    // Just the first bad number of an entry is noted. The default returned below merely lets the
    // reading go on, as leftOut then drops the entry.
    if (outOfRange_.empty())
      outOfRange_ =
          std::string(key) + " " + toText(e[key]) + " is outside " + numberText(lo) + ".." + numberText(hi);
    return def;
  }
  std::optional<double> optNum(const Value& e, const char* key, double lo, double hi) {
    auto v = app::optNum(e, key);
    if (v && !(*v >= lo && *v <= hi)) {
      // Called only for its note about the range; the result is not used. The caller gets nothing,
      // and the whole entry is dropped later by leftOut.
      num(e, key, lo, lo, hi);
      return std::nullopt;
    }
    return v;
  }
  // After reading an entry: true (and a note) when one of its numbers was out of range.
  bool leftOut(const std::string& id) {
    // To be called after the last number of an entry is read and before the entry is stored.
    // Clearing the note keeps one bad entry from dropping the next one too.
    if (outOfRange_.empty()) return false;
    theme_.notes.push_back(std::string(list_) + ": " + id + ": " + outOfRange_ + "; the entry is left out");
    outOfRange_.clear();
    return true;
  }

  // A colour as the file may write it: a colour text, a colour id, or a list
  // of channel values from 0 to 1. Absent: the default colour.
  bool colorOf(const Value& e, const char* key, const std::string& id, Color& out) {
    // The fallback is the colour "default" as read so far, or opaque black when the theme has
    // none.
    if (!e.contains(key) || e[key].is_null()) {
      auto d = theme_.COLORS.find("default");
      out = d != theme_.COLORS.end() ? d->second.color : kBlack;
      return true;
    }
    const Value& v = e[key];
    if (v.is_string()) {
      const std::string& s = v.get_ref<const std::string&>();
      // Colour text is tried before ids, so a colour id made of six hex digits, such as "facade",
      // is taken as the colour itself.
      if (auto c = rgbColor(s)) return out = *c, true;
      if (auto it = theme_.COLORS.find(s); it != theme_.COLORS.end()) return out = it->second.color, true;
    } else if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
      // Alpha starts at 1, which is what a list of three channels keeps.
      Color c{0, 0, 0, 1};
      for (size_t i = 0; i < v.size(); ++i) {
        auto n = toNumber(v[i]);
        if (!n) return fail(id + ": " + key + " is no colour");
        // A channel that is no number ends the parse, but one outside 0..1 is only noted, and the
        // caller's leftOut drops the entry.
        if (!(*n >= 0 && *n <= 1) && outOfRange_.empty())
          outOfRange_ = std::string(key) + " channel " + numberText(*n) + " is outside 0..1";
        c[i] = *n;
      }
      return out = c, true;
    }
    return fail(id + ": " + key + " is no colour");
  }

  bool sound(const Value& e, const std::string& id) {
    SoundEntry s;
    s.id = id;
    // The range check comes before the cast, because casting a double that does not fit an int is
    // undefined. Fractions are cut off: 2.7 becomes channel 2.
    s.channel = static_cast<int>(num(e, "channel", 0, 0, 32));
    s.volume = num(e, "volume", 1, 0, 1);
    s.loop = static_cast<int>(num(e, "loop", 0, -1, 1000000));
    s.file = text(e, "file");
    if (leftOut(id)) return true;
    auto& reg = theme_.SOUNDS;
    // A repeated id replaces the earlier sound but keeps its first place in the list, so the list
    // holds no id twice. The count must be taken before byId[id] creates the entry.
    if (!reg.byId.count(id)) reg.list.push_back(id);
    reg.byId[id] = std::move(s);
    return true;
  }

  // Unlike colorOf, this accepts colour text alone, neither ids nor channel lists. The alpha is 1,
  // and a repeated id takes the later colour.
  bool color(const Value& e, const std::string& id) {
    auto c = e.contains("color") && e["color"].is_string() ? rgbColor(e["color"].get<std::string>()) : std::nullopt;
    if (!c) return fail(id + ": color is no six-digit colour text");
    theme_.COLORS[id] = {id, *c};
    return true;
  }

  bool gradient(const Value& e, const std::string& id) {
    GradientStyle g;
    g.id = id;
    const Value colors = e.value("colors", Value::array());
    const Value alphas = e.value("alphas", Value::array());
    if (!colors.is_array() || colors.size() != 2) return fail(id + ": colors needs two colours");
    for (size_t i = 0; i < 2; ++i) {
      // colorOf reads a member by key, so each colour is wrapped in a small object under "c". A
      // null colour thus gives the default one.
      Value one = Value::object();
      one["c"] = colors[i];
      if (!colorOf(one, "c", id, g.colors[i])) return false;
      // Alpha comes from "alphas" alone and replaces the one colorOf set. With alphas [0.5] the
      // first colour gets 0.5 and the second 1.
      g.colors[i][3] = alphas.is_array() && i < alphas.size() ? toNumber(alphas[i]).value_or(1) : 1;
      if (!(g.colors[i][3] >= 0 && g.colors[i][3] <= 1) && outOfRange_.empty())
        outOfRange_ = "alpha " + numberText(g.colors[i][3]) + " is outside 0..1";
    }
    g.direction = e.contains("direction") ? text(e, "direction") : "up";
    if (leftOut(id)) return true;
    theme_.GRADS[id] = std::move(g);
    return true;
  }

  bool font(const Value& e, const std::string& id) {
    FontStyle f;
    f.id = id;
    f.colorId = text(e, "color");
    auto c = theme_.COLORS.find(f.colorId);
    // An absent colour gives an empty id, which ends the parse as well unless a colour is defined
    // under it; the colour "default" is not used here.
    if (c == theme_.COLORS.end()) return fail(id + ": colour \"" + f.colorId + "\" is not defined");
    // The channels are copied, so a later change in COLORS does not reach the font.
    f.color = c->second.color;
    f.face = text(e, "face");
    f.size = num(e, "size", 24, 1, 1000);
    f.allowResize = e.contains("allowResize") && e["allowResize"].is_string() && e["allowResize"] == "true";
    if (leftOut(id)) return true;
    theme_.FONTS[id] = std::move(f);
    return true;
  }

  bool button(const Value& e, const std::string& id) {
    ImageButtonStyle b;
    b.label = text(e, "label");
    if (e.contains("font") && e["font"].is_object()) b.font = e["font"];
    // The size belongs to the nested font object. Without one, b.font is still an empty object,
    // and the size becomes 24.
    b.size = num(b.font, "size", 24, 1, 1000);
    b.width = num(e, "width", 0, 0, 10000);
    b.normal = text(e, "normal");
    b.over = text(e, "over");
    if (leftOut(id)) return true;
    theme_.BUTTONS[id] = std::move(b);
    return true;
  }

  bool record(const Value& e, const std::string& id) {
    ButtonStyle r;
    if (e.contains("font")) r.font = text(e, "font");
    // Centred when the key is absent; when present, only the text "true" keeps it so.
    r.isCenter = !e.contains("isCenter") || text(e, "isCenter") == "true";
    r.alphaValue = num(e, "alphaValue", 1, 0, 1);
    // Gradient ids are stored unchecked; an unknown one shows up when getGradient is asked for it.
    r.normal = text(e, "gradientNormal");
    r.over = text(e, "gradientOver");
    if (!colorOf(e, "borderColor", id, r.borderColor) || !colorOf(e, "selectedColor", id, r.selectedColor))
      return false;
    r.borderSize = num(e, "borderSize", 0, 0, 1000);
    r.borderRound = num(e, "borderRound", 0, 0, 10000);
    r.hSpace = num(e, "hSpace", 10, 0, 10000);
    r.vSpace = num(e, "vSpace", 10, 0, 10000);
    if (leftOut(id)) return true;
    theme_.RECORDS[id] = std::move(r);
    return true;
  }

  // Accepts a list or one comma-separated text. "1,,0,1" gives four parts, the second empty, so
  // the positions of the channels are kept.
  static std::vector<std::string> parts(const Value& e, const char* key) {
    if (!e.contains(key)) return {};
    const Value& v = e[key];
    if (v.is_array()) {
      std::vector<std::string> out;
      for (const auto& p : v) out.push_back(toText(p));
      return out;
    }
    return slash(toText(v), ",").value_or(std::vector<std::string>{});
  }

  bool carousel(const Value& e, const std::string& id) {
    CarouselStyle c;
    c.timer = num(e, "timer", 0, 0, 3600000);
    // The presence check keeps the style's own default, since text would give an empty string for
    // an absent key.
    if (e.contains("layout")) c.layout = text(e, "layout");
    c.arrowLeft = text(e, "arrowLeft");
    c.arrowRight = text(e, "arrowRight");
    c.headerFontSize = num(e, "headerFontSize", 0, 0, 1000);
    c.footerFontSize = num(e, "footerFontSize", 0, 0, 1000);
    c.headerFontColor = parts(e, "headerFontColor");
    c.footerFontColor = parts(e, "footerFontColor");
    if (e.contains("animo") && e["animo"].is_array())
      for (const Value& a : e["animo"]) {
        // Members that are no objects are skipped without a note.
        if (!a.is_object()) continue;
        // The values follow the field order of CarouselAnimo. One number out of range here drops
        // the whole carousel, not just this step.
        c.animo.push_back({text(a, "id"), text(a, "img"), optNum(a, "scale", 0, 100),
                           optNum(a, "alpha", 0, 1), optNum(a, "time", 0, 3600000),
                           optNum(a, "rotation", -36000, 36000), optNum(a, "count", -1, 1000000)});
      }
    if (e.contains("items") && e["items"].is_array())
      for (const Value& it : e["items"]) {
        if (!it.is_object()) continue;
        // The empty second value is the label, which is not taken from the file.
        c.items.push_back({text(it, "id"), "", text(it, "header"), text(it, "footer"), text(it, "normal"),
                           text(it, "over")});
      }
    if (leftOut(id)) return true;
    theme_.CAROUSELS[id] = std::move(c);
    return true;
  }

  // Items are copied as they stand, with no check of their members. There are no numbers to
  // range-check, hence no call of leftOut.
  bool list(const Value& e, const std::string& id) {
    ListStyle l;
    if (e.contains("items") && e["items"].is_array())
      for (const Value& it : e["items"]) l.items.push_back(it);
    theme_.LISTS[id] = std::move(l);
    return true;
  }

  bool picButton(const Value& e, const std::string& id) {
    PicButtonStyle p;
    p.image = text(e, "image");
    // Absent colours keep the id "default" from the style, while absent background gradients below
    // become empty ids.
    if (e.contains("colorNormal")) p.colorNormal = text(e, "colorNormal");
    if (e.contains("colorOver")) p.colorOver = text(e, "colorOver");
    p.bgColor = text(e, "bgColor");
    p.bgColorOver = text(e, "bgColorOver");
    p.round = num(e, "round", 0, 0, 10000);
    p.bgAlpha = num(e, "bgAlpha", 0, 0, 1);
    p.pressScale = num(e, "pressScale", 1, 0, 100);
    if (leftOut(id)) return true;
    theme_.PIC_BUTTONS[id] = std::move(p);
    return true;
  }

  const Value& root_;
  Theme theme_;
  const char* list_ = "";
  std::string error_;
  std::string outOfRange_;  // the first out-of-range number of the entry being read
};

}  // namespace

// The length check covers the unchecked reads of hexPair, and short forms such as "#fff" are
// refused. "#ff8000" gives 255/255 = 1, 128/255 = about 0.502 and 0.
std::optional<Rgb> hexToRGB(const std::string& hex) {
  std::string s = !hex.empty() && hex[0] == '#' ? hex.substr(1) : hex;
  if (s.size() != 6) return std::nullopt;
  int r = hexPair(s, 0), g = hexPair(s, 2), b = hexPair(s, 4);
  if (r < 0 || g < 0 || b < 0) return std::nullopt;
  return Rgb{r / 255.0, g / 255.0, b / 255.0};
}

std::optional<Color> rgbColor(const std::string& hex, double alpha) {
  auto c = hexToRGB(hex);
  if (!c) return std::nullopt;
  return Color{c->r, c->g, c->b, alpha};
}

// Writes nothing to the console: errors are returned and dropped entries are gathered in the
// theme's notes. ConfigAhead relies on this to run it on a worker.
eng::Result<Theme> parseTheme(const std::string& jsonText) {
  auto root = parseJson(jsonText);
  if (!root) return eng::Error{"the theme is no JSON"};
  return Parser(*root).run();
}

namespace {

// The part of loading that touches the console, kept apart from the parse so that it runs on the
// caller's thread. The theme keeps a pointer to env.trace, which must therefore outlive the
// theme's lookups.
eng::Result<Theme> tieToConsole(const Env& env, const std::string& path, eng::Result<Theme> theme) {
  if (!theme) {
    env.console("@ loadConfig: " + path + ": " + theme.error());
    return theme;
  }
  theme.value().setTrace(&env.trace);
  for (const auto& note : theme.value().notes) env.console("@ loadConfig: " + note);
  return theme;
}

}  // namespace

eng::Result<Theme> loadConfig(const Env& env, const std::string& path) {
  auto bytes = env.fs.read(env.fs.path(path, eng::Dir::Resource));
  if (!bytes) {
    env.console("@ loadConfig: cannot read " + path);
    return eng::Error{"cannot read " + path};
  }
  return tieToConsole(env, path, parseTheme(*bytes));
}

// The environment is held by reference and must outlive this object. An unreadable file leaves
// parsed_ without a state, which take reports later. If take is not called, destroying the future
// waits for the worker to finish.
ConfigAhead::ConfigAhead(const Env& env, std::string path) : env_(env), path_(std::move(path)) {
  // Uses the member path_, as the parameter has already been moved from. The bytes move into the
  // task, so the worker shares no data with this thread.
  if (auto bytes = env.fs.read(env.fs.path(path_, eng::Dir::Resource)))
    parsed_ = std::async(std::launch::async, [text = std::move(*bytes)] { return parseTheme(text); });
}

// Waits for the worker if it is still parsing. get() empties the future, so a second call would
// end in the "cannot read" branch.
eng::Result<Theme> ConfigAhead::take() {
  if (!parsed_.valid()) {
    env_.console("@ loadConfig: cannot read " + path_);
    return eng::Error{"cannot read " + path_};
  }
  return tieToConsole(env_, path_, parsed_.get());
}

// The line break between kind and id keeps the same id under two kinds apart, so each gets its own
// report. An id is marked as reported even while no trace is set. Const lookups write to reported_
// without a lock, so one theme must not be searched from several threads at once.
void Theme::missing(const char* kind, const std::string& id) const {
  if (!reported_.insert(std::string(kind) + "\n" + id).second) return;
  if (trace_) trace_->console(std::string("@ theme: no ") + kind + " \"" + id + "\", a fallback is used");
}

const FontStyle& Theme::getFont(const std::string& id) const {
  // An empty id asks for the default font and is not reported as missing.
  if (!id.empty()) {
    if (auto it = FONTS.find(id); it != FONTS.end()) return it->second;
    missing("font", id);
  }
  if (auto it = FONTS.find("default"); it != FONTS.end()) return it->second;
  missing("font", "default");
  // Static because a reference is returned; it has to outlive the call.
  static const FontStyle builtIn{"default", kBlack, "", "", 24, false};
  return builtIn;
}

Color Theme::getColor(const std::string& id) const {
  if (auto it = COLORS.find(id); it != COLORS.end()) return it->second.color;
  // Asking for "default" in a theme without it also passes here: it is reported once and black is
  // returned.
  missing("colour", id);
  if (auto it = COLORS.find("default"); it != COLORS.end()) return it->second.color;
  return kBlack;
}

GradientStyle Theme::getColor() const {
  Color c = getColor("default");
  return {"default", {c, c}, "up"};
}

GradientStyle Theme::getGradient(const std::string& id) const {
  if (auto it = GRADS.find(id); it != GRADS.end()) return it->second;
  missing("gradient", id);
  return getColor();
}

const ButtonStyle& Theme::getRecord(const std::string& id) const {
  if (auto it = RECORDS.find(id); it != RECORDS.end()) return it->second;
  missing("record style", id);
  // Its gradient ids are empty, so getGradient on them gives the default colour twice, after a
  // console line of its own.
  static const ButtonStyle plain{};
  return plain;
}

const ImageButtonStyle& Theme::getButton(const std::string& id) const {
  if (auto it = BUTTONS.find(id); it != BUTTONS.end()) return it->second;
  missing("button", id);
  static const ImageButtonStyle empty{};
  return empty;
}

const PicButtonStyle& Theme::getPicButton(const std::string& id) const {
  if (auto it = PIC_BUTTONS.find(id); it != PIC_BUTTONS.end()) return it->second;
  missing("picture button", id);
  static const PicButtonStyle empty{};
  return empty;
}

const CarouselStyle& Theme::getCarousel(const std::string& id) const {
  if (auto it = CAROUSELS.find(id); it != CAROUSELS.end()) return it->second;
  missing("carousel", id);
  static const CarouselStyle empty{};
  return empty;
}

const ListStyle& Theme::getList(const std::string& id) const {
  if (auto it = LISTS.find(id); it != LISTS.end()) return it->second;
  missing("list", id);
  static const ListStyle empty{};
  return empty;
}

// The pointer leads into the registry, so it lasts only as long as this theme and its entry.
// Callers must check for null.
const SoundEntry* Theme::getSound(const std::string& id) const {
  if (auto it = SOUNDS.byId.find(id); it != SOUNDS.byId.end()) return &it->second;
  missing("sound", id);
  return nullptr;
}

// Clamps rather than refuses: 0 becomes 1 and 20 becomes 16.
void FontGrade::set(int grade) { FONT_CUR_GRADE = std::clamp(grade, FONT_LOW_GRADE, FONT_TOP_GRADE); }

int storedGrade(const Value& stored) {
  if (!stored.is_number()) return FONT_START_GRADE;
  const double g = stored.get<double>();
  // NaN would pass through the clamp, and rounding it to an integer has no defined value.
  if (!std::isfinite(g)) return FONT_START_GRADE;
  // Clamping before rounding keeps huge numbers within what lround can return. A stored 7.6 gives
  // 8, and 40 gives 16.
  return static_cast<int>(std::lround(std::clamp(g, double(FONT_LOW_GRADE), double(FONT_TOP_GRADE))));
}

// Each grade away from the base shifts the size by FONT_STEP. A 24 font at grade 5 is laid out at
// 24 + (5 - 1) * 2 = 32, and at grade 1 it stays 24.
double getFontGraded(double size, int curGrade) {
  if (curGrade > FONT_BASE_GRADE) return size + (curGrade - FONT_BASE_GRADE) * FONT_STEP;
  if (curGrade < FONT_BASE_GRADE) return size - (FONT_BASE_GRADE - curGrade) * FONT_STEP;
  return size;
}

double layoutFontSize(const FontStyle& font, int curGrade) {
  return font.allowResize ? getFontGraded(font.size, curGrade) : font.size;
}

void findFont(eng::Trace& trace, const std::string& word, const std::vector<std::string>& installed) {
  // The unsigned char parameter matters: tolower is undefined for negative values, which bytes of
  // non-ASCII names could be as plain char.
  auto lower = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
  };
  const std::string w = lower(word);
  // An empty word is found in every name and so lists all the installed fonts.
  for (const auto& name : installed)
    if (lower(name).find(w) != std::string::npos) trace.console("Font Name = " + name);
}

}  // namespace app
