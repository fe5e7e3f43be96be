#pragma once
// The element list LESA and the section kinds `sections`, each filled from
// its documents file before its first use in a run (on the first run from the
// factory copy in the resources, as the shell's File loads) and written whole,
// indented, after every change.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "controller/file/LoadSave.h"
#include "main/Env.h"
#include "model/rental/Records.h"

namespace app::rental {

// Bounds of the tables a file may hold; a file beyond them is no table.
inline constexpr size_t kMaxElements = 10000;
inline constexpr size_t kMaxKinds = 1000;
inline constexpr size_t kMaxKindItems = 10000;
// Pieces in one block of a kind, all its entries together. The size fields
// allow at most 3367 sections by 4809 floors, about 3.24e7 blocks of all kinds
// together, so a count's element total stays below 1e12: exact, and within
// what a stored set's counts are read back as.
inline constexpr long long kMaxKindPieces = 30000;

// The twelve kinds the calculator needs, in the order the sections screen lists them.
inline constexpr const char* kKindKeys[] = {
    "sectionBase", "sectionBasePlus", "sectionTop",      "sectionTopPlus", "sectionTopEnd", "sectionDiag",
    "mounts",      "sectionZero",     "sectionZeroPlus", "section",        "sectionPlus",   "sectionEnd"};

using Lesa = std::vector<RentalElement>;

struct Sections {
  std::vector<std::pair<std::string, SectionKind>> kinds;  // in the file's order
  Value source = Value::object();

  SectionKind* find(const std::string& key);
  const SectionKind* find(const std::string& key) const;
  Value toJson() const;
};

// Decoders of the files' content: nothing when it is not a table of that
// shape or holds more than the bounds allow.
std::optional<Lesa> decodeLesa(const Value& j);
// An entry of a kind whose count is negative or would take the kind beyond
// kMaxKindPieces is left out; leftOut, when given, gets how many were.
std::optional<Sections> decodeSections(const Value& j, size_t* leftOut = nullptr);
std::optional<Lesa> parseLesa(const std::string& text);
std::optional<Sections> parseSections(const std::string& text);
Value lesaValue(const Lesa& lesa);

// The element of an id (its position from 1), or null.
const RentalElement* elementOf(const Lesa& lesa, long long id);
// The element's name; "#" and the id for one LESA lacks.
std::string elementName(const Lesa& lesa, long long id);
// Rent of one piece for one day; 0 for an unknown id.
double elementPrice(const Lesa& lesa, long long id);

struct ItemsCount {
  long long pieces = 0;
  double rent = 0;  // roubles for one day
};
struct SetsCount {
  long long pieces = 0;
  double rent = 0;
  long long blocks = 0;  // sum of wCount x hCount
};
ItemsCount countItems(const Items& items, const Lesa& lesa);
SetsCount countItemsAll(const std::vector<RentalSet>& sets, const Lesa& lesa);

class RentalTables {
 public:
  RentalTables(const Env& env, const LoadSave& saver) : env_(env), saver_(saver) {}

  static constexpr const char* kLesaFile = "lesa.json";
  static constexpr const char* kSectionsFile = "sections.json";

  Lesa& LESA();
  Sections& sections();
  // Whole, indented; false when the file cannot be written (the table keeps the change).
  bool saveLesa();
  bool saveSections();

 private:
  std::optional<Value> loadFile(const std::string& name);
  Env env_;
  const LoadSave& saver_;
  std::optional<Lesa> lesa_;
  std::optional<Sections> sections_;
};

}  // namespace app::rental
