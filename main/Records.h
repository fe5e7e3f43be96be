#pragma once
// Records and lists: copies, reversal, lookups by id, and console dumps.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Trace.h"
#include "main/Value.h"

namespace app {

// Values are trees, so a copy is always deep.
inline Value copy(const Value& v) { return v; }
// A reversed copy; console "@ revTable".
Value revTable(const Value& list, eng::Trace* trace = nullptr);
Value& reverseTable(Value& list);  // in place
// The first record whose `id` equals id (compared as text), or nothing.
std::optional<Value> getId(const Value& list, const Value& id, eng::Trace* trace = nullptr);
// Positions from 0: {top} or {top, child in its `content`}; nothing when absent.
std::optional<std::vector<size_t>> searchPosById(const Value& list, const Value& id);

// Console dumps. Members whose key names a password, pass or token print as
// "***": these dumps must never carry a secret.
void printr(eng::Trace& trace, const Value& value, const std::string& label = "printr");
void tabler(eng::Trace& trace, const Value& record, const std::string& indent = "");
// A reply text for the console: in JSON, every member named like a password,
// pass or token reads "***" (compact JSON then); in any other text, the value
// after such a quoted name and a colon does.
std::string maskSecrets(const std::string& text);
inline void out(const Value&) {}

}  // namespace app
