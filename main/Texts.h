#pragma once
// Splitting, cutting and replacing in texts. Lengths and positions count bytes
// of the UTF-8 form.
#include <optional>
#include <string>
#include <vector>

#include "main/Value.h"

namespace app {

// Parts between the literal separators, empty parts kept; nothing for an empty separator.
std::optional<std::vector<std::string>> slash(const std::string& text, const std::string& separator);
// Parts between "$"; a trailing "$" adds no empty part, an empty text gives none.
std::vector<std::string> split(const std::string& text);
// Non-empty lines: runs of bytes other than CR and LF.
std::vector<std::string> splitLines(const std::string& text);
// Byte position (from 0) of the first occurrence, or nothing.
std::optional<size_t> exists(const std::string& text, char c);
std::string replace(const std::string& text, const std::string& sought, const std::string& with);
std::string replaceUTF(const std::string& text, const std::string& what, const std::string& with);
// Unchanged when shorter than the limit; otherwise at most min(limit, 57) bytes
// and "...". The cut never splits a UTF-8 letter.
std::string trimString(const Value& value, size_t limit = 50);
std::string trimExtention(const std::string& fileName);
// Without the first two bytes and the last one.
std::string strip(const std::string& text);
std::vector<std::string> str2Table(const std::string& text);
std::vector<std::string> string2Table(const std::string& text);
// False for a reversed rune id ("_" first).
bool isStrait(const Value& runeId);
// "минута" / "минуты" / "минут" and "час" / "часа" / "часов" after n.
std::string formatSpeechMin(long long n);
std::string formatSpeechHour(long long n);

}  // namespace app
