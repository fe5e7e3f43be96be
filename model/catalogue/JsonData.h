#pragma once
// The restaurant catalogue: sections, each with its goods, kept by the
// catalogue server as one JSON file "config.json" beside its pictures. The
// data set loads it (downloaded, or the last local copy, or the resources'
// copy), holds it in memory, applies one change at a time, rewrites the local
// copy whole and uploads the whole catalogue through the run's `connector`.
//
// Entries are held by shared pointers so that the browser and the cards may
// keep them while entries are added or removed around them.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "main/Value.h"

namespace app {

class RunContext;
class Connector;

struct CatalogRecord;
using RecordPtr = std::shared_ptr<CatalogRecord>;

// One entry, a section or a good. Every member the file had is kept, in its
// order, in `fields` (price as a number or as a text, members we do not know);
// a section's goods are the records of `content`.
struct CatalogRecord {
  Value fields = Value::object();
  std::vector<RecordPtr> content;  // a section's goods
  bool hasContent = false;         // the section has a `content` list

  std::string text(const char* key) const;  // a member as text ("" when absent)
  std::string id() const { return text("id"); }
  std::string name() const { return text("name"); }
  std::string isActive() const { return text("isActive"); }
  std::string firstIcon() const;  // "" when the entry has no picture
  // Copies the members in; a section's `content` member is never replaced by a copy.
  void set(const Value& members);
  // The entry as the file holds it.
  Value toJson() const;
  // A section from its JSON (goods two levels down are kept as JSON).
  static RecordPtr section(const Value& j);
  static RecordPtr good(const Value& j);
};

// The decoded catalogue: the members of the file's object and its sections.
struct Catalogue {
  Value top = Value::object();  // every member of the file; `content` marks its place
  std::vector<RecordPtr> content;
  Value toJson() const;
};

// A catalogue from a file's text: an object with a `content` list, within the
// size and depth bounds; nothing otherwise. Elements that are not records are left out.
std::optional<Catalogue> parseCatalogue(const std::string& text);

class JsonData : public eng::Tracked {
 public:
  using Loaded = std::function<void(JsonData&)>;
  static constexpr const char* kFile = "config.json";
  // Where the resources keep the catalogue shipped with the application.
  static constexpr const char* kResourceFolder = "data/ru/catalogue/";

  // Starts `load` at once; a local file may report before this returns.
  // `connector` sends the editor's changes to the server (none for a user).
  JsonData(RunContext& app, Connector* connector, const std::string& source, Loaded onLoaded);
  ~JsonData() override;
  JsonData(const JsonData&) = delete;
  JsonData& operator=(const JsonData&) = delete;

  // An address beginning with "http" is downloaded (reporting to the
  // constructor's callback); any other source is a file name read at once.
  void load(const std::string& source, Loaded onLoaded);
  bool loaded() const { return loaded_; }
  bool downloading() const { return download_.active(); }

  Value data() const { return catalogue_.toJson(); }
  std::vector<RecordPtr>& content() { return catalogue_.content; }
  const std::vector<RecordPtr>& content() const { return catalogue_.content; }

  // The section or good of that id; sections are searched in order, each
  // followed by its goods. Nothing for an unknown id.
  RecordPtr find(const std::string& id) const;
  // The section of that id, or the section holding the good of that id.
  RecordPtr sectionOf(const std::string& id) const;
  // Copies `fields` into the entry (or, with del, removes it and the pictures
  // no other entry uses); then writes the local file and uploads the whole
  // catalogue. An unknown id changes, writes and sends nothing.
  void update(const std::string& id, const Value& fields = Value::object(), bool del = false);
  // Writes the local file and uploads the catalogue as it is in memory (after
  // an entry was added to a list).
  void store();
  // Replaces the documents file "config.json" with the object, indented.
  bool updateJsonFile(const Value& object);
  // "rec" and a number from 1 to max that no entry of the catalogue holds.
  std::string uniqueId(int64_t max);

  void print(const Value& record, const std::string& indent = "") const;
  void del(const std::string& id) const;
  void hi(const std::string& text = "") const;

 private:
  void readFile(const std::string& name, bool fromDownload, const Loaded& cb);
  void downloaded(bool ok, const std::string& tmpPath);
  bool take(const std::string& text);
  void deletePicture(const std::string& picture);
  bool inUse(const std::string& picture) const;
  void setBusy(bool on);

  RunContext& app_;
  Connector* connector_;
  std::weak_ptr<void> appLife_;  // a screen may keep the data set past the run's end
  Loaded onLoaded_;              // a download reports here
  Catalogue catalogue_;
  bool loaded_ = false;
  bool busy_ = false;
  eng::Handle download_;
};

}  // namespace app
