#pragma once
// The scaffolding calculator's arithmetic: blocks from sizes, the element
// list of a count from the section kinds, the size steppers, the sets and
// their card texts. Sizes are whole centimetres; areas whole square
// centimetres until they are rounded up to square metres once.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/rental/Records.h"
#include "model/rental/Tables.h"

namespace app::rental {

inline constexpr long long kSectionWidth = 300;
inline constexpr long long kFloorHeight = 210;
inline constexpr long long kBaseHeight = 30;
inline constexpr long long kRailHeight = 110;
inline constexpr long long kBaseAndRail = kBaseHeight + kRailHeight;
inline constexpr long long kMinSectionHeight = 350;
inline constexpr long long kStartHeight = kFloorHeight + kBaseHeight;
// Digits a price or days field may hold, and a size field (up to 9999 m);
// a longer text is no number. The bounds keep every product exact.
inline constexpr size_t kMaxFieldDigits = 6;
inline constexpr size_t kMaxSizeDigits = 4;

// A field's whole number: digits only (blanks around allowed), at most
// maxDigits of them; nothing for anything else, the empty text included.
std::optional<long long> wholeField(const std::string& text, size_t maxDigits = kMaxFieldDigits);
std::optional<long long> sizeField(const std::string& text);

struct Blocks {
  long long sections = 0;  // across
  long long floors = 0;
  bool operator==(const Blocks&) const = default;
};
Blocks countBlocks(long long W, long long H);

// Whole square metres of an area in square centimetres, rounded up.
long long squareMetres(long long squareCm);

// The element list of a count of w sections by h floors: the kinds' entries
// in the documented order, merged per id (sums of counts, ascending ids).
// Its cost does not grow with the sizes: repeats are counted, not appended.
Items countElements(const Sections& sections, const Blocks& b);
// One entry per id with the sum of its counts, sorted by ascending id.
Items normalizeObjects(const Items& items);

// The four size fields as typed.
struct SizeFields {
  std::string wm, wcm, hm, hcm;
};
// Whole centimetres of a metres and a centimetres text (a text that is no
// whole number counts as 0).
long long centimetres(const std::string& metres, const std::string& cm);
// A value in centimetres back into the two fields: metres, and "0" or two digits.
std::array<std::string, 2> sizeTexts(long long V);

enum class Row { Width, Height };
enum class Step { Minus, Round, Plus };
// The stepper rule of the row; nothing when it does nothing.
std::optional<std::array<std::string, 2>> stepSize(Row row, Step step, const std::string& metres,
                                                   const std::string& cm);

// The result of a count from the fields: nothing when the width's or the
// height's metres field is empty, "0" or no whole number.
struct Count {
  long long W = 0, H = 0;
  Blocks blocks;
  Items items;
  std::string card;  // the four lines of the slide
};
std::optional<Count> countFromFields(const SizeFields& f, const Sections& sections);

// A set from the fields and the element list of its count (`makeSetObj`).
RentalSet makeSetObj(const SizeFields& f, const Count& c);
// The four card lines: "34 м²", "2 x 2", "4 стак.", "16 эл.".
std::string cardText(long long square, long long floors, long long sections, long long pieces);
std::string cardText(const RentalSet& s);
// The order's area: the sum over its sets in square centimetres, rounded up once.
long long orderSquare(const std::vector<RentalSet>& sets);

}  // namespace app::rental
