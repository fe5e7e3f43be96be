#include "model/catalogue/JsonData.h"

#include <algorithm>
#include <set>

#include "engine/data/Random.h"
#include "engine/host/Runtime.h"
#include "main/RunContext.h"
#include "controller/file/Files.h"
#include "main/PicNames.h"
#include "main/Texts.h"
#include "model/catalogue/BoundedJson.h"
#include "model/catalogue/Connector.h"

namespace app {

namespace {

constexpr const char* kContent = "content";

// Goods are built with isSection false, so a `content` list inside a good stays plain JSON in
// `fields`. Entries nested that deep are written back unchanged, but `find`, `update` and `inUse`
// do not reach them.
RecordPtr fromJson(const Value& j, bool isSection) {
  auto r = std::make_shared<CatalogRecord>();
  r->fields = j;
  if (!isSection) return r;
  auto it = j.find(kContent);
  if (it != j.end() && it->is_array()) {
    r->hasContent = true;
    r->fields[kContent] = nullptr;  // holds the member's place; the goods live in `content`
    for (const auto& g : *it)
      if (g.is_object()) r->content.push_back(fromJson(g, false));
  }
  return r;
}

Value listJson(const std::vector<RecordPtr>& list) {
  Value out = Value::array();
  for (const auto& r : list) out.push_back(r->toJson());
  return out;
}

}  // namespace

std::string CatalogRecord::text(const char* key) const {
  auto it = fields.find(key);
  return it == fields.end() ? std::string() : toText(*it);
}

// An `icon` that is a plain text and not a list also counts as no picture.
std::string CatalogRecord::firstIcon() const {
  auto it = fields.find("icon");
  if (it == fields.end() || !it->is_array() || it->empty()) return "";
  return toText((*it)[0]);
}

// This is a merge: a member not named in `members` keeps its value, and one given as null is
// stored as null, not removed.
void CatalogRecord::set(const Value& members) {
  if (!members.is_object()) return;
  for (auto it = members.begin(); it != members.end(); ++it) {
    if (it.key() == kContent && hasContent) continue;  // the goods are not a member to copy
    fields[it.key()] = it.value();
  }
}

// hasContent, not the number of goods, decides here: a section with an empty list still writes [],
// while an entry that came without a list gets none.
Value CatalogRecord::toJson() const {
  if (!hasContent) return fields;
  Value out = fields;
  out[kContent] = listJson(content);
  return out;
}

RecordPtr CatalogRecord::section(const Value& j) { return fromJson(j, true); }
RecordPtr CatalogRecord::good(const Value& j) { return fromJson(j, false); }

Value Catalogue::toJson() const {
  Value out = top;
  out[kContent] = listJson(content);
  return out;
}

// An empty `content` list is accepted and gives a catalogue without sections; a missing one is
// refused.
std::optional<Catalogue> parseCatalogue(const std::string& text) {
  auto v = parseBoundedJson(text, kMaxCatalogueBytes);
  if (!v || !v->is_object()) return std::nullopt;
  auto it = v->find(kContent);
  if (it == v->end() || !it->is_array()) return std::nullopt;
  Catalogue c;
  for (const auto& s : *it)
    if (s.is_object()) c.content.push_back(CatalogRecord::section(s));
  // The move has to wait until the loop is done, because `it` points into the value being moved.
  c.top = std::move(*v);
  c.top[kContent] = nullptr;
  return c;
}

JsonData::JsonData(RunContext& app, Connector* connector, const std::string& source, Loaded onLoaded)
    : app_(app), connector_(connector), appLife_(app.lifeToken()), onLoaded_(onLoaded) {
  load(source, std::move(onLoaded));
}

// Lowers the busy layer if this data set still has it up, since a cancelled download will not do
// it.
JsonData::~JsonData() {
  download_.cancel();
  setBusy(false);
}

// Only a change of busy_ reaches the application's busy layer, so repeated calls stay paired. The
// life token is tested before app_ is touched, because the destructor may run after the App is
// gone.
void JsonData::setBusy(bool on) {
  if (busy_ == on) return;
  busy_ = on;
  if (!appLife_.expired() && app_.busy) app_.busy->setBusy(on);
}

void JsonData::load(const std::string& source, Loaded onLoaded) {
  if (source.rfind("http", 0) != 0) {
    readFile(source, false, onLoaded);
    return;
  }
  setBusy(true);
  // Into the temporary directory first: the local copy is replaced only by a
  // download that is whole and holds a catalogue.
  // A name of its own: two data sets may download at once; only its uniqueness matters.
  auto tmp = app_.rt.fs.path("catalogue-" + generateId() + ".json", eng::Dir::Temporary);
  download_ = app_.rt.http.download(
      source, tmp, nullptr,
      [this, tmp](const eng::HttpReply& reply) {
        // The handle is let go first: downloaded() may run a callback that destroys this data set,
        // and the destructor cancels download_.
        download_.detach();
        if (reply.isError) app_.console("Network error - download failed");
        downloaded(!reply.isError, tmp.string());
      },
      lifeToken());
}

void JsonData::downloaded(bool ok, const std::string& tmpPath) {
  std::optional<std::string> text;
  if (ok) text = app_.rt.fs.read(tmpPath);
  app_.rt.fs.remove(tmpPath);
  if (ok && text && parseCatalogue(*text)) {
    setBusy(false);
    if (!app_.rt.fs.writeAtomic(app_.rt.fs.path(kFile, eng::Dir::Documents), *text))
      app_.console("@ JsonData: config.json not written");
    take(*text);
    if (onLoaded_) onLoaded_(*this);
    return;
  }
  if (ok) app_.console("@ JsonData: the downloaded catalogue is unusable");
  if (app_.Inf) app_.Inf->say("Нет интернета, проверьте соединение");
  // The callback may drop this data set: the busy layer comes down first.
  setBusy(false);
  readFile(kFile, true, onLoaded_);  // without a local copy it says so
}

// A plain load prefers the documents file and turns to the resources when there is none:
// "config.json" then becomes "data/ru/catalogue/config.json". With fromDownload set the lookup is
// skipped, as the caller has just found the file. `cb` runs only after a successful `take`.
void JsonData::readFile(const std::string& name, bool fromDownload, const Loaded& cb) {
  eng::Dir dir = eng::Dir::Documents;
  std::string path = name;
  if (!fromDownload && !fileExists(app_.env, name)) {
    dir = eng::Dir::Resource;
    path = std::string(kResourceFolder) + name;
  }
  auto text = app_.rt.fs.read(app_.rt.fs.path(path, dir));
  if (!text) {
    app_.console("loadFile is not loaded");
    return;
  }
  if (!take(*text)) {
    app_.console("@ JsonData: " + name + " holds no catalogue");
    return;
  }
  if (cb) cb(*this);
}

bool JsonData::take(const std::string& text) {
  auto c = parseCatalogue(text);
  if (!c) return false;
  // Records handed out earlier stay alive through their pointers but no longer belong to the
  // catalogue, so edits to them are not stored.
  catalogue_ = std::move(*c);
  loaded_ = true;
  return true;
}

RecordPtr JsonData::find(const std::string& id) const {
  for (const auto& s : catalogue_.content) {
    if (s->id() == id) return s;
    for (const auto& g : s->content)
      if (g->id() == id) return g;
  }
  return nullptr;
}

RecordPtr JsonData::sectionOf(const std::string& id) const {
  for (const auto& s : catalogue_.content) {
    if (s->id() == id) return s;
    for (const auto& g : s->content)
      if (g->id() == id) return s;
  }
  return nullptr;
}

// Looks at first icons only, the same pictures that `update` collects for deletion.
bool JsonData::inUse(const std::string& picture) const {
  for (const auto& s : catalogue_.content) {
    if (s->firstIcon() == picture) return true;
    for (const auto& g : s->content)
      if (g->firstIcon() == picture) return true;
  }
  return false;
}

void JsonData::deletePicture(const std::string& picture) {
  // The blank picture is the application's own resource, not the server's.
  if (picture.empty() || picture == app_.settings.defaultIconUrl) return;
  if (connector_) connector_->delPic(trimExtention(picture));
  // Only a file the picture downloader could have written: a picture text
  // naming "items.json" or "id" must not wipe the goods or the saved login.
  if (safePictureName(picture) != picture) {
    app_.console("@ JsonData: " + picture + " is no picture file name; no documents file deleted");
    return;
  }
  fileDelete(app_.env, picture);
}

void JsonData::update(const std::string& id, const Value& fields, bool del) {
  // An entry without an id reads as "", so an empty id would hit the first such entry. Before a
  // load there is no catalogue, and storing would write an empty one.
  if (id.empty() || !loaded_) return;
  auto& sections = catalogue_.content;
  for (size_t i = 0; i < sections.size(); ++i) {
    auto& s = sections[i];
    // `list` and `pos` record where the hit stands, so one erase serves sections and goods alike.
    RecordPtr hit;
    std::vector<RecordPtr>* list = nullptr;
    size_t pos = 0;
    if (s->id() == id) {
      hit = s, list = &sections, pos = i;
    } else {
      for (size_t k = 0; k < s->content.size(); ++k)
        if (s->content[k]->id() == id) {
          hit = s->content[k], list = &s->content, pos = k;
          break;
        }
    }
    if (!hit) continue;
    if (del) {
      std::vector<std::string> pictures{hit->firstIcon()};
      for (const auto& g : hit->content) pictures.push_back(g->firstIcon());
      // The erase has to come before the inUse calls, or the entry would count as a user of its
      // own pictures; `hit` keeps the record alive meanwhile. Take a section with a.png whose
      // goods have a.png and b.png, where another section also uses b.png: only a.png is deleted,
      // and once.
      list->erase(list->begin() + static_cast<long>(pos));
      // A picture goes only once no entry left uses it (clones share theirs).
      std::set<std::string> seen;
      for (const auto& p : pictures)
        if (seen.insert(p).second && !inUse(p)) deletePicture(p);
    } else {
      hit->set(fields);
    }
    // Both branches store, and the return ends the search at the first match, so a later entry
    // with the same id is left alone.
    store();
    return;
  }
}

void JsonData::store() {
  Value whole = data();
  if (!updateJsonFile(whole)) app_.console("@ JsonData: config.json not written; the upload still goes");
  if (connector_) connector_->uploadData(whole);
}

// Writes only what it is given; the catalogue in memory is not touched.
bool JsonData::updateJsonFile(const Value& object) {
  if (!app_.rt.fs.writeAtomic(app_.rt.fs.path(kFile, eng::Dir::Documents), dumpJson(object, 2))) return false;
  app_.console("file updated ok");
  return true;
}

// The id is not reserved: until an entry with it is added, a second call may return the same one.
std::string JsonData::uniqueId(int64_t max) {
  // A max of zero or less becomes 1, so the random range is never reversed.
  max = std::max<int64_t>(1, max);
  for (int i = 0; i < 1000; ++i) {
    std::string id = "rec" + std::to_string(eng::randomInt(1, max));
    if (!find(id)) return id;
  }
  // A crowded range: the first free number.
  for (int64_t n = 1; n <= max; ++n)
    if (!find("rec" + std::to_string(n))) return "rec" + std::to_string(n);
  return "rec" + std::to_string(max + 1);
}

// List elements are numbered from 1 and nested values go one tab deeper: ["x", {"a": "b"}] prints
// "[1] = x", "[2]:" and an indented "[a] = b".
void JsonData::print(const Value& record, const std::string& indent) const {
  if (!record.is_object() && !record.is_array()) return;
  size_t i = 0;
  for (auto it = record.begin(); it != record.end(); ++it, ++i) {
    std::string key = record.is_object() ? it.key() : std::to_string(i + 1);
    if (it->is_object() || it->is_array()) {
      app_.console(indent + "[" + key + "]:");
      print(*it, indent + "\t");
    } else {
      app_.console(indent + "[" + key + "] = " + toText(*it));
    }
  }
}

// Only writes a console line; an entry is removed through `update` with del set.
void JsonData::del(const std::string& id) const { app_.console("DELETE: " + id); }

void JsonData::hi(const std::string& text) const {
  app_.console(text.empty() ? "JsonData, hello there" : text);
}

}  // namespace app
