/*
 * Turns typed width and height texts into blocks, an element list, an area and the card text. The
 * fields are parsed to whole centimetres, countBlocks derives sections and floors, countElements
 * multiplies the section kinds by them, and makeSetObj packs that result into a set. Typed heights
 * exclude the rail, while a set's height and the areas include it, so the rail must be added
 * exactly once. Nothing here keeps state between calls.
 */
#include "model/rental/Calculator.h"

#include <algorithm>
#include <map>

namespace app::rental {

// Only spaces are trimmed, and the length limit is checked before the digits are summed, so the
// sum cannot overflow at the limits used here. Leading zeros count as digits: " 0012 " gives 12
// under a limit of four, but "00012" gives nothing.
std::optional<long long> wholeField(const std::string& text, size_t maxDigits) {
  size_t b = text.find_first_not_of(' ');
  if (b == std::string::npos) return std::nullopt;
  size_t e = text.find_last_not_of(' ') + 1;
  if (e - b > maxDigits) return std::nullopt;
  long long n = 0;
  for (size_t i = b; i < e; ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::optional<long long> sizeField(const std::string& text) { return wholeField(text, kMaxSizeDigits); }

namespace {
// Expects a positive b; 301 over 300 is 600 / 300 = 2, while a zero or negative a gives 0.
long long ceilDiv(long long a, long long b) { return a <= 0 ? 0 : (a + b - 1) / b; }
}  // namespace

// H is the height without the rail. The first branch guarantees one floor for low heights, where
// the division could give 0. From 560 up the base and rail come off first: 560 gives 420 / 210 = 2
// floors, 561 gives 3.
Blocks countBlocks(long long W, long long H) {
  Blocks b;
  if (H <= kMinSectionHeight)
    b.floors = 1;
  else if (H < kMinSectionHeight + kFloorHeight)
    b.floors = 2;
  else
    b.floors = ceilDiv(H - kBaseAndRail, kFloorHeight);
  b.sections = ceilDiv(W, kSectionWidth);
  return b;
}

long long squareMetres(long long squareCm) { return ceilDiv(squareCm, 10000); }

Items normalizeObjects(const Items& items) {
  std::map<long long, long long> sums;
  // Summing in an ordered map is what merges duplicate ids and sorts them; recId is dropped, since
  // a merged entry has no single position.
  for (const auto& e : items) sums[e.id] += e.count;
  Items out;
  out.reserve(sums.size());
  for (const auto& [id, count] : sums) out.push_back({id, count, std::nullopt});
  return out;
}

Items countElements(const Sections& sections, const Blocks& b) {
  const long long w = b.sections, h = b.floors;
  if (w <= 0 || h <= 0) return {};
  std::map<long long, long long> sums;
  // A kind the table lacks adds nothing, and a zero repeat count returns early so that no entries
  // with a zero count appear.
  auto addKind = [&](const char* key, long long times) {
    if (times <= 0) return;
    if (const auto* k = sections.find(key))
      for (const auto& e : k->items) sums[e.id] += e.count * times;
  };
  // Base and top.
  addKind("sectionBase", 1);
  addKind("sectionBasePlus", w - 1);
  addKind("sectionTop", 1);
  addKind("sectionTopPlus", w - 1);
  addKind("sectionTopEnd", 1);
  // Diagonals: d on every floor; mounts with each on even floors from the
  // second, and with all but the last on odd floors from the third.
  const long long d = w / 2 + 1;
  // Only the first entry of this kind is used, unlike the kinds that go through addKind.
  if (const auto* diag = sections.find("sectionDiag"); diag && !diag->items.empty())
    sums[diag->items.front().id] += diag->items.front().count * d * h;
  // With w = 5 and h = 4, d is 3: two even floors give 2 * 3, one odd floor gives 1 * 2, so 8
  // mounts.
  addKind("mounts", (h / 2) * d + ((h - 1) / 2) * (d - 1));
  // Floors.
  addKind("sectionZero", 1);
  addKind("sectionZeroPlus", w - 1);
  addKind("section", h - 1);
  addKind("sectionPlus", (w - 1) * (h - 1));
  addKind("sectionEnd", h - 1);
  Items out;
  out.reserve(sums.size());
  for (const auto& [id, count] : sums) out.push_back({id, count, std::nullopt});
  return out;
}

long long centimetres(const std::string& metres, const std::string& cm) {
  return sizeField(metres).value_or(0) * 100 + sizeField(cm).value_or(0);
}

// 305 becomes "3" and "05", 350 becomes "3" and "50", 300 becomes "3" and "0".
std::array<std::string, 2> sizeTexts(long long V) {
  if (V < 0) V = 0;
  long long r = V % 100;
  std::string cm = r == 0 ? "0" : (r < 10 ? "0" : "") + std::to_string(r);
  return {std::to_string(V / 100), cm};
}

std::optional<std::array<std::string, 2>> stepSize(Row row, Step step, const std::string& metres,
                                                   const std::string& cm) {
  const long long V = centimetres(metres, cm);
  const bool bothSet = sizeField(metres) && sizeField(cm);
  const bool noMetres = sizeField(metres).value_or(0) == 0;
  // A value already on a multiple stays put: with 300, 450 goes to 600 and 600 stays 600.
  auto nextMultiple = [V](long long m) { return V % m == 0 ? V : (V / m + 1) * m; };
  if (row == Row::Width) {
    switch (step) {
      case Step::Plus:
        return sizeTexts(V + kSectionWidth);
      case Step::Minus:
        if (bothSet && V > kSectionWidth) return sizeTexts(V - kSectionWidth);
        return std::nullopt;
      case Step::Round:
        return sizeTexts(noMetres ? kSectionWidth : nextMultiple(kSectionWidth));
    }
  } else {
    switch (step) {
      case Step::Plus:
        if (metres == "0" && cm == "0") return sizeTexts(kStartHeight);
        return sizeTexts(V + kFloorHeight);
      case Step::Minus:
        if (!bothSet) return std::nullopt;
        // The start height is the lower stop: 600 steps to 390, but 450 would reach exactly 240
        // and gives 240.
        return sizeTexts(V - kFloorHeight > kStartHeight ? V - kFloorHeight : kStartHeight);
      case Step::Round:
        return sizeTexts(noMetres ? kStartHeight : nextMultiple(kFloorHeight));
    }
  }
  return std::nullopt;
}

std::string cardText(long long square, long long floors, long long sections, long long pieces) {
  return std::to_string(square) + " м²\n" + std::to_string(floors) + " x " + std::to_string(sections) + "\n" +
         std::to_string(floors * sections) + " стак.\n" + std::to_string(pieces) + " эл.";
}

std::string cardText(const RentalSet& s) {
  long long pieces = 0;
  for (const auto& e : s.items) pieces += e.count;
  return cardText(s.square, s.hCount, s.wCount, pieces);
}

std::optional<Count> countFromFields(const SizeFields& f, const Sections& sections) {
  if (sizeField(f.wm).value_or(0) == 0 || sizeField(f.hm).value_or(0) == 0) return std::nullopt;
  Count c;
  c.W = centimetres(f.wm, f.wcm);
  c.H = centimetres(f.hm, f.hcm);
  c.blocks = countBlocks(c.W, c.H);
  c.items = countElements(sections, c.blocks);
  long long pieces = 0;
  for (const auto& e : c.items) pieces += e.count;
  // With W = 600 and H = 450 the area is 600 * 560 = 336000, shown as 34 square metres.
  c.card = cardText(squareMetres(c.W * (c.H + kRailHeight)), c.blocks.floors, c.blocks.sections, pieces);
  return c;
}

// f and c must belong to the same count, because the typed texts are stored beside the values
// computed from them.
RentalSet makeSetObj(const SizeFields& f, const Count& c) {
  RentalSet s;
  s.width = static_cast<double>(c.W) / 100;
  s.height = static_cast<double>(c.H + kRailHeight) / 100;
  s.square = squareMetres(c.W * (c.H + kRailHeight));
  s.items = c.items;
  s.w = {f.wm, f.wcm};
  s.h = {f.hm, f.hcm};
  s.wCount = c.blocks.sections;
  s.hCount = c.blocks.floors;
  return s;
}

// Rounding once matters: three sets of 33.6 square metres give 101, not 3 * 34 = 102. The stored
// heights already hold the rail.
long long orderSquare(const std::vector<RentalSet>& sets) {
  long long cm2 = 0;
  for (const auto& s : sets) cm2 += s.widthCm() * s.heightCm();
  return squareMetres(cm2);
}

}  // namespace app::rental
