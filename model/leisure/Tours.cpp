/*
 * Reads loosely structured catalogue records into bounded plain structs, and prepares a
 * description's opening and a picture's address for display. The lookups pass null pointers along,
 * so a missing or mistyped member at one level simply yields an empty field at the end. Cities and
 * tours share the title and entry readers and differ in where their own picture is found.
 */
#include "model/leisure/Tours.h"

#include "engine/data/Crypto.h"
#include "main/Utf8.h"

namespace app::leisure {

namespace {

// The pointer leads into v itself, so it is valid only while the record lives unchanged.
const Value* member(const Value& v, const char* key) {
  if (!v.is_object()) return nullptr;
  auto it = v.find(key);
  return it == v.end() ? nullptr : &*it;
}

// A text member; a number (a uid) by its shortest form.
std::string text(const Value* v, size_t limit) {
  if (!v) return {};
  if (v->is_string()) return cutUtf8(v->get<std::string>(), limit);
  if (v->is_number_integer()) return std::to_string(v->get<long long>());
  if (v->is_number()) return cutUtf8(dumpJson(*v), limit);
  return {};
}

// A picture path: text only, and none when longer than a path may be.
std::string pathOf(const Value* v) {
  if (!v || !v->is_string()) return {};
  const auto& s = v->get_ref<const std::string&>();
  // An overlong path is dropped rather than cut as titles are, since a shortened path would name
  // another picture.
  return s.size() <= kMaxTourPath ? s : std::string();
}

std::string firstImage(const Value* images) {
  if (!images || !images->is_array() || images->empty()) return {};
  // Only the first element counts: when it is not text there is no picture, even if later elements
  // have one.
  return pathOf(&(*images)[0]);
}

std::vector<TourEntry> entriesOf(const Value* container) {
  std::vector<TourEntry> out;
  const Value* childs = container ? member(*container, "childs") : nullptr;
  if (!childs || !childs->is_array()) return out;
  for (const auto& c : *childs) {
    if (out.size() >= kMaxTourEntries) break;
    // Elements that are not objects are skipped without counting towards the limit; an object
    // without header or container still gives an entry, with empty fields.
    if (!c.is_object()) continue;
    const Value* header = member(c, "header");
    const Value* cont = member(c, "container");
    TourEntry e;
    e.uid = text(header ? member(*header, "uid") : nullptr, kMaxTourTitle);
    e.title = text(header ? member(*header, "title") : nullptr, kMaxTourTitle);
    e.image = firstImage(cont ? member(*cont, "images") : nullptr);
    out.push_back(std::move(e));
  }
  return out;
}

std::string titleOf(const Value& record) {
  const Value* header = member(record, "header");
  return text(header ? member(*header, "title") : nullptr, kMaxTourTitle);
}

}  // namespace

CityRecord CityRecord::from(const Value& record) {
  CityRecord c;
  c.title = titleOf(record);
  const Value* cont = member(record, "container");
  // A city names one picture in the text member "image", while a tour has the list "images".
  c.image = pathOf(cont ? member(*cont, "image") : nullptr);
  c.entries = entriesOf(cont);
  return c;
}

TourRecord TourRecord::from(const Value& record) {
  TourRecord t;
  t.title = titleOf(record);
  const Value* cont = member(record, "container");
  t.image = firstImage(cont ? member(*cont, "images") : nullptr);
  t.description = text(cont ? member(*cont, "description") : nullptr, kMaxTourDescr);
  t.points = entriesOf(cont);
  return t;
}

DescriptionLead descriptionLead(const std::string& description) {
  DescriptionLead d;
  int lines = 0;
  size_t start = 0;
  // The bound includes size(), which gives one last, empty line when the text ends in a line break
  // or is empty; start then passes size() and the loop ends.
  while (start <= description.size()) {
    size_t end = description.find('\n', start);
    if (end == std::string::npos) end = description.size();
    std::string line = description.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) {
      // A fourth non-empty line is only noted, not added. The lines a, (blank), b, c, d give a, b
      // and c with blank lines between them, and more = true.
      if (++lines > 3) {
        d.more = true;
        break;
      }
      if (lines > 1) d.text += "\n\n";
      d.text += line;
    }
    start = end + 1;
  }
  return d;
}

std::optional<std::string> pictureUrl(const std::string& baseUrl, const std::string& path) {
  if (path.empty() || path.find("://") != std::string::npos) return std::nullopt;
  // Backslashes are encoded below, so only "//" could name another host.
  if (path.rfind("//", 0) == 0) return std::nullopt;
  // The leading slash is dropped because baseUrl is joined as it stands and should bring its own:
  // "/img/a b.jpg" adds "img/a%20b.jpg".
  const std::string_view rest = std::string_view(path).substr(path[0] == '/' ? 1 : 0);
  return baseUrl + eng::percentEncode(rest, "/");
}

}  // namespace app::leisure
