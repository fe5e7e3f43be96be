/*
 * Byte-level helpers for cutting, splitting and replacing text, and for picking Russian plural
 * words. They keep no state and return new values. The two plural functions share pluralForm,
 * which yields an index into their tables of three forms.
 */
#include "main/Texts.h"

namespace app {

// "a//b" cut at "/" gives "a", "", "b"; an empty text gives one empty part.
std::optional<std::vector<std::string>> slash(const std::string& text, const std::string& separator) {
  if (separator.empty()) return std::nullopt;
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t p = text.find(separator, start);
    if (p == std::string::npos) break;
    parts.push_back(text.substr(start, p - start));
    start = p + separator.size();
  }
  parts.push_back(text.substr(start));
  return parts;
}

// "a$$b$" gives "a", "", "b": inner empty parts stay, and the loop ends once start reaches the end
// of the text.
std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start < text.size()) {
    size_t p = text.find('$', start);
    if (p == std::string::npos) {
      parts.push_back(text.substr(start));
      break;
    }
    parts.push_back(text.substr(start, p - start));
    start = p + 1;
  }
  return parts;
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string cur;
  for (char c : text) {
    if (c == '\r' || c == '\n') {
      if (!cur.empty()) lines.push_back(std::move(cur));
      // A moved-from string has no specified content, so it is cleared before the next line is
      // gathered.
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) lines.push_back(std::move(cur));
  return lines;
}

std::optional<size_t> exists(const std::string& text, char c) {
  size_t p = text.find(c);
  if (p == std::string::npos) return std::nullopt;
  return p;
}

std::string replace(const std::string& text, const std::string& sought, const std::string& with) {
  // An empty sought text would match at the same place forever.
  if (sought.empty()) return text;
  std::string out;
  size_t start = 0;
  while (true) {
    size_t p = text.find(sought, start);
    if (p == std::string::npos) break;
    out.append(text, start, p - start);
    out += with;
    // The search resumes after the match in the source, so inserted text is not searched again:
    // "aaa" with "aa" replaced by "b" gives "ba".
    start = p + sought.size();
  }
  out.append(text, start, std::string::npos);
  return out;
}

// Whole UTF-8 sequences are matched byte for byte, so the byte replacement is
// already letter-exact.
std::string replaceUTF(const std::string& text, const std::string& what, const std::string& with) {
  return replace(text, what, with);
}

std::string trimString(const Value& value, size_t limit) {
  std::string text = toText(value);
  if (text.size() < limit) return text;
  // A text exactly as long as the limit is cut too. With limit 100 and 120 bytes, at most 57 bytes
  // remain before the dots.
  size_t cut = std::min<size_t>(limit, 57);
  // Back to the start of a letter whose bytes the cut would split.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut) + "...";
}

// Cuts at the first dot: "a.tar.gz" gives "a". Without a dot the name stays whole.
std::string trimExtention(const std::string& fileName) { return fileName.substr(0, fileName.find('.')); }

std::string strip(const std::string& text) {
  if (text.size() <= 3) return "";
  return text.substr(2, text.size() - 3);
}

std::vector<std::string> str2Table(const std::string& text) {
  std::vector<std::string> out;
  out.reserve(text.size());
  // One entry per byte, so a Cyrillic letter in UTF-8 takes two entries.
  for (char c : text) out.emplace_back(1, c);
  return out;
}

std::vector<std::string> string2Table(const std::string& text) { return str2Table(text); }

bool isStrait(const Value& runeId) {
  const std::string t = toText(runeId);
  return t.empty() || t[0] != '_';
}

namespace {
// Russian plural: 1 (not 11) one form; 2-4 (not 12-14) another; the rest the third.
int pluralForm(long long n) {
  // The result indexes the callers' forms: 21 gives 0, 22 gives 1, 112 gives 2, because its last
  // two digits are 12.
  if (n < 0) n = -n;
  const long long tens = n % 100, last = n % 10;
  if (tens >= 11 && tens <= 14) return 2;
  if (last == 1) return 0;
  if (last >= 2 && last <= 4) return 1;
  return 2;
}
}  // namespace

std::string formatSpeechMin(long long n) {
  static const char* forms[] = {"минута", "минуты", "минут"};
  return forms[pluralForm(n)];
}

std::string formatSpeechHour(long long n) {
  static const char* forms[] = {"час", "часа", "часов"};
  return forms[pluralForm(n)];
}

}  // namespace app
